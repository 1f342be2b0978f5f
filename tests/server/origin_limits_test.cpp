#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/files.h"
#include "server/caller.h"
#include "server/client_address.h"
#include "server/open_connections.h"
#include "server/raw_connection.h"
#include "server/server_fixture.h"
#include "support/wait.h"

namespace server_tests {
namespace {

constexpr char Owner[] = "ann@example.com";
constexpr char Secret[] = "correct horse";
constexpr int Refused = 400;
constexpr int TooMany = 429;

using namespace std::chrono_literals;
constexpr char Health[] = "GET /health HTTP/1.1\r\nHost: x\r\n\r\n";

std::string DeviceId(int n) {
    return fmt::format("{:040}", n);
}

/// The server on loopback with a clock that the test moves, and clients on addresses of their own.
class OriginTest : public RestartableServerTest {
protected:
    OriginTest() {
        Start();
        EXPECT_EQ(Caller(url, "127.0.0.1").Register(Owner, Secret), 200);
        now += 60;
    }

    void Start(std::vector<std::string> trustedProxies = {}) {
        StartWith({.trustedProxies = std::move(trustedProxies), .embedded = true});
    }
};

TEST_F(OriginTest, AGuesserSlowsOnlyThemselvesAndNeverForLong) {
    Caller attacker(url, "127.0.0.2"), owner(url, "127.0.0.3");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(attacker.LogIn(Owner, "guess " + std::to_string(i)), Refused);
    EXPECT_EQ(attacker.LogIn(Owner, Secret), TooMany);
    EXPECT_EQ(attacker.message, "Too many failed attempts. Please try again in 4 seconds.");
    EXPECT_EQ(owner.LogIn(Owner, Secret), 200);

    // One wrong guess each time the wait runs out never keeps the owner out, and the wait stops growing.
    for (int round = 0; round < 12; ++round) {
        now += 300;
        EXPECT_EQ(attacker.LogIn(Owner, "guess"), Refused) << round;
        EXPECT_EQ(attacker.LogIn(Owner, "again"), TooMany) << round;
        EXPECT_EQ(owner.LogIn(Owner, Secret), 200) << round;
    }
    EXPECT_EQ(attacker.message, "Too many failed attempts. Please try again in 5 minutes.");

    // The right password from that origin, once the wait is over, clears its count for the address.
    now += 300;
    EXPECT_EQ(attacker.LogIn(Owner, Secret), 200);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(attacker.LogIn(Owner, "guess"), Refused);
}

TEST_F(OriginTest, AnOriginIsSlowedByItsFailuresAtAnyAccountButNotByItsSuccesses) {
    Caller attacker(url, "127.0.0.2"), player(url, "127.0.0.3");
    ASSERT_EQ(attacker.Register("mallory@example.com", Secret), 200);
    for (int i = 0; i < 29; ++i) {
        EXPECT_EQ(attacker.LogIn(fmt::format("victim{}@example.com", i), "guess"), Refused) << i;
    }
    // Logging into an account of its own, however often, neither counts nor pays for the guesses.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(attacker.LogIn("mallory@example.com", Secret), 200) << i;
    EXPECT_EQ(attacker.LogIn("victim@example.com", "guess"), Refused);
    EXPECT_EQ(attacker.LogIn("mallory@example.com", Secret), TooMany);

    for (int i = 0; i < 31; ++i) ASSERT_EQ(player.LogIn(Owner, Secret), 200) << i;
    now += 4;
    EXPECT_EQ(attacker.LogIn("mallory@example.com", Secret), 200);
}

TEST_F(OriginTest, OnlyATrustedProxyNamesTheClient) {
    const httplib::Headers forgedOwner{{"X-Forwarded-For", "127.0.0.3"}};
    Caller attacker(url, "127.0.0.2");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(attacker.LogIn(Owner, "guess", forgedOwner), Refused);
    EXPECT_EQ(attacker.LogIn(Owner, Secret, {{"X-Forwarded-For", "127.0.0.4"}}), TooMany);
    EXPECT_EQ(Caller(url, "127.0.0.3").LogIn(Owner, Secret), 200);

    Start({"127.0.0.9"});
    Caller proxy(url, "127.0.0.9");
    const httplib::Headers fromAttacker{{"X-Forwarded-For", "127.0.0.3, 127.0.0.2"}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(proxy.LogIn(Owner, "guess", fromAttacker), Refused);
    EXPECT_EQ(proxy.LogIn(Owner, Secret, fromAttacker), TooMany);
    EXPECT_EQ(proxy.LogIn(Owner, Secret, {{"X-Forwarded-For", "127.0.0.3"}}), 200);

    // A proxy that names the client's port as well still tells its clients apart.
    Start({"127.0.0.9"});
    Caller portNaming(url, "127.0.0.9");
    const httplib::Headers attackerWithPort{{"X-Forwarded-For", "127.0.0.2:5555"}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(portNaming.LogIn(Owner, "guess", attackerWithPort), Refused);
    EXPECT_EQ(portNaming.LogIn(Owner, Secret, {{"X-Forwarded-For", "127.0.0.2:6666"}}), TooMany);
    EXPECT_EQ(portNaming.LogIn(Owner, Secret, {{"X-Forwarded-For", "[::ffff:127.0.0.3]:443"}}), 200);
    EXPECT_EQ(portNaming.LogIn(Owner, Secret, {{"X-Forwarded-For", "127.0.0.4:443"}}), 200);
    // A stray comma at the end leaves the client named, rather than counting it as the proxy.
    EXPECT_EQ(portNaming.LogIn(Owner, Secret, {{"X-Forwarded-For", "127.0.0.2,"}}), TooMany);
    EXPECT_EQ(portNaming.LogIn(Owner, Secret, {{"X-Forwarded-For", "127.0.0.3 , "}}), 200);
}

TEST_F(OriginTest, AnAddressAndANetworkHoldOnlyTheirShareOfConnections) {
    // Connections that send nothing, or that would take all day, are held as long as nobody waits for a thread.
    StartWith({.trustedProxies = {"127.30.0.9"},
               .limits = {.requestSeconds = 3600,
                          .graceSeconds = 3600,
                          .connectionsPerAddress = 2,
                          .connectionsPerNetwork = 3},
               .embedded = false});
    const int port = server->Port();
    // The server takes connections up in the order they came, so each is counted before the next.
    const auto turnedAway = [&](const std::string& from) {
        RawConnection connection(port, from);
        const std::string answer = connection.Read(30s);
        return answer.starts_with("HTTP/1.1 429 ") && answer.find(R"("name":"RateLimited")") != std::string::npos &&
               connection.Closed();
    };
    const auto served = [&](RawConnection& connection) {
        return connection.Send(Health) && connection.Status(30s) == 200;
    };
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 2; ++i) held.push_back(std::make_unique<RawConnection>(port, "127.30.0.1"));
    EXPECT_TRUE(turnedAway("127.30.0.1")) << "the address holds its share";
    held.push_back(std::make_unique<RawConnection>(port, "127.30.0.2"));
    EXPECT_TRUE(turnedAway("127.30.0.3")) << "the network holds its share";
    // A trusted proxy speaks for many, and the next /24 network has its own share.
    std::vector<std::unique_ptr<RawConnection>> proxied;
    for (int i = 0; i < 4; ++i) proxied.push_back(std::make_unique<RawConnection>(port, "127.30.0.9"));
    RawConnection elsewhere(port, "127.30.1.1");
    EXPECT_TRUE(served(elsewhere));
    for (auto& connection : proxied) EXPECT_TRUE(served(*connection));
    // Each connection held within the share is served when it speaks, and its end makes room for another.
    EXPECT_TRUE(served(*held.back()));
    held.pop_back();
    EXPECT_TRUE(support::WaitUntil([&] {
        RawConnection again(port, "127.30.0.3");
        return served(again);
    }));
    for (auto& connection : held) EXPECT_TRUE(served(*connection));
}

// Connections open and close from many threads at once, on addresses of a few networks; none takes an address or a
// network past its share, and every one that closes gives its place back.
TEST(OpenConnections, EachShareHoldsFromManyThreadsAtOnce) {
    constexpr std::size_t PerAddress = 2, PerNetwork = 3;
    constexpr int Threads = 8, Networks = 16, Rounds = 20'000;
    server::OpenConnections connections(PerAddress, PerNetwork);
    // Counted between a connection's opening and its closing, so never more than the shares hold.
    std::array<std::atomic<std::size_t>, Networks * 4> byAddress{};
    std::array<std::atomic<std::size_t>, Networks> byNetwork{};
    std::atomic<bool> past = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < Rounds; ++i) {
                const int network = (i + t) % Networks, host = t % 4;
                const auto address = static_cast<std::uint32_t>(0x7f000000 | network << 8 | host);
                if (!connections.Open(address)) continue;
                past = past || ++byAddress[network * 4 + host] > PerAddress || ++byNetwork[network] > PerNetwork;
                --byAddress[network * 4 + host];
                --byNetwork[network];
                connections.Close(address);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_FALSE(past);
    // All given back: each network takes its share again, and no more.
    for (int network = 0; network < Networks; ++network) {
        const auto at = [&](int host) { return static_cast<std::uint32_t>(0x7f000000 | network << 8 | host); };
        EXPECT_TRUE(connections.Open(at(0)) && connections.Open(at(0))) << network;
        EXPECT_FALSE(connections.Open(at(0))) << network;
        EXPECT_TRUE(connections.Open(at(1))) << network;
        EXPECT_FALSE(connections.Open(at(2))) << network;
    }
}

TEST_F(OriginTest, AConnectionThatSendsNothingGivesItsThreadToOneThatWaits) {
    // Two threads, each taken by a connection that sends nothing and would otherwise be let wait all day.
    StartWith({.limits = {.requestSeconds = 3600, .graceSeconds = 3600, .httpThreads = 2}, .embedded = false});
    const int port = server->Port();
    RawConnection first(port, "127.32.0.1"), second(port, "127.33.0.1"), player(port, "127.34.0.1");
    ASSERT_TRUE(player.Send(Health));
    EXPECT_EQ(player.Status(60s), 200);
}

TEST(ClientAddresses, TheRightmostUntrustedHopIsTheOrigin) {
    const server::ClientAddresses addresses({"10.0.0.1", "10.0.0.2", "::1"});
    const struct {
        const char* peer;
        const char* forwardedFor;
        const char* origin;
    } cases[] = {
        {"203.0.113.7", "198.51.100.1", "203.0.113.7"},
        {"10.0.0.1", "", "10.0.0.1"},
        {"10.0.0.1", "198.51.100.1", "198.51.100.1"},
        {"10.0.0.1", "192.0.2.66, 198.51.100.1", "198.51.100.1"},
        {"10.0.0.1", "192.0.2.66,198.51.100.1,10.0.0.2", "198.51.100.1"},
        {"10.0.0.1", "10.0.0.2", "10.0.0.2"},
        {"10.0.0.1", "198.51.100.1, not an address", "10.0.0.1"},
        {"10.0.0.1", "198.51.100.1,", "198.51.100.1"},
        {"10.0.0.1", "192.0.2.66, 198.51.100.1, ,10.0.0.2 ,", "198.51.100.1"},
        {"10.0.0.1", ", ,", "10.0.0.1"},
        {"10.0.0.1", "::ffff:198.51.100.1", "198.51.100.1"},
        {"::1", "2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:3:4:5:6", "", "2001:db8:1:2::/64"},
        {"10.0.0.1", "198.51.100.1:1234", "198.51.100.1"},
        {"10.0.0.1", "192.0.2.66, 198.51.100.1:1234, 10.0.0.2:80", "198.51.100.1"},
        {"10.0.0.1", "[2001:db8:1:2::1]:443", "2001:db8:1:2::/64"},
        {"10.0.0.1", "[2001:db8:1:2::1]", "2001:db8:1:2::/64"},
        {"10.0.0.1", "[::1]:443, [::ffff:198.51.100.1]:443", "198.51.100.1"},
        {"10.0.0.1", "198.51.100.1:", "10.0.0.1"},
        {"10.0.0.1", "198.51.100.1:123456", "10.0.0.1"},
        {"10.0.0.1", "198.51.100.1:http", "10.0.0.1"},
        {"10.0.0.1", "[198.51.100.1]:443", "10.0.0.1"},
        {"10.0.0.1", "[2001:db8::1]x", "10.0.0.1"},
        {"10.0.0.1", "[2001:db8::1", "10.0.0.1"},
    };
    for (const auto& [peer, forwardedFor, origin] : cases) {
        EXPECT_EQ(addresses.Origin(peer, forwardedFor), origin) << peer << " for " << forwardedFor;
    }
    EXPECT_THROW(server::ClientAddresses({"10.0.0.0/8"}), std::invalid_argument);
}

TEST_F(OriginTest, AnOriginMakesAFewAccountsAMinuteAndOthersAreNotHeldUp) {
    Caller farm(url, "127.0.0.2"), player(url, "127.0.0.3");
    for (int i = 0; i < 5; ++i) ASSERT_EQ(farm.LogInDevice(DeviceId(i)), 200) << i;
    EXPECT_EQ(farm.LogInDevice(DeviceId(5)), TooMany);
    EXPECT_EQ(farm.message, "Too many new accounts from your network. Please try again in 60 seconds.");
    EXPECT_EQ(farm.Register("farmed@example.com"), TooMany);
    // A device that has an account still gets in.
    EXPECT_EQ(farm.LogInDevice(DeviceId(0)), 200);

    EXPECT_EQ(player.LogInDevice(DeviceId(100)), 200);
    EXPECT_EQ(player.Register("bob@example.com"), 200);

    now += 30;
    EXPECT_EQ(farm.LogInDevice(DeviceId(5)), TooMany);
    now += 30;
    EXPECT_EQ(farm.Register("farmed@example.com"), 200);

    // Players of the sign-in service are limited alike, on their own count.
    const auto anonymous = [](Caller& caller) {
        return caller.Post(platform::routes::SignInAnonymously, engine::Json::Object({{"token", ""}}));
    };
    for (int i = 0; i < 5; ++i) ASSERT_EQ(anonymous(farm), 200) << i;
    EXPECT_EQ(anonymous(farm), TooMany);
    EXPECT_EQ(anonymous(player), 200);
}

TEST_F(OriginTest, RecoveryRequestsFromOneOriginNeitherStopTheOwnersNorMailEveryone) {
    Caller attacker(url, "127.0.0.2"), owner(url, "127.0.0.3");
    const auto recover = [](Caller& caller, const std::string& email) {
        return caller.Post(platform::routes::Recover, engine::Json::Object({{"email", email}, {"titleId", "title"}}));
    };
    const auto mails = [&] {
        const std::string outbox = engine::ReadFile(folder.Path() + "/outbox.tsv").value_or("");
        return std::ranges::count(outbox, '\n');
    };
    for (int i = 0; i < 3; ++i) ASSERT_EQ(recover(attacker, Owner), 200) << i;
    EXPECT_EQ(recover(attacker, Owner), TooMany);
    EXPECT_EQ(attacker.message, "Too many recovery requests. Please try again in 4 seconds.");
    // An address without an account is refused alike, so refusals tell nothing of which addresses have one.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(recover(attacker, "nobody@example.com"), 200) << i;
    EXPECT_EQ(recover(attacker, "nobody@example.com"), TooMany);
    EXPECT_EQ(mails(), 3);
    // The owner is answered at once; the address has had the mails of the hour, whose tokens all work.
    EXPECT_EQ(recover(owner, Owner), 200);
    EXPECT_EQ(mails(), 3);

    // However many addresses the origin knows, it has only a few mails sent before it must wait.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(recover(attacker, fmt::format("other{}@example.com", i)), 200) << i;
    EXPECT_EQ(recover(attacker, "yet-another@example.com"), TooMany);
    EXPECT_EQ(recover(owner, "yet-another@example.com"), 200);

    // An IPv6 subscriber counts as one network, as it does for logins, however many /64 networks it spreads over.
    Start({"127.0.0.9"});
    Caller proxy(url, "127.0.0.9");
    const auto from = [&](const std::string& client, const std::string& email) {
        return proxy.Post(platform::routes::Recover, engine::Json::Object({{"email", email}, {"titleId", "title"}}),
                          {{"X-Forwarded-For", client}});
    };
    for (int i = 0; i < 10; ++i) {
        const std::string client = fmt::format("2001:db8:0:1{:02x}::1", i);
        ASSERT_EQ(from(client, fmt::format("v6-{}@example.com", i)), 200) << client;
    }
    EXPECT_EQ(from("2001:db8:0:1ff::1", "v6-last@example.com"), TooMany);
    EXPECT_EQ(from("2001:db8:0:200::1", "v6-last@example.com"), 200);
}

}  // namespace
}  // namespace server_tests
