#include "server/http_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/mman.h>

#include <charconv>
#include <cstring>

#include "platform/protocol/routes.h"
#include "server/api.h"
#include "server/bounded_connection.h"
#include "server/open_connections.h"
#include "server/refusal.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;
using platform::ServiceError;
using Clock = std::chrono::steady_clock;

constexpr const char* JsonType = "application/json";
constexpr std::string_view BearerPrefix = "Bearer ";

void Answer(Response& response, const ApiResponse& answer) {
    response.status = answer.status;
    response.set_content(answer.body, JsonType);
}

void Refuse(Response& response, ErrorCode code, std::string message) {
    Answer(response, ApiResponse::Failure(ServiceError::Of(code, std::move(message))));
}

/// The library refuses a request that it cannot read with its status alone; the caller is told why, in the form of
/// every other refusal.
void ExplainRefusal(const Limits& limits, Response& response) {
    if (!response.body.empty()) return;
    const int status = response.status;
    if (TheHeadPassedItsLimit()) {
        Refuse(response, ErrorCode::TooLarge,
               fmt::format("The request's first line and headers are larger than {} KB.", limits.headBytes / 1024));
    } else if (status == 400) {
        Refuse(response, ErrorCode::InvalidParams,
               "The request is not one of HTTP/1.1 or HTTP/1.0, each of its lines ending in CR LF.");
    } else {
        Refuse(response, ErrorCode::InvalidParams, "The request cannot be read.");
    }
    // The library's own status says which part it could not read.
    response.status = status;
}

/// Room for a body of up to its route's limit, of which only what is written takes memory, all handed back to the
/// system when it ends. The allocator would keep what it gave a large body for later, and that of many at once for
/// good, and a growing string would copy itself over and over.
class BodyBuffer {
public:
    explicit BodyBuffer(std::size_t limit)
        : _limit(limit),
          _data(static_cast<char*>(
              mmap(nullptr, limit + 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))) {
        if (_data == MAP_FAILED) throw std::bad_alloc();
    }
    BodyBuffer(const BodyBuffer&) = delete;
    ~BodyBuffer() { munmap(_data, _limit + 1); }

    /// False once the body would pass the limit, so that reading stops.
    bool Append(const char* data, std::size_t size) {
        if (size > _limit - _size) {
            _size = _limit + 1;
            return false;
        }
        std::memcpy(_data + _size, data, size);
        _size += size;
        return true;
    }
    bool IsOverLimit() const { return _size > _limit; }
    std::string_view Text() const { return {_data, std::min(_size, _limit)}; }

private:
    std::size_t _limit;
    std::size_t _size = 0;
    char* _data;
};

/// When the socket being served was accepted, so that its time counts from then.
thread_local Clock::time_point AcceptedAt;

class TimedQueue;
/// Set while the library's accepting thread hands a socket over, so that it is admitted there, before it waits for a
/// worker.
thread_local TimedQueue* Accepting = nullptr;

/// The library's pool of threads, noting when each socket was handed to it and how many wait for a thread.
class TimedQueue final : public httplib::TaskQueue {
public:
    TimedQueue(std::size_t threads, std::atomic<std::size_t>& waiting, const SteadyClock& clock)
        : _pool(threads), _waiting(waiting), _clock(clock) {}

    /// The library's task takes its socket up at once, on the accepting thread, and hands it back through `Serve`.
    void enqueue(std::function<void()> task) override {
        Accepting = this;
        task();
        Accepting = nullptr;
    }
    void Serve(std::function<void()> work) {
        ++_waiting;
        _pool.enqueue([this, work = std::move(work), accepted = _clock()] {
            --_waiting;
            AcceptedAt = accepted;
            work();
        });
    }
    void shutdown() override { _pool.shutdown(); }

private:
    httplib::ThreadPool _pool;
    std::atomic<std::size_t>& _waiting;
    const SteadyClock& _clock;
};

/// The peer's IPv4 address in host order, and as text.
std::optional<std::pair<std::uint32_t, std::string>> PeerOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = "";
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET ||
        !inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
        return std::nullopt;
    }
    return std::pair{ntohl(address.sin_addr.s_addr), std::string(text)};
}

/// Answers a connection past its address's or network's share, before reading anything of it, and closes it. Over
/// TLS there is no answer without a handshake, which would cost what the limit saves.
void TurnAway(int socket, bool secure) {
    if (!secure) {
        const ApiResponse refusal = ApiResponse::Failure(ServiceError::Of(
            ErrorCode::RateLimited, "Too many connections from your network. Please wait a little and try again."));
        const std::string answer = fmt::format(
            "HTTP/1.1 {} Too Many Requests\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
            refusal.status, JsonType, refusal.body.size(), refusal.body);
        // A fresh socket's buffer takes it whole, so that the accepting thread never waits.
        send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        shutdown(socket, SHUT_WR);
    }
    close(socket);
}

std::size_t BodyLimitOf(const Limits& limits, const std::string& route) {
    const bool isSave = route == platform::routes::WriteUserData || route == platform::routes::WriteFile;
    return static_cast<std::size_t>(isSave ? limits.saveBodyBytes : limits.bodyBytes);
}

/// The announced length of the body, 0 when there is none, or nothing when it is not one number.
std::optional<std::size_t> ContentLength(const Request& request) {
    const std::size_t count = request.get_header_value_count("Content-Length");
    if (count == 0) return 0;
    if (count > 1) return std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return length;
}

bool IsChunked(std::string_view coding) {
    constexpr std::string_view Chunked = "chunked";
    return std::ranges::equal(coding, Chunked,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string TokenOf(const Request& request) {
    const std::string authorization = request.get_header_value("Authorization");
    return authorization.starts_with(BearerPrefix) ? authorization.substr(BearerPrefix.size()) : std::string();
}

/// Runs before any body is read, and lets through only what `Serve` will read within its route's limit.

HandlerResponse Screen(const Api& api, const Limits& limits, const Request& request, Response& response) {
    const bool isHealth = request.path == platform::routes::Health;
    const std::optional<std::size_t> length = ContentLength(request);
    // Read as chunked, a body that also announces a length could end elsewhere than a proxy in front took it to end.
    const bool hasTransferEncoding = request.has_header("Transfer-Encoding");
    if (!length || (hasTransferEncoding &&
                    (request.has_header("Content-Length") || request.get_header_value_count("Transfer-Encoding") > 1 ||
                     !IsChunked(request.get_header_value("Transfer-Encoding"))))) {
        Refuse(response, ErrorCode::InvalidParams, "The request's length is unclear.");
    } else if ((request.method == "GET" || request.method == "HEAD") && isHealth) {
        // HEAD has the answer's headers without its body, which the library leaves out.
        Answer(response, {200, R"({"status":"ok"})"});
    } else if (request.method != "POST" || !api.Serves(request.path)) {
        Refuse(response, ErrorCode::UnknownFunction, "There is no such operation.");
    } else if (!request.get_header_value("Content-Type").starts_with(JsonType) ||
               request.has_header("Content-Encoding")) {
        Refuse(response, ErrorCode::InvalidParams, "The request must be plain JSON.");
    } else if (*length > BodyLimitOf(limits, request.path)) {
        // Refused before a byte of it is read, so that its memory is never taken.
        Refuse(response, ErrorCode::TooLarge, "The request is too large.");
    } else if (const auto refused = api.RefuseBeforeTheBody({request.path, TokenOf(request), "", {}})) {
        Answer(response, *refused);
    } else {
        return HandlerResponse::Unhandled;
    }
    return HandlerResponse::Handled;
}

std::string ForwardedFor(const Request& request) {
    constexpr const char* Header = "X-Forwarded-For";
    std::string joined;
    for (std::size_t i = 0; i < request.get_header_value_count(Header); ++i) {
        joined.append(joined.empty() ? "" : ",").append(request.get_header_value(Header, i));
    }
    return joined;
}

void Serve(const Api& api, const ClientAddresses& addresses, const Limits& limits, const Request& request,
           Response& response, const httplib::ContentReader& read) {
    ApiRequest call{request.path, TokenOf(request), addresses.Origin(request.remote_addr, ForwardedFor(request)), {}};

    // A chunked body announces no length, and is refused as soon as it grows past the route's limit.
    BodyBuffer body(BodyLimitOf(limits, request.path));
    if (read([&](const char* data, std::size_t size) { return body.Append(data, size); })) {
        call.body = body.Text();
        Answer(response, api.Handle(call));
    } else if (body.IsOverLimit()) {
        Refuse(response, ErrorCode::TooLarge, "The request is too large.");
    } else {
        Refuse(response, ErrorCode::InvalidParams, "The request is incomplete.");
    }
}

/// Every answer goes whole. The library would otherwise build a copy of the answer for each part that a Range header
/// lists, and a header of a few kilobytes could ask for gigabytes.
void IgnoreRanges(Request& request) {
    request.ranges.clear();
}

}  // namespace

/// What the accepting thread asks of each connection, and what the workers tell it.
struct Admission {
    Admission(const ClientAddresses& trusted, const Limits& limits)
        : addresses(trusted),
          connections(static_cast<std::size_t>(limits.connectionsPerAddress),
                      static_cast<std::size_t>(limits.connectionsPerNetwork)) {}

    const ClientAddresses& addresses;
    OpenConnections connections;
    std::atomic<std::size_t> waiting = 0;
};

namespace {

/// Serves one request a connection, since an idle one would hold a thread and hold up stopping. A connection past its
/// address's or network's share is turned away as it is accepted.
template <class Base>
class OneRequestServer : public Base {
public:
    template <class... Arguments>
    explicit OneRequestServer(const Limits& limits, Admission& admission, const SteadyClock& clock,
                              Arguments... arguments)
        : Base(arguments...),
          _limits(limits),
          _admission(admission),
          _clock(clock),
          _largestBody(static_cast<std::size_t>(std::max(limits.saveBodyBytes, limits.bodyBytes))) {}

private:
    static constexpr bool Secure = std::is_same_v<Base, httplib::SSLServer>;

    bool process_and_close_socket(socket_t socket) override {
        TimedQueue* const queue = std::exchange(Accepting, nullptr);
        if (!queue) return Process(socket);
        const auto peer = PeerOf(socket);
        const bool counted = peer && !_admission.addresses.IsTrusted(peer->second);
        if (counted && !_admission.connections.Open(peer->first)) {
            TurnAway(socket, Secure);
            return false;
        }
        queue->Serve([this, socket, counted, address = peer ? peer->first : 0] {
            Process(socket);
            if (counted) _admission.connections.Close(address);
        });
        return true;
    }

    bool Process(socket_t socket) {
        SSL_CTX* tls = nullptr;
        if constexpr (Secure) tls = this->ssl_context();
        const auto connection =
            MakeBoundedConnection(socket, tls, {AcceptedAt, _limits, _largestBody, &_admission.waiting, &_clock});
        bool closed = false;
        return this->process_request(*connection, true, closed, IgnoreRanges);
    }

    const Limits& _limits;
    Admission& _admission;
    const SteadyClock& _clock;
    std::size_t _largestBody;
};

std::unique_ptr<httplib::Server> MakeServer(const HttpServer::Options& options, const Limits& limits,
                                            Admission& admission, const SteadyClock& clock) {
    if (options.certificateFile.empty()) {
        return std::make_unique<OneRequestServer<httplib::Server>>(limits, admission, clock);
    }
    auto server = std::make_unique<OneRequestServer<httplib::SSLServer>>(
        limits, admission, clock, options.certificateFile.c_str(), options.keyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("Cannot use the certificate and its key");
    return server;
}

}  // namespace

HttpServer::HttpServer(const Api& api, const Options& options)
    : _addresses(options.trustedProxies),
      _limits(options.limits),
      _clock(options.clock),
      _admission(std::make_unique<Admission>(_addresses, _limits)),
      _server(MakeServer(options, _limits, *_admission, _clock)) {
    _server->new_task_queue = [this, threads = options.threads] {
        return new TimedQueue(threads, _admission->waiting, _clock);
    };
    _server->set_tcp_nodelay(true);
    _server->set_pre_routing_handler(
        [this, &api](const Request& request, Response& response) { return Screen(api, _limits, request, response); });
    _server->set_error_handler([this](const Request&, Response& response) { ExplainRefusal(_limits, response); });
    _server->Post(".*", [this, &api](const Request& request, Response& response, const httplib::ContentReader& read) {
        Serve(api, _addresses, _limits, request, response, read);
    });
    Bind(options);

    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Until it runs, a request to stop would be ignored.
    while (!_server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    _server->stop();
    _thread.join();
}

void HttpServer::Bind(const Options& options) {
    // The library's defaults would let two servers share a port, and queue only five connections.
    const auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    _server->set_socket_options([listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    _server->set_address_family(AF_INET);
    if (options.port == 0) {
        _port = _server->bind_to_any_port(options.address);
    } else if (_server->bind_to_port(options.address, options.port)) {
        _port = options.port;
    }
    if (_port <= 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.address, options.port));
    ::listen(*listening, SOMAXCONN);
}

}  // namespace server
