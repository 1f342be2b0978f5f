#include "server/http_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "platform/protocol/routes.h"
#include "server/api.h"
#include "server/bounded_connection.h"
#include "server/refusal.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;
using platform::ServiceError;
using platform::routes::MaxBodyBytes;

constexpr const char* JsonType = "application/json";
constexpr std::string_view BearerPrefix = "Bearer ";

void Answer(Response& response, const ApiResponse& answer) {
    response.status = answer.status;
    response.set_content(answer.body, JsonType);
}

void Refuse(Response& response, ErrorCode code, const char* message) {
    Answer(response, ApiResponse::Failure(ServiceError::Of(code, message)));
}

/// Runs before any body is read, and lets through only what `Serve` will read with a limit.
HandlerResponse Screen(const Request& request, Response& response) {
    if (request.method == "GET" && request.path == platform::routes::Health) {
        Answer(response, {200, R"({"status":"ok"})"});
    } else if (request.method != "POST" || !request.path.starts_with("/v1/") || request.path.size() > 64) {
        Refuse(response, ErrorCode::UnknownFunction, "There is no such operation.");
    } else if (!request.get_header_value("Content-Type").starts_with(JsonType) ||
               request.has_header("Content-Encoding")) {
        Refuse(response, ErrorCode::InvalidParams, "The request must be plain JSON.");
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

void Serve(const Api& api, const ClientAddresses& addresses, const Request& request, Response& response,
           const httplib::ContentReader& read) {
    ApiRequest call{request.path, "", addresses.Origin(request.remote_addr, ForwardedFor(request)), ""};
    const std::string authorization = request.get_header_value("Authorization");
    if (authorization.starts_with(BearerPrefix)) call.token = authorization.substr(BearerPrefix.size());

    if (read([&](const char* data, std::size_t size) { return call.body.append(data, size).size() <= MaxBodyBytes; })) {
        Answer(response, api.Handle(call));
    } else if (call.body.size() > MaxBodyBytes) {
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

/// Serves one request a connection, since an idle one would hold a thread and hold up stopping.
template <class Base>
class OneRequestServer : public Base {
public:
    using Base::Base;

private:
    bool process_and_close_socket(socket_t socket) override {
        SSL_CTX* tls = nullptr;
        if constexpr (std::is_same_v<Base, httplib::SSLServer>) tls = this->ssl_context();
        const auto connection = MakeBoundedConnection(socket, tls);
        bool closed = false;
        return this->process_request(*connection, true, closed, IgnoreRanges);
    }
};

std::unique_ptr<httplib::Server> MakeServer(const HttpServer::Options& options) {
    if (options.certificateFile.empty()) return std::make_unique<OneRequestServer<httplib::Server>>();
    auto server = std::make_unique<OneRequestServer<httplib::SSLServer>>(options.certificateFile.c_str(),
                                                                         options.keyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("Cannot use the certificate and its key");
    return server;
}

}  // namespace

HttpServer::HttpServer(const Api& api, const Options& options)
    : _addresses(options.trustedProxies), _server(MakeServer(options)) {
    _server->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
    _server->set_tcp_nodelay(true);
    _server->set_pre_routing_handler(Screen);
    _server->Post(".*", [this, &api](const Request& request, Response& response, const httplib::ContentReader& read) {
        Serve(api, _addresses, request, response, read);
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
