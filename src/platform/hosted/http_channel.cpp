#include "platform/hosted/http_channel.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <future>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/protocol/error_json.h"
#include "platform/protocol/routes.h"

namespace platform {
namespace {

using engine::Json;
using Time = std::chrono::steady_clock::time_point;

constexpr std::chrono::milliseconds ConnectTimeout{3000};
constexpr std::chrono::milliseconds ShutdownGrace{2000};
/// Between attempts to stop a request that is past its deadline, in case the first came before its socket was open.
constexpr std::chrono::milliseconds StopRetry{50};

ServiceError Unreachable() {
    return ServiceError::Of(ErrorCode::Unreachable, "The server cannot be reached. Please check your connection.");
}

}  // namespace

/// Used on the worker's thread, except for `Abandon` and the watchdog. The client's own time-outs are for each read and
/// write, which a server that drips bytes never trips, so the watchdog stops a request that outlasts its deadline.
class HttpChannel::Connection {
public:
    Connection(const ServerAddress& server, const Options& options)
        : _client(server.Url()),
          _server(server.Url()),
          _timeout(options.timeout),
          _deadline(options.deadline),
          _watchdog([this](const std::stop_token& stop) { Watch(stop); }) {
        _client.set_connection_timeout(std::min(ConnectTimeout, _timeout));
        _client.set_read_timeout(_timeout);
        _client.set_write_timeout(_timeout);
        _client.set_tcp_nodelay(true);
        _client.enable_server_certificate_verification(true);
        if (!options.certificateFile.empty()) _client.set_ca_cert_path(options.certificateFile);
    }

    Result<Json> Exchange(const char* route, const std::string& token, const Json& body, Time queued, bool regardless) {
        // Requests that queued up behind a time-out share its fate instead of each waiting for their own.
        if (_abandoned || (queued < _lastTimeout && !regardless)) return Unreachable();

        httplib::Request request;
        request.method = "POST";
        request.path = route;
        request.body = body.Dump();
        if (request.body.size() > routes::MaxBodyBytes) {
            return ServiceError::Of(ErrorCode::TooLarge, "The request is too large.");
        }
        request.set_header("Content-Type", "application/json");
        if (!token.empty()) request.set_header("Authorization", "Bearer " + token);
        std::string answer;
        request.content_receiver = [&answer](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
            return answer.append(data, size).size() <= routes::MaxBodyBytes;
        };

        const Time started = std::chrono::steady_clock::now();
        SetDeadline(started + _deadline);
        const httplib::Result response = _client.send(request);
        SetDeadline(std::nullopt);
        if (response) return Parse(response->status, answer);
        const Time ended = std::chrono::steady_clock::now();
        if (ended - started >= std::min(ConnectTimeout, _timeout)) _lastTimeout = ended;
        if (response.error() == httplib::Error::SSLServerVerification) {
            return ServiceError::Of(ErrorCode::UntrustedCertificate, "The server's certificate is not trusted.");
        }
        return Unreachable();
    }

    void Abandon() {
        _abandoned = true;
        _client.stop();
    }

private:
    void SetDeadline(std::optional<Time> deadline) {
        {
            const std::scoped_lock lock(_mutex);
            _requestDeadline = deadline;
            ++_request;
        }
        _deadlineChanged.notify_all();
    }

    void Watch(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (!stop.stop_requested()) {
            if (!_requestDeadline) {
                _deadlineChanged.wait(lock, stop, [this] { return _requestDeadline.has_value(); });
                continue;
            }
            const std::uint64_t request = _request;
            // A copy, since the wait reads its deadline while the lock is let go and a new request may change it.
            const Time deadline = *_requestDeadline;
            const bool changed =
                _deadlineChanged.wait_until(lock, stop, deadline, [this, request] { return _request != request; });
            if (changed || stop.stop_requested()) continue;
            _client.stop();
            _requestDeadline = std::chrono::steady_clock::now() + StopRetry;
        }
    }

    Result<Json> Parse(int status, const std::string& answer) const {
        try {
            Json json = Json::Parse(answer);
            if (status == 200) return json;
            return ErrorFromJson(status, json);
        } catch (const engine::JsonError&) {
            // A gateway in front of the server answers for it when it cannot reach it.
            if (status == 502 || status == 503 || status == 504) return Unreachable();
            return Unintelligible(status, _server);
        }
    }

    httplib::Client _client;
    const std::string _server;
    std::chrono::milliseconds _timeout, _deadline;
    Time _lastTimeout;
    std::atomic<bool> _abandoned = false;

    std::mutex _mutex;
    std::condition_variable_any _deadlineChanged;
    /// Of the request under way, if any; counted so that the watchdog can tell one request from the next.
    std::optional<Time> _requestDeadline;
    std::uint64_t _request = 0;
    /// Last, so that it ends first.
    std::jthread _watchdog;
};

const std::string& PlayerIdOf(const Json& answer) {
    // Ours take 16; the game shows it, and stamps it into every save.
    constexpr std::size_t MaxPlayerIdBytes = 64;
    const std::string& id = answer["playerId"].AsString();
    const bool named = !id.empty() && id.size() <= MaxPlayerIdBytes &&
                       std::ranges::all_of(id, [](const char c) { return c > ' ' && c < 0x7F; });
    // An empty one would read as nobody signed in, and the save's account as another's.
    if (!named) throw engine::JsonError("playerId: names no account");
    return id;
}

HttpChannel::HttpChannel(const ServerAddress& server, const Options& options)
    : _serverUrl(server.Url()), _connection(std::make_unique<Connection>(server, options)) {
    // A server that hangs up in the middle of a request must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
}

HttpChannel::~HttpChannel() {
    std::promise<void> drained;
    const std::jthread watchdog([this, done = drained.get_future()] {
        if (done.wait_for(ShutdownGrace) == std::future_status::timeout) _connection->Abandon();
    });
    _worker.reset();
    drained.set_value();
}

ServiceError HttpChannel::Unintelligible(int httpStatus, const std::string& server) {
    ServiceError error =
        ServiceError::Of(ErrorCode::UnreadableAnswer,
                         fmt::format("The server at {} answered, but its answer could not be read.", server));
    error.httpStatus = httpStatus;
    return error;
}

void HttpChannel::PostRegardless(const char* route, const std::string& token, Json body, Reply<> reply) {
    Send(
        route, token, std::move(body),
        [reply = std::move(reply), server = _serverUrl](const Result<Json>& answer) {
            const Result<> result = Interpret<Done>(
                answer, [](const Json&) { return Done{}; }, server);
            if (reply) reply(result);
        },
        true);
}

void HttpChannel::Send(const char* route, std::string token, Json body, Reply<Json> reply, bool regardless) {
    _worker->Run(
        this,
        [connection = _connection.get(), route, token = std::move(token), body = std::move(body),
         queued = std::chrono::steady_clock::now(),
         regardless] { return connection->Exchange(route, token, body, queued, regardless); },
        std::move(reply));
}

}  // namespace platform
