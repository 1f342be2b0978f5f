#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "engine/core/worker.h"
#include "platform/backend_client.h"
#include "platform/platform_services.h"
#include "server/records.h"
#include "server/server.h"
#include "support/sandbox.h"

namespace server_tests {

using platform::ErrorCode;

/// Makes a request and waits for its outcome, as frames would.
template <typename T = platform::Done, typename Request>
platform::Result<T> Await(Request request) {
    std::optional<platform::Result<T>> outcome;
    request([&](const platform::Result<T>& result) { outcome = result; });
    EXPECT_FALSE(outcome) << "answered inside the call";
    engine::Worker::WaitUntilAllIdle();
    engine::Worker::DeliverResults();
    return outcome.value();
}

/// The error's code, or nothing for a success.
template <typename T>
std::optional<ErrorCode> CodeOf(const platform::Result<T>& result) {
    return result ? std::nullopt : std::optional(result.Error().code);
}

/// One installation of the game, as far as the server can tell.
struct Device {
    using Login = platform::Result<platform::LoginResult>;

    explicit Device(const std::string& url, const std::string& certificateFile = {})
        : services({.dataFolder = folder.Path(), .serverUrl = url, .certificateFile = certificateFile}) {}

    Login LogIn(bool create) {
        return Await<platform::LoginResult>([&](auto reply) { backend.LoginWithDevice(create, reply); });
    }
    Login LogIn(const std::string& email, const std::string& password) {
        return Await<platform::LoginResult>([&](auto reply) { backend.LoginWithEmail(email, password, reply); });
    }
    Login Register(const std::string& email, const std::string& password = "correct horse") {
        const platform::Registration registration{"someone", email, password};
        return Await<platform::LoginResult>([&](auto reply) { backend.Register(registration, reply); });
    }
    platform::Result<> Save(const std::string& text) {
        return Await([&](auto reply) { backend.WriteUserData("PlayerData", text, reply); });
    }
    platform::Result<std::string> RoomToken() {
        return Await<std::string>([&](auto reply) { backend.GetRoomToken("game", reply); });
    }

    support::TemporaryFolder folder;
    platform::PlatformServices services;
    platform::BackendClient& backend = services.Backend();
};

/// The real server on loopback, with clocks that the test moves.
class ServerTest : public testing::Test {
protected:
    ServerTest() { Start(0); }

    void Start(int port) {
        server.emplace(server::ServerOptions{
            .dataFolder = folder.Path(),
            .port = port,
            .embedded = true,
            .clock = [this] { return now.load(); },
            .roomClock =
                [this] { return std::chrono::steady_clock::time_point(std::chrono::seconds(roomsNow.load())); }});
        url = server->Url();
    }
    void Restart() {
        const int port = server->Port();
        server.reset();
        Start(port);
    }

    support::TemporaryFolder folder;
    std::atomic<std::int64_t> now = 1'800'000'000;
    /// The rooms' clock, in seconds. It stands still unless the test moves it.
    std::atomic<std::int64_t> roomsNow = 1000;
    std::optional<server::Server> server;
    std::string url;
};

/// The real server on loopback over one folder, which a test may start again with other options, and a clock that
/// the test moves.
class RestartableServerTest : public testing::Test {
protected:
    /// Stops the server running, if any, and starts one with these options over the test's folder and clock.
    void StartWith(server::ServerOptions options) {
        server.reset();
        options.dataFolder = folder.Path();
        options.clock = [this] { return now.load(); };
        server.emplace(options);
        url = server->Url();
    }

    support::TemporaryFolder folder;
    std::atomic<std::int64_t> now = 1'800'000'000;
    std::optional<server::Server> server;
    std::string url;
};

}  // namespace server_tests
