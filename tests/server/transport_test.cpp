/*
 * Tests the HTTP traffic between game and server from both ends. The first tests send raw httplib
 * requests to the fixture's server and check how it answers bad bodies, oversized headers and
 * Range headers. Others check that a port in use is refused, and which certificates and addresses
 * the client accepts. The last two put a server made by the test in front of the real client, one
 * that never answers and one that answers a byte at a time, to check that waiting stays bounded.
 */
#include <httplib.h>

#include "engine/core/json.h"
#include "platform/protocol/routes.h"
#include "platform/protocol/server_address.h"
#include "server/certificate.h"
#include "server/server_fixture.h"
#include "support/wait.h"

namespace server_tests {
namespace {

using namespace std::chrono_literals;
namespace routes = platform::routes;
using TransportTest = ServerTest;

TEST_F(TransportTest, HostileRequestsAreRefusedAndTheServerLivesOn) {
    httplib::Client client(url);
    std::string manyValues = "[";
    // With the closing "0]" this makes 2,001 values in about 4,000 bytes. The 60,000 brackets
    // below are far longer and yet get 400, so it is not the length that earns this body its 413.
    for (int i = 0; i < 2'000; ++i) manyValues += "0,";
    const std::pair<std::string, int> bodies[] = {
        {"", 400},
        {"{\"deviceId\":", 400},
        {"[1]", 400},
        {R"({"deviceId":7,"create":true})", 400},
        {R"({"deviceId":"guessable","create":true})", 400},
        {"{\"deviceId\":\"\xff\xfe\"}", 400},
        {std::string(60'000, '['), 400},
        {manyValues + "0]", 413},
    };
    for (const auto& [body, status] : bodies) {
        // The result is dereferenced without a check, so these bodies must get a real answer and
        // not just a closed connection.
        EXPECT_EQ(client.Post(routes::DeviceLogin, body, "application/json")->status, status) << body.substr(0, 40);
    }
    // The server may hang up before the answer to these can be read.
    const auto refused = [](const httplib::Result& result) { return !result || result->status >= 400; };
    EXPECT_TRUE(
        refused(client.Post(routes::DeviceLogin, std::string(routes::MaxBodyBytes + 1, ' '), "application/json")));
    EXPECT_TRUE(refused(client.Post(routes::DeviceLogin, {{"Content-Encoding", "gzip"}}, "{}", "application/json")));
    EXPECT_TRUE(refused(client.Post("/v1/" + std::string(8000, 'a'), "{}", "application/json")));
    EXPECT_TRUE(refused(client.Get("/../server.db")));

    httplib::Headers manyHeaders;
    // Headers is a multimap, so all 100 entries of the same name are kept and sent, about 100,000
    // bytes in total.
    for (int i = 0; i < 100; ++i) manyHeaders.emplace("Padding", std::string(1000, 'x'));
    EXPECT_TRUE(refused(client.Get(routes::Health, manyHeaders)));

    // Each step adds 8 characters to the first 9, so the loop stops at 8,001 characters and 1,000
    // ranges.
    std::string ranges = "bytes=0-1";
    while (ranges.size() < 8000) ranges += ",900-901";
    // The outcome of these three requests is left open. What counts is that the plain health check
    // after them still gets its 200.
    client.Get(routes::Health, {{"Range", ranges}});
    client.Get(routes::Health, {{"Range", "bytes=" + std::string(8000, '9') + "-"}});
    // This range starts far beyond the end of the short health answer.
    client.Get(routes::Health, {{"Range", "bytes=500-"}});
    EXPECT_EQ(client.Get(routes::Health)->status, 200);
}

TEST_F(TransportTest, EveryAnswerComesWholeWhateverRangeIsAsked) {
    // An account that holds a save, so that its login answers with a large body.
    httplib::Client client(url);
    const auto post = [&](const char* route, const engine::Json& body, httplib::Headers headers) {
        return client.Post(route, headers, body.Dump(), "application/json");
    };
    // The same body is posted again below, where it logs in to the account created here and so
    // brings back the save.
    const engine::Json device = engine::Json::Object({{"deviceId", std::string(40, 'd')}, {"create", true}});
    const auto created = post(routes::DeviceLogin, device, {});
    ASSERT_EQ(created->status, 200);
    const std::string session = engine::Json::Parse(created->body)["session"].AsString();
    const httplib::Headers bearer{{"Authorization", "Bearer " + session}};
    const engine::Json save = engine::Json::Object({{"key", "PlayerData"}, {"value", std::string(200'000, 's')}});
    ASSERT_EQ(post(routes::WriteUserData, save, bearer)->status, 200);

    // Each kind of answer: a login with its data, a small one, a refusal, an unknown route and the health check.
    const struct {
        const char* route;
        engine::Json body;
        httplib::Headers headers;
    } requests[] = {
        {routes::DeviceLogin, device, {}},
        {routes::AccountInfo, engine::Json::Object(), bearer},
        {routes::EmailLogin, engine::Json::Object({{"email", 7}}), {}},
        {"/v1/nothing", engine::Json::Object(), {}},
    };
    // Separate single bytes, an open end, a suffix, and the same byte asked for six times over.
    for (const char* range : {"bytes=0-0,2-2,4-4", "bytes=1-", "bytes=-1", "bytes=0-0,0-0,0-0,0-0,0-0,0-0"}) {
        for (const auto& request : requests) {
            httplib::Headers headers = request.headers;
            // The same request without a Range header gives the answer to compare with, so
            // refusals and the unknown route are held to their own status and body.
            const auto whole = post(request.route, request.body, headers);
            headers.emplace("Range", range);
            const auto asked = post(request.route, request.body, headers);
            ASSERT_TRUE(whole && asked) << request.route;
            EXPECT_EQ(asked->status, whole->status) << request.route << " " << range;
            EXPECT_FALSE(asked->has_header("Content-Range")) << request.route << " " << range;
            ASSERT_EQ(asked->get_header_value("Content-Type"), "application/json") << request.route << " " << range;
            // A login answer carries a session, so two of them need not be equal byte for byte.
            // The full length of the save shows instead that nothing was cut.
            if (request.route == routes::DeviceLogin) {
                EXPECT_EQ(engine::Json::Parse(asked->body)["userData"]["PlayerData"].AsString().size(), 200'000);
            } else {
                EXPECT_EQ(asked->body, whole->body) << request.route << " " << range;
            }
        }
        const auto health = client.Get(routes::Health, {{"Range", range}});
        EXPECT_EQ(health->status, 200);
        EXPECT_EQ(health->body, R"({"status":"ok"})");
    }
}

TEST_F(TransportTest, TwoServersNeverShareAPort) {
    const support::TemporaryFolder other;
    // The second server has a folder of its own, so the port is the only thing the two could clash
    // over.
    EXPECT_THROW(server::Server({.dataFolder = other.Path(), .port = server->Port()}), std::runtime_error);
}

TEST(Transport, OnlyATrustedCertificateForTheRightHostIsAccepted) {
    const support::TemporaryFolder folder;
    const std::string pem = folder.Path() + "/server.pem";
    // One file serves as both certificate and key for the server, and the client gets the same
    // file as the certificate to trust.
    WriteCertificate(pem, "localhost");
    const server::Server server(
        {.dataFolder = folder.Path(), .certificateFile = pem, .keyFile = pem, .embedded = true});
    const std::string url = "https://localhost:" + std::to_string(server.Port());
    EXPECT_TRUE(Device(url, pem).LogIn(true));
    // The address is the one that just worked, but without the file the client has no reason to
    // trust the certificate.
    EXPECT_FALSE(Device(url).LogIn(true));
    // Here the certificate is trusted, so the refusal comes from the address, which is not the
    // localhost that the certificate was written for.
    EXPECT_FALSE(Device(server.Url(), pem).LogIn(true));
}

TEST(Transport, PlainHttpStaysOnThisMachine) {
    // Plain HTTP is accepted for loopback hosts, HTTPS for others too. The addresses are only
    // parsed, so nothing has to listen on them.
    for (const char* url : {"http://127.0.0.1:80", "http://localhost:9/", "https://example.com"}) {
        EXPECT_NO_THROW(platform::ServerAddress::Parse(url)) << url;
    }
    for (const char* url : {"http://example.com", "http://127.0.0.1.example.com", "http://localhost:1@example.com",
                            "http://10.0.0.1", "localhost", "https://", "https://a:0", "https://a/path"}) {
        EXPECT_THROW(platform::ServerAddress::Parse(url), std::invalid_argument) << url;
    }
}

TEST(Transport, ASilentServerCostsOneTimeOutHoweverManyRequestsWait) {
    // It takes each request in and never answers, until the test lets its handlers go.
    httplib::Server silent;
    // Both are atomic because the handlers run on the silent server's own threads.
    std::atomic<int> taken = 0;
    std::atomic<bool> ending = false;
    silent.Post(".*", [&](const httplib::Request&, httplib::Response&) {
        ++taken;
        while (!ending) std::this_thread::sleep_for(10ms);
    });
    // Binding comes first, so the port is known before the thread starts. Listening blocks, which
    // is why it needs a thread.
    const int port = silent.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { silent.listen_after_bind(); });
    EXPECT_TRUE(support::WaitUntil([&] { return silent.is_running(); })) << "the silent server did not start";

    const support::TemporaryFolder folder;
    // Held in an optional so that the client can be destroyed at a chosen point, before the server
    // is stopped.
    std::optional<platform::PlatformServices> services(platform::PlatformSettings{
        .dataFolder = folder.Path(), .serverUrl = "http://127.0.0.1:" + std::to_string(port), .requestTimeout = 1s});
    // All of them queue up within the first one's time-out.
    int unreachable = 0;
    for (int i = 0; i < 50; ++i) {
        services->Backend().WriteUserData(
            "PlayerData", "x", [&](const auto& result) { unreachable += CodeOf(result) == ErrorCode::Unreachable; });
    }
    // The count is complete only after both calls: the first waits for the requests to finish, the
    // second hands their results to the callbacks.
    engine::Worker::WaitUntilAllIdle();
    engine::Worker::DeliverResults();
    EXPECT_EQ(unreachable, 50);
    // Only the first was sent; the server may read it after the client has given up.
    EXPECT_TRUE(support::WaitUntil([&] { return taken > 0; }));
    // One request ran into the 1 s time-out, and the other 49 failed without being sent. Had each
    // waited its own turn, the test would have taken about 50 s.
    EXPECT_EQ(taken, 1);

    services.reset();
    // The handler loops until this is set, so it must come before the join, which would otherwise
    // never return.
    ending = true;
    silent.stop();
    serving.join();
}

TEST(Transport, AServerThatDripsItsAnswerCannotHoldARequestPastItsDeadline) {
    httplib::Server dripping;
    std::atomic<bool> ending = false, ranOut = false;
    dripping.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        const auto started = std::chrono::steady_clock::now();
        // The provider runs after the handler has returned, so it takes its own copy of started.
        // The flags live in the test and are captured by reference.
        response.set_chunked_content_provider("application/json", [&, started](std::size_t, httplib::DataSink& sink) {
            // A byte well within each read's time-out until the client hangs up; the drip runs out only should the
            // client never do so.
            if (std::chrono::steady_clock::now() - started > 120s) ranOut = true;
            // Returning false ends the answer, whether the test is over, the time ran out or the
            // client has hung up.
            if (ending || ranOut || !sink.is_writable()) return false;
            std::this_thread::sleep_for(50ms);
            return sink.write(" ", 1);
        });
    });
    const int port = dripping.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { dripping.listen_after_bind(); });
    EXPECT_TRUE(support::WaitUntil([&] { return dripping.is_running(); })) << "the dripping server did not start";

    const support::TemporaryFolder folder;
    // A byte every 50 ms never trips the 1 s time-out, as no single read waits that long. Only the
    // 600 ms deadline for the whole request can end it, after roughly a dozen bytes.
    std::optional<platform::PlatformServices> services(
        platform::PlatformSettings{.dataFolder = folder.Path(),
                                   .serverUrl = "http://127.0.0.1:" + std::to_string(port),
                                   .requestTimeout = 1s,
                                   .requestDeadline = 600ms});
    std::optional<ErrorCode> code;
    services->Backend().WriteUserData("PlayerData", "x", [&](const auto& result) { code = CodeOf(result); });
    engine::Worker::WaitUntilAllIdle();
    engine::Worker::DeliverResults();
    EXPECT_EQ(code, ErrorCode::Unreachable);
    // An Unreachable result alone could also come from the drip ending by itself after 120 s. This
    // check rules that out.
    EXPECT_FALSE(ranOut) << "the request outlasted the drip";

    // The client goes first, then the flag lets a provider still running finish, so that stopping
    // and joining the server cannot hang on it.
    services.reset();
    ending = true;
    dripping.stop();
    serving.join();
}

}  // namespace
}  // namespace server_tests
