/*
 * Checks that a log-out reaches the server even when the connection is in trouble, and that
 * retrying it has an end. The first test uses a stalling HTTP server to make a write time out with
 * the log-out queued behind it. The other two shut the real server down and start it again on the
 * same port, so that the client's address stays valid, then count the player's sessions in the
 * database to see whether the log-out arrived.
 */
#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "platform/hosted/http_backend_client.h"
#include "platform/protocol/routes.h"
#include "server/server_fixture.h"

namespace server_tests {
namespace {

using namespace std::chrono_literals;

/// A stand-in for the server that lets a test hold a write back until the client gives up on it, and that notes the
/// sessions that were logged out.
class StallingServer {
public:
    StallingServer() {
        _http.Post(platform::routes::DeviceLogin, [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"playerId":"P","session":"the session","userData":{}})", "application/json");
        });
        // Blocks a thread of the HTTP server, not the whole server, so a log-out can be answered
        // while the write is still held.
        _http.Post(platform::routes::WriteUserData, [this](const httplib::Request&, httplib::Response& response) {
            _released.wait_for(10s);  // Bounded, should the test fail before it lets go.
            response.set_content("{}", "application/json");
        });
        _http.Post(platform::routes::Logout, [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            _loggedOut.push_back(request.get_header_value("Authorization"));
            response.set_content("{}", "application/json");
        });
        // Binding before the thread starts makes the port known, and Url complete, when the
        // constructor returns.
        _port = _http.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _http.listen_after_bind(); });
    }
    // Releasing first lets a held write finish at once; otherwise shutting down could wait for the
    // rest of its 10 seconds.
    ~StallingServer() {
        Release();
        _http.stop();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void Release() {
        // A promise throws if it is set twice, so the flag turns a second call into a no-op, such
        // as the destructor's after an earlier release.
        if (!std::exchange(_isReleased, true)) _release.set_value();
    }
    std::vector<std::string> LoggedOut() {
        const std::scoped_lock lock(_mutex);
        return _loggedOut;
    }

private:
    httplib::Server _http;
    int _port = 0;
    std::promise<void> _release;
    // Taken from the promise, so it must be declared after it.
    std::shared_future<void> _released = _release.get_future().share();
    bool _isReleased = false;
    std::mutex _mutex;
    std::vector<std::string> _loggedOut;
    // Declared last so that it is joined first, while the server and the state its handlers use
    // still exist.
    std::jthread _thread;
};

TEST(LogoutTest, ALogOutMadeWhileARequestTimesOutIsStillSent) {
    StallingServer stalling;
    support::TemporaryFolder folder;
    // The 300 ms limit is far below the 10 seconds a write can be held, so the client gives up
    // first.
    platform::PlatformServices services(
        {.dataFolder = folder.Path(), .serverUrl = stalling.Url(), .requestTimeout = 300ms});
    platform::BackendClient& backend = services.Backend();
    ASSERT_TRUE(Await<platform::LoginResult>([&](auto reply) { backend.LoginWithDevice(true, reply); }));

    std::optional<platform::Result<>> written;
    backend.WriteUserData("PlayerData", "{}", [&](const platform::Result<>& result) { written = result; });
    backend.ForgetCredentials();  // Queued before the write has timed out.
    engine::Worker::WaitUntilAllIdle();
    engine::Worker::DeliverResults();
    ASSERT_TRUE(written);
    EXPECT_EQ(CodeOf(*written), ErrorCode::Unreachable);
    // The header carries the session from the login, although the client had been told to forget
    // its credentials before the log-out went out.
    EXPECT_EQ(stalling.LoggedOut(), std::vector<std::string>{"Bearer the session"});
}

using LogoutAfterOutage = ServerTest;

TEST_F(LogoutAfterOutage, ALogOutThatFoundTheServerDownGoesOutWithTheNextRequest) {
    Device phone(url);
    const std::string id = phone.Register("ann@example.com")->playerId;
    // Looks the server up at each call, so it also works on the one started later.
    const auto sessions = [&] {
        return server->GetRecords().database.Text("SELECT count(*) FROM tokens WHERE subject = ? AND kind = 0", {id});
    };
    const int port = server->Port();
    server.reset();
    phone.backend.ForgetCredentials();
    engine::Worker::WaitUntilAllIdle();
    engine::Worker::DeliverResults();

    Start(port);
    // The session outlived the restart, so the log-out did not get through during the outage.
    EXPECT_EQ(sessions(), "1");
    ASSERT_TRUE(phone.LogIn("ann@example.com", "correct horse"));
    engine::Worker::WaitUntilAllIdle();
    engine::Worker::DeliverResults();
    // One old session, less the one logged out, plus the new one makes 1; without the late log-out
    // it would be 2.
    EXPECT_EQ(sessions(), "1") << "the old session is over, and the new one is open";
}

TEST_F(LogoutAfterOutage, ALogOutIsTriedABoundedNumberOfTimes) {
    Device phone(url);
    const std::string id = phone.Register("ann@example.com")->playerId;
    const int port = server->Port();
    server.reset();
    phone.backend.ForgetCredentials();
    // Each request tries the log-out again first; once the tries are spent, the client stops sending it.
    for (int i = 0; i < platform::HttpBackendClient::MaxLogoutAttempts; ++i) {
        EXPECT_EQ(CodeOf(phone.LogIn(false)), ErrorCode::Unreachable);
    }
    Start(port);
    ASSERT_TRUE(phone.LogIn("ann@example.com", "correct horse"));
    // Gives a log-out that was still being sent the time to arrive, so that the count of 2, the
    // old session and the new one, shows it was given up.
    engine::Worker::WaitUntilAllIdle();
    EXPECT_EQ(server->GetRecords().database.Text("SELECT count(*) FROM tokens WHERE subject = ? AND kind = 0", {id}),
              "2");
}

}  // namespace
}  // namespace server_tests
