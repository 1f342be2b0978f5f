#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/client_address.h"
#include "server/clock.h"
#include "server/limits.h"

namespace httplib {
class Server;
}

namespace server {

class Api;
struct Admission;

/// Serves the API over HTTP, or HTTPS when given a certificate, on threads of its own.
class HttpServer {
public:
    struct Options {
        std::string address;
        /// 0 takes any free port.
        int port = 0;
        std::string certificateFile;
        std::string keyFile;
        std::size_t threads = 1;
        /// Proxies whose X-Forwarded-For header names the client.
        std::vector<std::string> trustedProxies;
        /// Of each request's time, head and body.
        Limits limits;
        /// What each request's time is read from.
        SteadyClock clock = std::chrono::steady_clock::now;
    };

    /// Returns when requests are being accepted; throws when they cannot be.
    HttpServer(const Api& api, const Options& options);
    /// Finishes the requests under way.
    ~HttpServer();

    int Port() const { return _port; }

private:
    void Bind(const Options& options);

    ClientAddresses _addresses;
    Limits _limits;
    SteadyClock _clock;
    /// Which connections may wait for a thread; the library's server refers to it.
    std::unique_ptr<Admission> _admission;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
};

}  // namespace server
