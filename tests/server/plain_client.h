#pragma once

#include <httplib.h>

#include <string>

#include "engine/core/json.h"

namespace server_tests {

/// A client that speaks the API plainly from an address of its own in 127.0.0.0/8, and keeps each whole answer.
class PlainClient {
public:
    struct Answer {
        /// 0 when no answer came.
        int status = 0;
        engine::Json body;
    };

    explicit PlainClient(const std::string& url, const std::string& address = "127.0.0.1") : _client(url) {
        _client.set_interface(address);
        _client.set_read_timeout(60);
    }

    Answer Post(const char* route, const engine::Json& body, const std::string& token = {}) {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        const auto result = _client.Post(route, headers, body.Dump(), "application/json");
        if (!result) return {};
        return {result->status, engine::Json::Parse(result->body)};
    }

private:
    httplib::Client _client;
};

}  // namespace server_tests
