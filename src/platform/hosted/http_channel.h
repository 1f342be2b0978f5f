#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/core/worker.h"
#include "platform/protocol/server_address.h"
#include "platform/result.h"

namespace platform {

/// The player that a sign-in's answer names: 1 to 64 visible ASCII characters, as a person could copy them. Throws
/// `engine::JsonError` for any other, so that the answer reads as one that cannot be read.
const std::string& PlayerIdOf(const engine::Json& answer);

/// Sends JSON requests to the server one after the other, off the main thread. Each ends in an answer or an error.
class HttpChannel : public engine::Object {
public:
    struct Options {
        /// Certificates to trust instead of the system's.
        std::string certificateFile;
        /// How long the server may stay silent.
        std::chrono::milliseconds timeout{8000};
        /// How long a request may take in all, however steadily the server answers.
        std::chrono::milliseconds deadline{30000};
    };

    HttpChannel(const ServerAddress& server, const Options& options);
    /// Gives the requests still under way a moment to arrive, then abandons them.
    ~HttpChannel() override;

    /// `read` turns a successful answer into the reply's value, on the main thread.
    template <typename T, typename Read>
    void Post(const char* route, const std::string& token, engine::Json body, Reply<T> reply, Read read) {
        Send(route, token, std::move(body),
             [reply = std::move(reply), read, server = _serverUrl](const Result<engine::Json>& answer) {
                 const Result<T> result = Interpret<T>(answer, read, server);
                 if (reply) reply(result);
             });
    }

    void Post(const char* route, const std::string& token, engine::Json body, Reply<> reply) {
        Post(route, token, std::move(body), std::move(reply), [](const engine::Json&) { return Done{}; });
    }

    /// Like `Post`, but tried even when a request before it has just timed out, for a request that must reach the
    /// server if it possibly can.
    void PostRegardless(const char* route, const std::string& token, engine::Json body, Reply<> reply);

private:
    class Connection;

    template <typename T, typename Read>
    static Result<T> Interpret(const Result<engine::Json>& answer, const Read& read, const std::string& server) {
        if (!answer) return answer.Error();
        try {
            return read(*answer);
        } catch (const engine::JsonError&) {
            return Unintelligible(200, server);
        }
    }

    /// An answer came from `server`, with that status, but not one that the request is answered by. Its words name the
    /// server, for the player may not know which one the game asks.
    static ServiceError Unintelligible(int httpStatus, const std::string& server);
    void Send(const char* route, std::string token, engine::Json body, Reply<engine::Json> reply,
              bool regardless = false);

    std::string _serverUrl;
    std::unique_ptr<Connection> _connection;
    std::unique_ptr<engine::Worker> _worker = std::make_unique<engine::Worker>();
};

}  // namespace platform
