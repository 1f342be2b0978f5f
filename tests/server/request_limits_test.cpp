#include <fmt/core.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/protocol/error_json.h"
#include "platform/protocol/routes.h"
#include "server/raw_connection.h"
#include "server/server_fixture.h"
#include "support/wait.h"

namespace server_tests {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace routes = platform::routes;

constexpr std::size_t Kilobyte = 1024, Megabyte = 1024 * Kilobyte;
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
// The sanitizers keep memory of their own for every thread, which the release build's run of these tests leaves out.
constexpr bool MemoryIsTheServers = false;
#else
constexpr bool MemoryIsTheServers = true;
#endif
const server::Limits Defaults;

constexpr char Health[] = "GET /health HTTP/1.1\r\nHost: x\r\n\r\n";

std::string Chunk(std::size_t size) {
    return fmt::format("{:x}\r\n{}\r\n", size, std::string(size, ' '));
}

/// What this process holds in memory, where the server under test runs.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// The server on loopback, signed in for both routes that take saves, since they refuse a body without a session
/// before reading it.
class RequestLimitsTest : public RestartableServerTest {
protected:
    void Start(server::ServerOptions options) {
        StartWith(std::move(options));
        httplib::Client client(url);
        const auto login =
            client.Post(routes::DeviceLogin, R"({"deviceId":"0000000000000000000000000000000000000009","create":true})",
                        "application/json");
        const auto identity = client.Post(routes::SignInAnonymously, R"({"token":""})", "application/json");
        ASSERT_TRUE(login && identity);
        _bearers[routes::WriteUserData] = engine::Json::Parse(login->body)["session"].AsString();
        _bearers[routes::WriteFile] = engine::Json::Parse(identity->body)["token"].AsString();
    }

    /// With the session of a route that takes one, unless the headers bring their own.
    std::string Head(const char* route, const std::string& bodyHeaders) const {
        const auto bearer = _bearers.find(route);
        const bool signedIn = bearer != _bearers.end() && bodyHeaders.find("Authorization") == std::string::npos;
        return fmt::format("POST {} HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n{}{}\r\n", route,
                           signedIn ? fmt::format("Authorization: Bearer {}\r\n", bearer->second) : "", bodyHeaders);
    }

    std::string Announcing(const char* route, std::size_t length) const {
        return Head(route, fmt::format("Content-Length: {}\r\n", length));
    }

private:
    std::map<std::string, std::string> _bearers;
};

/// The clock of the server's requests, which stands still unless the test moves it, and counts the connections that the
/// server has taken in, as it reads the time of each on the thread that accepts them. The server's threads may still
/// read it as the server stops, after the test's own copy has gone, so they share what it counts.
class RequestClock {
    struct Counts {
        const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        std::atomic<std::int64_t> ahead = 0;
        std::mutex mutex;
        std::optional<std::thread::id> acceptor;
        int accepted = 0;
        int reads = 0;
    };
    const std::shared_ptr<Counts> _counts = std::make_shared<Counts>();

public:
    server::SteadyClock Reader() {
        return [counts = _counts] {
            {
                const std::scoped_lock lock(counts->mutex);
                if (!counts->acceptor) counts->acceptor = std::this_thread::get_id();
                if (*counts->acceptor == std::this_thread::get_id()) ++counts->accepted;
                ++counts->reads;
            }
            return counts->start + std::chrono::milliseconds(counts->ahead.load());
        };
    }
    int Accepted() {
        const std::scoped_lock lock(_counts->mutex);
        return _counts->accepted;
    }
    /// The times read on the workers' threads; each read after `ahead` moved sees where it moved to.
    int ReadByWorkers() {
        const std::scoped_lock lock(_counts->mutex);
        return _counts->reads - _counts->accepted;
    }
    /// Until the server has accepted this many in all; false should it hang.
    bool AwaitAccepted(int count) {
        for (const auto end = std::chrono::steady_clock::now() + 60s; Accepted() < count;) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::yield();
        }
        return true;
    }

    std::atomic<std::int64_t>& ahead = _counts->ahead;
};

TEST_F(RequestLimitsTest, SlowUploadsFromManyAddressesLeaveHonestPlayersServed) {
    RequestClock clock;
    server::ServerOptions options;
    options.requestClock = clock.Reader();
    Start(options);
    // More slow uploads of a save than the server has threads, each from an address of its own, at 8 KB a second.
    constexpr int Slow = 40;
    const int before = clock.Accepted();
    std::vector<std::unique_ptr<RawConnection>> uploads;
    for (int i = 0; i < Slow; ++i) {
        uploads.push_back(std::make_unique<RawConnection>(server->Port(), fmt::format("127.5.0.{}", i + 1)));
        ASSERT_TRUE(uploads.back()->Send(Announcing(routes::WriteUserData, Megabyte)));
    }
    ASSERT_TRUE(clock.AwaitAccepted(before + Slow));
    // The grace is over for every one of them, which keeps up far less than the least rate.
    clock.ahead += (Defaults.graceSeconds + 1) * 1000;
    std::atomic<bool> dripping = true;
    std::atomic<int> dropped = 0;
    std::jthread drip([&] {
        std::vector<bool> gone(Slow);
        while (dripping && dropped < Slow) {
            for (int i = 0; i < Slow; ++i) {
                if (gone[i]) continue;
                if (!uploads[i]->Send(std::string(800, ' ')) || (uploads[i]->Read(1ms), uploads[i]->Closed())) {
                    gone[i] = true;
                    ++dropped;
                }
            }
            std::this_thread::sleep_for(100ms);
        }
    });

    httplib::Client honest(url);
    honest.set_interface("127.6.0.1");
    honest.set_read_timeout(60s);
    for (int i = 0; i < 3; ++i) {
        const auto answer = honest.Post(routes::DeviceLogin, fmt::format(R"({{"deviceId":"{:040}","create":true}})", i),
                                        "application/json");
        ASSERT_TRUE(answer) << i;
        EXPECT_EQ(answer->status, 200) << i;
    }
    // Every slow upload is dropped, as it keeps up less than the least rate; should one be kept, this hangs.
    for (const auto end = Clock::now() + 60s; dropped < Slow && Clock::now() < end;) std::this_thread::yield();
    dripping = false;
    drip.join();
    EXPECT_EQ(dropped, Slow);
}

// The one thread is held by a caller that has sent part of its head, while the player's request, come whole, waits for
// it; the time passes, and then the thread takes the player's request up with every byte of it there to be read. Read
// by its rate alone, having waited far past the grace, it is served; by the fixed time, only up to its end.
TEST_F(RequestLimitsTest, ARequestThatWaitedForAThreadIsDroppedOnceItsWholeTimeIsOverThoughItCameWhole) {
    RequestClock clock;
    server::ServerOptions options{.limits = {.requestSeconds = 60, .graceSeconds = 5, .httpThreads = 1},
                                  .embedded = true};
    options.requestClock = clock.Reader();
    Start(options);
    const std::string login = R"({"deviceId":"0000000000000000000000000000000000000005","create":true})";
    const std::int64_t whole = 60'000;
    int round = 0;
    for (const auto& [waited, served] : {std::pair{whole - 1, true}, {whole, false}}) {
        ++round;
        const int before = clock.Accepted();
        auto holder = std::make_unique<RawConnection>(server->Port(), fmt::format("127.5.11.{}", round));
        ASSERT_TRUE(holder->Send("POST /v1/account/info HTTP/1.1\r\n"));
        ASSERT_TRUE(clock.AwaitAccepted(before + 1));
        RawConnection player(server->Port(), fmt::format("127.5.12.{}", round));
        ASSERT_TRUE(player.Send(Announcing(routes::DeviceLogin, login.size()) + login));
        ASSERT_TRUE(clock.AwaitAccepted(before + 2));
        clock.ahead += waited;
        holder.reset();
        const std::string answer = player.Read(60s);
        EXPECT_TRUE(player.Closed()) << waited;
        EXPECT_EQ(answer.starts_with("HTTP/1.1 200 "), served) << waited << ": " << answer.substr(0, 40);
    }
}

// A connection that has sent nothing gives up its thread once it has been idle for its time, and only to one that
// waits for a thread; before that, with nobody waiting, or once it has begun its request, it is served when it speaks.
TEST_F(RequestLimitsTest, AConnectionThatSendsNothingGivesWayAtItsIdleTimeAndOnlyToOneThatWaits) {
    RequestClock clock;
    server::ServerOptions options{
        .limits = {.requestSeconds = 3600, .graceSeconds = 3600, .httpThreads = 1, .idleSeconds = 5}, .embedded = true};
    options.requestClock = clock.Reader();
    Start(options);
    const std::int64_t idle = 5'000;
    const struct {
        std::int64_t at;
        bool othersWait;
        bool begun;
        bool givesWay;
    } cases[] = {{idle - 1, true, false, false},
                 {idle + 60'000, false, false, false},
                 {idle, true, true, false},
                 {idle, true, false, true}};
    int round = 0;
    for (const auto& [at, othersWait, begun, givesWay] : cases) {
        ++round;
        const int before = clock.Accepted();
        RawConnection holder(server->Port(), fmt::format("127.5.21.{}", round));
        // On loopback the bytes are there before the server looks for them.
        if (begun) {
            ASSERT_TRUE(holder.Send("GET /health HTTP/1.1\r\n"));
        }
        ASSERT_TRUE(clock.AwaitAccepted(before + 1));
        std::optional<RawConnection> player;
        if (othersWait) {
            player.emplace(server->Port(), fmt::format("127.5.22.{}", round));
            ASSERT_TRUE(player->Send(Health));
            ASSERT_TRUE(clock.AwaitAccepted(before + 2));
        }
        clock.ahead += at;
        if (givesWay) {
            EXPECT_EQ(player->Status(60s), 200) << at;
            EXPECT_EQ(holder.Read(60s), "") << at;
            EXPECT_TRUE(holder.Closed()) << at;
            continue;
        }
        // Whether it gives way is asked each time it finds nothing to read, after two reads of the time: a silent
        // connection asks at every look, reading the time a third time for it, and one that has begun asks once its
        // next bytes are read, the time read once for those.
        const int reads = clock.ReadByWorkers();
        if (begun) {
            ASSERT_TRUE(holder.Send("Host: x\r\n"));
        }
        ASSERT_TRUE(support::WaitUntil([&] { return clock.ReadByWorkers() >= reads + (begun ? 3 : 4); })) << at;
        ASSERT_TRUE(holder.Send(begun ? "\r\n" : Health));
        EXPECT_EQ(holder.Status(60s), 200) << at;
        if (player) {
            EXPECT_EQ(player->Status(60s), 200) << at;
        }
    }
}

// Pieces that keep far above the least rate earn more than the whole time, which still holds: a request whose last
// piece comes a second before its end is read and served, and one whose piece comes at its end is refused as
// incomplete.
TEST_F(RequestLimitsTest, ARequestHasItsFixedTimeHoweverFastItsBytesCome) {
    RequestClock clock;
    server::ServerOptions options{.limits = {.requestSeconds = 30, .graceSeconds = 1, .leastBytesPerSecond = 1024},
                                  .embedded = true};
    options.requestClock = clock.Reader();
    Start(options);
    const std::string save = R"({"key":"PlayerData","value":"x"})";
    const struct {
        const char* what;
        std::string head;
        std::string piece;
        std::string end;
    } cases[] = {
        {"a chunked save", Head(routes::WriteUserData, "Transfer-Encoding: chunked\r\n"), Chunk(2000),
         Chunk(save.size()).replace(Chunk(save.size()).find("\r\n") + 2, save.size(), save) + "0\r\n\r\n"},
        {"a long save", Announcing(routes::WriteUserData, 32 * 2000 + save.size()), std::string(2000, ' '), save},
        {"a long head", "POST /v1/account/info HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n",
         std::string("X: ") + std::string(100, 'y') + "\r\n", "\r\n{}"},
    };
    const std::int64_t whole = 30'000;
    int address = 0;
    for (const auto& [what, head, piece, end] : cases) {
        for (const auto& [at, answered] : {std::pair{whole - 1000, true}, {whole, false}}) {
            const int before = clock.Accepted();
            RawConnection connection(server->Port(), fmt::format("127.5.1.{}", ++address));
            ASSERT_TRUE(connection.Send(head)) << what;
            ASSERT_TRUE(clock.AwaitAccepted(before + 1)) << what;
            // Well over the whole time's worth at the least rate.
            for (int i = 0; i < 32; ++i) ASSERT_TRUE(connection.Send(piece)) << what;
            clock.ahead += at;
            connection.Send(end);
            const std::string answer = connection.Read(60s);
            EXPECT_TRUE(connection.Closed()) << what << ' ' << at;
            const bool served = answer.starts_with("HTTP/1.1 ") && !answer.starts_with("HTTP/1.1 400 ");
            EXPECT_EQ(served, answered) << what << ' ' << at << ": " << answer.substr(0, 200);
        }
    }
}

// The system takes megabytes of an answer for a caller that never reads, as much as the largest answer or more, so
// what the caller gets says nothing of the server; what does is that its one thread is free for the next caller long
// before the whole time, by the rate of what the caller took rather than of what the system took.
TEST_F(RequestLimitsTest, ACallerThatDoesNotReadItsAnswerIsDroppedOnceTheGraceIsOver) {
    Start({.limits = {.requestSeconds = 3600, .graceSeconds = 5, .leastBytesPerSecond = 8 * Kilobyte, .httpThreads = 1},
           .embedded = true});
    // A device account that holds all the data it may, which its every login answers with.
    const std::string device = R"({"deviceId":"0000000000000000000000000000000000000003","create":true})";
    const auto login = httplib::Client(url).Post(routes::DeviceLogin, device, "application/json");
    ASSERT_TRUE(login);
    const std::string id = engine::Json::Parse(login->body)["playerId"].AsString();
    for (const char* key : {"a", "b", "c"}) {
        server->GetRecords().database.Run("INSERT INTO user_data VALUES(?, ?, ?)",
                                          {id, key, std::string(1000 * Kilobyte, 'x')});
    }

    RawConnection reader(server->Port(), "127.5.9.1", 4 * Kilobyte);
    ASSERT_TRUE(reader.Send(Announcing(routes::DeviceLogin, device.size()) + device));
    // The player waits for the thread that the reader holds, which it has once the grace is over, or after an hour
    // should the server wait for the reader.
    httplib::Client player(url);
    player.set_interface("127.5.9.2");
    player.set_read_timeout(120s);
    const auto served =
        player.Post(routes::DeviceLogin, R"({"deviceId":"0000000000000000000000000000000000000004","create":true})",
                    "application/json");
    ASSERT_TRUE(served) << "the reader kept the thread";
    EXPECT_EQ(served->status, 200);
    // What the system took of the answer still comes, and then its end.
    reader.Read(120s);
    EXPECT_TRUE(reader.Closed());
}

TEST_F(RequestLimitsTest, ABodyPastItsRoutesLimitIsRefusedBeforeItIsRead) {
    Start({.embedded = true});
    const auto save = static_cast<std::size_t>(Defaults.saveBodyBytes),
               other = static_cast<std::size_t>(Defaults.bodyBytes);
    const struct {
        const char* route;
        std::size_t length;
        int status;
    } cases[] = {
        {routes::DeviceLogin, other + 1, 413},
        {routes::EmailLogin, 16 * Megabyte, 413},
        {routes::SignInAnonymously, other + 1, 413},
        {routes::WriteUserData, save + 1, 413},
        {routes::WriteFile, save + 1, 413},
        {"/v1/account/nothing", 16 * Megabyte, 404},
        // Within the limit, the server waits for the body.
        {routes::DeviceLogin, other, 0},
        {routes::WriteUserData, save, 0},
        {routes::WriteFile, save, 0},
    };
    for (const auto& [route, length, status] : cases) {
        RawConnection connection(server->Port(), "127.5.2.1");
        ASSERT_TRUE(connection.Send(Announcing(route, length)));
        EXPECT_EQ(connection.Status(status ? 2s : 300ms), status) << route << ' ' << length;
    }
}

// A value that no save's body could carry back is left out of the login, so that the game never plays what it could
// never save online again; what the operator sets is the bound, on either side of it.
TEST_F(RequestLimitsTest, ALoginLeavesOutWhatNoSaveCouldWriteBack) {
    server::ServerOptions options;
    options.limits.saveBodyBytes = 64 * Kilobyte;
    StartWith(options);
    Device device(url);
    const std::string id = device.LogIn(true)->playerId;
    const std::size_t most = 64 * Kilobyte;
    for (const auto& [key, size] : {std::pair{"PlayerData", most + 1}, {"kept", most}}) {
        server->GetRecords().database.Run("INSERT INTO user_data VALUES(?, ?, ?)", {id, key, std::string(size, 'o')});
    }
    const auto login = device.LogIn(false);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->oversizedData, (std::map<std::string, std::int64_t>{{"PlayerData", most + 1}}));
    EXPECT_EQ(login->userData.at("kept").size(), most);
    EXPECT_FALSE(login->userData.contains("PlayerData"));
    EXPECT_EQ(CodeOf(device.Save(std::string(most + 1, 'o'))), ErrorCode::TooLarge) << "never taken back";
}

TEST_F(RequestLimitsTest, AChunkedBodyIsRefusedAsSoonAsItPassesItsRoutesLimit) {
    Start({.embedded = true});
    for (const auto& [route, limit] :
         {std::pair(routes::DeviceLogin, Defaults.bodyBytes), std::pair(routes::WriteFile, Defaults.saveBodyBytes)}) {
        RawConnection connection(server->Port(), "127.5.3.1");
        ASSERT_TRUE(connection.Send(Head(route, "Transfer-Encoding: chunked\r\n")));
        std::size_t sent = 0;
        while (sent < 2 * static_cast<std::size_t>(limit) && connection.Send(Chunk(4 * Kilobyte))) sent += 4 * Kilobyte;
        EXPECT_EQ(connection.Status(2s), 413) << route;
    }
}

TEST_F(RequestLimitsTest, ARequestWhoseLengthIsUnclearIsRefused) {
    Start({.embedded = true});
    const std::string body = R"({"deviceId":"0000000000000000000000000000000000000001","create":true})";
    const struct {
        const char* what;
        std::string headers;
        std::string body;
        int status;
    } cases[] = {
        {"a length and chunks", fmt::format("Content-Length: {}\r\nTransfer-Encoding: chunked\r\n", body.size()),
         Chunk(body.size()) + "0\r\n\r\n", 400},
        {"chunks and a length", fmt::format("Transfer-Encoding: chunked\r\nContent-Length: {}\r\n", body.size()), body,
         400},
        {"two lengths", fmt::format("Content-Length: {0}\r\nContent-Length: {0}\r\n", body.size()), body, 400},
        {"a length that is no number", "Content-Length: 0x10\r\n", body, 400},
        {"another coding", "Transfer-Encoding: gzip, chunked\r\n", body, 400},
        {"a length", fmt::format("Content-Length: {}\r\n", body.size()), body, 200},
        {"chunks", "Transfer-Encoding: Chunked\r\n", fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body), 200},
    };
    for (const auto& [what, headers, content, status] : cases) {
        RawConnection connection(server->Port(), "127.5.4.1");
        ASSERT_TRUE(connection.Send(Head(routes::DeviceLogin, headers) + content)) << what;
        EXPECT_EQ(connection.Status(2s), status) << what;
    }
}

/// A head of exactly `size` bytes that asks for the health check, in headers short enough for the library.
std::string HealthHeadOf(std::size_t size) {
    std::string head = "GET /health HTTP/1.1\r\n";
    std::size_t left = size - head.size() - 2;
    for (int i = 0; left > 4000 + 16; ++i) {
        const std::string header = fmt::format("X-{:04}: ", i);
        head += header + std::string(4000 - header.size() - 2, 'p') + "\r\n";
        left -= 4000;
    }
    return head + "Host: " + std::string(left - 8, 't') + "\r\n\r\n";
}

TEST_F(RequestLimitsTest, ARequestThatCannotBeReadIsRefusedSayingWhy) {
    Start({.embedded = true});
    const auto headBytes = static_cast<std::size_t>(Defaults.headBytes);
    const struct {
        const char* what;
        std::string request;
        int status;
        ErrorCode code;
    } cases[] = {
        {"a first line of 40 KB",
         fmt::format("GET /{} HTTP/1.1\r\nHost: test\r\n\r\n", std::string(40 * Kilobyte, 'a')), 414,
         ErrorCode::TooLarge},
        {"a header of 40 KB", fmt::format("GET /health HTTP/1.1\r\nX: {}\r\n\r\n", std::string(40 * Kilobyte, 'a')),
         400, ErrorCode::TooLarge},
        {"a head a byte past its limit", HealthHeadOf(headBytes + 1), 400, ErrorCode::TooLarge},
        {"bare line feeds", "GET /health HTTP/1.1\nHost: test\n\n", 400, ErrorCode::InvalidParams},
        {"HTTP/2.0", "GET /health HTTP/2.0\r\nHost: test\r\n\r\n", 400, ErrorCode::InvalidParams},
        {"HTTP/0.9", "GET /health\r\n\r\n", 400, ErrorCode::InvalidParams},
        {"no such operation", "POST /v1/account/nothing HTTP/1.1\r\nHost: test\r\n\r\n", 404,
         ErrorCode::UnknownFunction},
    };
    for (const auto& [what, request, status, code] : cases) {
        RawConnection connection(server->Port(), "127.5.10.1");
        ASSERT_TRUE(connection.Send(request)) << what;
        const std::string answer = connection.Read(10s);
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {} ", status))) << what << ": " << answer.substr(0, 40);
        const std::size_t bodyAt = answer.find("\r\n\r\n");
        ASSERT_NE(bodyAt, std::string::npos) << what;
        const platform::ServiceError error =
            platform::ErrorFromJson(status, engine::Json::Parse(answer.substr(bodyAt + 4)));
        EXPECT_EQ(error.code, code) << what;
        EXPECT_FALSE(error.message.empty()) << what;
    }
    // A head of just the limit is read.
    RawConnection connection(server->Port(), "127.5.10.2");
    ASSERT_EQ(HealthHeadOf(headBytes).size(), headBytes);
    ASSERT_TRUE(connection.Send(HealthHeadOf(headBytes)));
    EXPECT_EQ(connection.Status(10s), 200);
}

TEST_F(RequestLimitsTest, TheHealthCheckAnswersHeadAsGetWithoutItsBody) {
    Start({.embedded = true});
    for (const char* method : {"GET", "HEAD"}) {
        RawConnection connection(server->Port(), "127.5.5.1");
        ASSERT_TRUE(connection.Send(fmt::format("{} /health HTTP/1.1\r\nHost: test\r\n\r\n", method)));
        const std::string answer = connection.Read(2s);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << method << ": " << answer;
        const std::string body = answer.substr(answer.find("\r\n\r\n") + 4);
        EXPECT_EQ(body, method == std::string("GET") ? R"({"status":"ok"})" : "") << method;
    }
}

TEST_F(RequestLimitsTest, RefusedBodiesFromManyAddressesLeaveTheirMemoryBehind) {
    Start({});
    const std::size_t before = ResidentBytes();
    constexpr int AtOnce = 32;
    // Announced too large, and refused before they are read.
    {
        std::vector<std::unique_ptr<RawConnection>> large;
        for (int i = 0; i < AtOnce; ++i) {
            large.push_back(std::make_unique<RawConnection>(server->Port(), fmt::format("127.5.6.{}", i + 1)));
            ASSERT_TRUE(large.back()->Send(Announcing(routes::WriteUserData, 16 * Megabyte)));
        }
        for (auto& connection : large) EXPECT_EQ(connection->Status(5s), 413);
        if (MemoryIsTheServers) {
            EXPECT_LT(ResidentBytes(), before + 32 * Megabyte);
        }
    }
    // Chunked, and refused once they pass the limit, all at once.
    std::vector<std::jthread> uploads;
    std::atomic<int> refused = 0;
    for (int i = 0; i < AtOnce; ++i) {
        uploads.emplace_back([&, i] {
            RawConnection connection(server->Port(), fmt::format("127.5.7.{}", i + 1));
            connection.Send(Head(routes::WriteUserData, "Transfer-Encoding: chunked\r\n"));
            const std::string chunk = Chunk(64 * Kilobyte);
            for (std::size_t sent = 0; sent < 8 * Megabyte && connection.Send(chunk);) sent += 64 * Kilobyte;
            refused += connection.Status(10s) == 413;
        });
    }
    uploads.clear();
    EXPECT_EQ(refused, AtOnce);
    // The server has handed back what they took.
    std::this_thread::sleep_for(200ms);
    if (MemoryIsTheServers) {
        EXPECT_LT(ResidentBytes(), before + 64 * Megabyte);
    }
}

TEST_F(RequestLimitsTest, SavesWithoutASessionTakeNoMemoryForTheirBodies) {
    Start({});
    const std::size_t before = ResidentBytes();
    constexpr int AtOnce = 32;
    // Each as large as a save may be, with a token that opens nothing, at both routes that take saves.
    const std::string value(static_cast<std::size_t>(Defaults.saveBodyBytes) - 64 * Kilobyte, 'x');
    const std::string body = fmt::format(R"({{"key":"PlayerData","value":"{}","content":"{}"}})", value, "");
    std::atomic<std::size_t> peak = 0;
    std::atomic<bool> flooding = true;
    std::jthread sampler([&] {
        while (flooding) {
            peak = std::max(peak.load(), ResidentBytes());
            std::this_thread::sleep_for(5ms);
        }
    });
    std::atomic<int> notLoggedIn = 0;
    {
        std::vector<std::jthread> uploads;
        for (int i = 0; i < AtOnce; ++i) {
            uploads.emplace_back([&, i] {
                RawConnection connection(server->Port(), fmt::format("127.5.8.{}", i + 1));
                const char* route = i % 2 ? routes::WriteUserData : routes::WriteFile;
                connection.Send(Head(
                    route, fmt::format("Authorization: Bearer nobody{}\r\nContent-Length: {}\r\n", i, body.size())));
                // Refused from its head alone, or else the body goes in full. A slow build may take a while to answer.
                int status = connection.Status(3s);
                if (status == 0 && connection.Send(body)) status = connection.Status(10s);
                notLoggedIn += status == 401;
            });
        }
    }
    flooding = false;
    sampler.join();
    EXPECT_EQ(notLoggedIn, AtOnce);
    if (!MemoryIsTheServers) return;
    EXPECT_LT(peak, before + 64 * Megabyte) << "of " << before / Megabyte << " MB before";
    EXPECT_LT(ResidentBytes(), before + 32 * Megabyte);
}

}  // namespace
}  // namespace server_tests
