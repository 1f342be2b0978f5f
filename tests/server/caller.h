#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

#include "engine/core/json.h"
#include "platform/protocol/routes.h"

namespace server_tests {

/// A client on an address of its own in 127.0.0.0/8, as one on another machine would be, that speaks the API plainly.
class Caller {
public:
    Caller(const std::string& url, const std::string& address) : _client(url) {
        _client.set_interface(address);
        _client.enable_server_certificate_verification(false);
        _client.set_keep_alive(true);
        _client.set_tcp_nodelay(true);
        // A test may hold a request at a seam while it makes others; the time-out only ends a hang.
        _client.set_read_timeout(std::chrono::minutes(2));
        _client.set_write_timeout(std::chrono::minutes(2));
    }

    /// The HTTP status, or 0 when no answer came. The answer's message is kept in `message`.
    int Post(const char* route, const engine::Json& body, const httplib::Headers& headers = {}) {
        const auto result = _client.Post(route, headers, body.Dump(), "application/json");
        message.clear();
        answer = engine::Json();
        if (!result) return 0;
        answer = engine::Json::Parse(result->body);
        if (result->status >= 400) message = answer["message"].AsString();
        return result->status;
    }

    int LogIn(const std::string& email, const std::string& password, const httplib::Headers& headers = {}) {
        return Post(platform::routes::EmailLogin, engine::Json::Object({{"email", email}, {"password", password}}),
                    headers);
    }

    int Register(const std::string& email, const std::string& password = "correct horse") {
        return Post(platform::routes::Register,
                    engine::Json::Object({{"username", "someone"}, {"email", email}, {"password", password}}));
    }

    /// Makes a new account when the device is new.
    int LogInDevice(const std::string& deviceId) {
        return Post(platform::routes::DeviceLogin, engine::Json::Object({{"deviceId", deviceId}, {"create", true}}));
    }

    std::string message;
    /// The whole answer.
    engine::Json answer;

private:
    httplib::Client _client;
};

}  // namespace server_tests
