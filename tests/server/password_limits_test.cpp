#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/files.h"
#include "server/caller.h"
#include "server/client_address.h"
#include "server/held_passwords.h"
#include "server/records.h"
#include "server/server_fixture.h"
#include "server/worker_share.h"
#include "support/wait.h"

namespace server_tests {
namespace {

namespace routes = platform::routes;
using engine::Json;

constexpr char Owner[] = "ann@example.com";
constexpr char Secret[] = "correct horse";
constexpr int Refused = 400;
constexpr int InUse = 409;
constexpr int TooMany = 429;
constexpr char TooManyFailures[] = "Too many failed attempts. Please try again in 4 seconds.";

std::string DeviceId(int n) {
    return fmt::format("{:040}", n);
}

/// The server on loopback behind a proxy that the test plays, so that a client may also come from IPv6, with a clock
/// that the test moves. The owner registered from 127.0.0.1.
class PasswordLimitsTest : public RestartableServerTest {
protected:
    PasswordLimitsTest() {
        Start();
        EXPECT_EQ(Caller(url, "127.0.0.1").Register(Owner, Secret), 200);
        now += 60;
    }

    void Start(bool embedded = true, int port = 0, server::Limits limits = {}) {
        StartWith({.port = port, .trustedProxies = {"127.0.0.9"}, .limits = limits, .embedded = embedded});
    }

    /// The session of a new device account.
    std::string Session(Caller& caller, int device) {
        EXPECT_EQ(caller.LogInDevice(DeviceId(device)), 200);
        return caller.answer["session"].AsString();
    }

    static int AddCredentials(Caller& caller, const std::string& session, const std::string& email) {
        return caller.Post(routes::AddCredentials,
                           Json::Object({{"username", "someone"}, {"email", email}, {"password", Secret}}),
                           {{"Authorization", "Bearer " + session}});
    }
};

TEST_F(PasswordLimitsTest, EveryRouteThatHashesAPasswordIsSlowedByItsNetworksFailures) {
    Caller flood(url, "127.0.0.2"), player(url, "127.0.0.3");
    const std::string session = Session(flood, 1);
    // A device account that keeps naming an address in use.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(AddCredentials(flood, session, Owner), InUse) << i;
    EXPECT_EQ(AddCredentials(flood, session, Owner), TooMany);
    EXPECT_EQ(flood.message, TooManyFailures);
    // Its network waits on every such route, and for its logins alike.
    EXPECT_EQ(AddCredentials(flood, session, "fresh@example.com"), TooMany);
    EXPECT_EQ(flood.Register("other@example.com"), TooMany);
    EXPECT_EQ(flood.message, TooManyFailures);
    EXPECT_EQ(flood.LogIn(Owner, Secret), TooMany);

    // Nobody else is held up.
    EXPECT_EQ(AddCredentials(player, Session(player, 2), "bob@example.com"), 200);
    EXPECT_EQ(player.LogIn(Owner, Secret), 200);
    EXPECT_EQ(player.Register("carol@example.com"), 200);

    // Once its wait is over, it may try once more, and then waits twice as long.
    now += 4;
    EXPECT_EQ(AddCredentials(flood, session, "bob@example.com"), InUse);
    EXPECT_EQ(AddCredentials(flood, session, "fresh@example.com"), TooMany);
    EXPECT_EQ(flood.message, "Too many failed attempts. Please try again in 8 seconds.");
    now += 8;
    EXPECT_EQ(AddCredentials(flood, session, "fresh@example.com"), 200);
}

TEST_F(PasswordLimitsTest, AnIPv6SubscriberCountsAsOneNetworkForGuessing) {
    Caller proxy(url, "127.0.0.9");
    const auto from = [](const std::string& client) { return httplib::Headers{{"X-Forwarded-For", client}}; };
    // Each guess from a /64 of its own, at an address of its own, within one /56.
    for (int i = 0; i < 30; ++i) {
        const std::string client = fmt::format("2001:db8:0:1{:02x}::1", i);
        ASSERT_EQ(proxy.LogIn(fmt::format("victim{}@example.com", i), "guess", from(client)), Refused) << client;
    }
    EXPECT_EQ(proxy.LogIn("victim@example.com", "guess", from("2001:db8:0:1ff::1")), TooMany);
    EXPECT_EQ(proxy.LogIn("victim@example.com", "guess", from("2001:db8:0:200::1")), Refused);
    EXPECT_EQ(proxy.LogIn(Owner, Secret, from("2001:db8:1:100::1")), 200);

    const struct {
        const char* origin;
        const char* network;
    } cases[] = {
        {"2001:db8:1:2ab::/64", "2001:db8:1:200::/56"},
        {"2001:db8:1:2::/64", "2001:db8:1::/56"},
        {"198.51.100.1", "198.51.100.1"},
        {"garbage/64", "garbage/64"},
    };
    for (const auto& [origin, network] : cases) EXPECT_EQ(server::SubscriberNetwork(origin), network) << origin;
}

TEST_F(PasswordLimitsTest, GuessesFromManyOriginsMeetACeilingThatTheOwnersNetworkAndDevicePass) {
    // The owner's phone, on a network of its own, logs in and links itself.
    Caller phone(url, "127.0.0.5");
    ASSERT_EQ(phone.LogIn(Owner, Secret), 200);
    const std::string session = phone.answer["session"].AsString();
    ASSERT_EQ(phone.Post(routes::LinkDevice, Json::Object({{"deviceId", DeviceId(5)}}),
                         {{"Authorization", "Bearer " + session}}),
              200);
    ASSERT_EQ(Caller(url, "127.0.0.6").Register("bob@example.com", Secret), 200);

    // Forty origins, each far within its own limits.
    for (int i = 0; i < 40; ++i) {
        Caller guesser(url, fmt::format("127.0.1.{}", i + 1));
        EXPECT_EQ(guesser.LogIn(Owner, "guess"), i < 20 ? Refused : TooMany) << i;
        if (i == 20) {
            EXPECT_EQ(guesser.message,
                      "This account has had too many failed attempts. Please try again in 4 "
                      "seconds, or from a device that has logged in to it before.");
        }
    }
    // A stranger waits, even with the right password and a device of its own.
    const auto withDevice = [](int device) {
        return Json::Object({{"email", Owner}, {"password", Secret}, {"deviceId", DeviceId(device)}});
    };
    Caller stranger(url, "127.0.0.7");
    EXPECT_EQ(stranger.LogIn(Owner, Secret), TooMany);
    EXPECT_EQ(stranger.Post(routes::EmailLogin, withDevice(7)), TooMany);
    // The owner's network and the owner's device get in at once, and so does another account.
    EXPECT_EQ(Caller(url, "127.0.0.1").LogIn(Owner, Secret), 200);
    EXPECT_EQ(Caller(url, "127.0.0.5").LogIn(Owner, Secret), 200);
    EXPECT_EQ(Caller(url, "127.0.0.8").Post(routes::EmailLogin, withDevice(5)), 200);
    EXPECT_EQ(Caller(url, "127.0.0.8").LogIn("bob@example.com", Secret), 200);
    // A network from which the owner's device has logged in is the owner's too.
    Caller travelling(url, "127.0.0.4");
    ASSERT_EQ(travelling.LogInDevice(DeviceId(5)), 200);
    EXPECT_EQ(travelling.LogIn(Owner, Secret), 200);
    // A wrong password from a known device still fails, and is slowed by its own limits only.
    EXPECT_EQ(Caller(url, "127.0.0.1").LogIn(Owner, "guess"), Refused);

    // Past the wait, a stranger may try again.
    now += 4;
    EXPECT_EQ(stranger.LogIn(Owner, Secret), 200);
}

TEST_F(PasswordLimitsTest, TheGamesOwnDeviceGetsInWhileStrangersGuess) {
    Device phone(url);
    ASSERT_TRUE(phone.LogIn(Owner, Secret));
    ASSERT_TRUE(Await([&](auto reply) { phone.backend.LinkDevice(reply); }));
    // The phone moves to a network from which the account has never been logged in to.
    Start(true, server->Port());
    server->GetRecords().database.Run("DELETE FROM known_networks");
    for (int i = 0; i < 21; ++i) Caller(url, fmt::format("127.0.1.{}", i + 1)).LogIn(Owner, "guess");
    EXPECT_EQ(Caller(url, "127.0.0.1").LogIn(Owner, Secret), TooMany);
    const Device::Login login = phone.LogIn(Owner, Secret);
    EXPECT_TRUE(login) << login.Error().message;
}

TEST_F(PasswordLimitsTest, ARecoveryForgetsTheNetworksAndDevicesThatHadLoggedIn) {
    // One who knew the password logs in from a network and a device of their own.
    Caller thief(url, "127.0.0.5");
    ASSERT_EQ(thief.LogIn(Owner, Secret), 200);
    ASSERT_EQ(thief.Post(routes::LinkDevice, Json::Object({{"deviceId", DeviceId(5)}}),
                         {{"Authorization", "Bearer " + thief.answer["session"].AsString()}}),
              200);
    {
        // The owner sets a new password by the operator's command, which opens the records in a process of its own.
        server::Records command(folder.Path(), server::Durability::PowerLoss);
        command.accounts.FinishRecovery(
            command.tokens.Issue(server::TokenKind::Recovery,
                                 *command.database.Text("SELECT id FROM accounts WHERE email = ?", {Owner})),
            "a new secret");
    }
    constexpr char NewSecret[] = "a new secret";
    for (int i = 0; i < 21; ++i) Caller(url, fmt::format("127.0.1.{}", i + 1)).LogIn(Owner, "guess");
    // The thief's network and device are strangers now, and meet the ceiling.
    EXPECT_EQ(thief.LogIn(Owner, NewSecret), TooMany);
    EXPECT_EQ(thief.Post(routes::EmailLogin,
                         Json::Object({{"email", Owner}, {"password", NewSecret}, {"deviceId", DeviceId(5)}})),
              TooMany);
    // A network that logs in with the new password is known from then on.
    now += 4;
    Caller owner(url, "127.0.0.6");
    ASSERT_EQ(owner.LogIn(Owner, NewSecret), 200);
    for (int i = 0; i < 21; ++i) Caller(url, fmt::format("127.0.2.{}", i + 1)).LogIn(Owner, "guess");
    EXPECT_EQ(thief.LogIn(Owner, NewSecret), TooMany);
    EXPECT_EQ(owner.LogIn(Owner, NewSecret), 200);
}

/// Guessers at many addresses, each on addresses of its own that it changes before their own limits would slow it, who
/// keep the strangers' share of hashing full until they are stopped.
class Flood {
public:
    explicit Flood(const std::string& url) {
        for (int t = 0; t < 24; ++t) {
            _threads.emplace_back([this, url, t] {
                for (int round = 1; _flooding; ++round) {
                    Caller guesser(url, fmt::format("127.{}.{}.1", t + 10, round));
                    for (int i = 0; i < 20 && _flooding; ++i) {
                        const int status =
                            guesser.LogIn(fmt::format("victim{}-{}-{}@example.com", t, round, i), "guess");
                        if (status == TooMany && guesser.message == Busy) {
                            ++busy;
                        } else if (status != Refused) {
                            ++other;
                        }
                    }
                }
            });
        }
        // Until the share is full.
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             busy == 0 && std::chrono::steady_clock::now() < until;) {
            std::this_thread::yield();
        }
    }

    ~Flood() { Stop(); }

    void Stop() {
        _flooding = false;
        for (std::thread& thread : _threads) thread.join();
        _threads.clear();
    }

    static constexpr char Busy[] = "The server is busy. Please try again in a moment.";
    std::atomic<int> busy = 0, other = 0;

private:
    std::atomic<bool> _flooding = true;
    std::vector<std::thread> _threads;
};

TEST_F(PasswordLimitsTest, AFloodOfPasswordsTakesOnlyAShareOfTheWorkers) {
    Start(false);
    Caller saver(url, "127.0.0.2"), owner(url, "127.0.0.1");
    const std::string session = Session(saver, 1);
    // The owner logs in from a network that has done so before while the flood goes on, and another player saves.
    ASSERT_EQ(owner.LogIn(Owner, Secret), 200);
    Flood flood(url);
    const std::atomic<int>& busy = flood.busy;
    const std::atomic<int>& other = flood.other;
    EXPECT_GT(busy, 0);
    int saved = 0, loggedIn = 0;
    for (int i = 0; i < 20; ++i) {
        saved += saver.Post(routes::WriteUserData, Json::Object({{"key", "PlayerData"}, {"value", std::to_string(i)}}),
                            {{"Authorization", "Bearer " + session}}) == 200;
        loggedIn += owner.LogIn(Owner, Secret) == 200;
    }
    flood.Stop();
    EXPECT_EQ(saved, 20);
    EXPECT_EQ(loggedIn, 20);
    EXPECT_EQ(other, 0);
}

TEST_F(PasswordLimitsTest, OneWhoLogsInToTheirOwnAccountWithoutEndLeavesTheOwnersTheirShare) {
    Start(false);
    // From as many networks as an account keeps as its own, so that each login is an owner's. Each network may have
    // only one under way in the owners' lane, and they are more than its places.
    constexpr int Networks = server::Limits{}.knownNetworksPerAccount;
    static_assert(Networks > server::Limits{}.ownersHashingAtOnce + server::Limits{}.ownersHashesWaiting);
    ASSERT_EQ(Caller(url, "127.0.1.1").Register("mallory@example.com", Secret), 200);
    for (int n = 2; n <= Networks; ++n)
        ASSERT_EQ(Caller(url, fmt::format("127.0.1.{}", n)).LogIn("mallory@example.com", Secret), 200);
    Caller owner(url, "127.0.0.1");
    ASSERT_EQ(owner.LogIn(Owner, Secret), 200);
    std::atomic<int> logins = 0;
    std::atomic<bool> flooding = true;
    std::vector<std::thread> flood;
    for (int t = 0; t < 16; ++t) {
        flood.emplace_back([&, t] {
            Caller mallory(url, fmt::format("127.0.1.{}", 1 + t % Networks));
            while (flooding) logins += mallory.LogIn("mallory@example.com", Secret) != 0;
        });
    }
    EXPECT_TRUE(support::WaitUntil([&] { return logins >= 100; })) << logins;
    int loggedIn = 0;
    for (int i = 0; i < 20; ++i) loggedIn += owner.LogIn(Owner, Secret) == 200;
    flooding = false;
    for (std::thread& thread : flood) thread.join();
    EXPECT_EQ(loggedIn, 20) << owner.message;
}

TEST_F(PasswordLimitsTest, EachKindHashesAsManyAtOnceAsItsLimitsSay) {
    // Each account's own network is in a block of addresses of its own, so that each has a place of the owners.
    const std::string origins[] = {"127.0.0.1", "127.0.5.2", "127.0.6.2"};
    ASSERT_EQ(Caller(url, origins[1]).Register("bob@example.com", Secret), 200);
    ASSERT_EQ(Caller(url, origins[2]).Register("cy@example.com", Secret), 200);
    // A place for strangers and none to wait in: while one stranger hashes, the next finds none; owners, who may take
    // the strangers' place as well as their own, find none when two of them hash.
    const char* const emails[] = {Owner, "bob@example.com", "cy@example.com"};
    const struct {
        const char* what;
        server::Limits limits;
        int callers;
        std::function<int(Caller&, int)> logIn;
        int heldAnswer;
    } kinds[] = {
        {"strangers",
         {.hashingAtOnce = 1, .hashesWaiting = 0},
         2,
         [](Caller& caller, int i) { return caller.LogIn(fmt::format("nobody{}@example.com", i), "guess"); },
         Refused},
        {"owners",
         {.hashingAtOnce = 1, .hashesWaiting = 0, .ownersHashingAtOnce = 1, .ownersHashesWaiting = 0},
         3,
         [&](Caller& caller, int i) { return caller.LogIn(emails[i], Secret); },
         200},
    };
    for (const auto& [what, limits, callers, logIn, heldAnswer] : kinds) {
        Start(false, 0, limits);
        HeldPasswords hashes(server::PasswordStep::Hashing);
        server->GetRecords().accounts.HoldAt(hashes.Seam());
        std::vector<std::future<int>> held;
        for (int t = 0; t + 1 < callers; ++t) {
            hashes.Hold(origins[t]);
            held.push_back(std::async(std::launch::async, [&, t] {
                Caller caller(url, origins[t]);
                return logIn(caller, t);
            }));
            ASSERT_TRUE(hashes.Reached(origins[t])) << what << ' ' << t;
        }
        Caller last(url, origins[callers - 1]);
        EXPECT_EQ(logIn(last, callers - 1), TooMany) << what;
        hashes.LetGoAll();
        for (auto& answer : held) EXPECT_EQ(answer.get(), heldAnswer) << what;
        EXPECT_EQ(logIn(last, callers - 1), heldAnswer) << what << ", once a place is free";
    }
}

TEST_F(PasswordLimitsTest, AServerTooBusyToHashIsNobodysFailure) {
    Start(false, 0, {.signUpsPerMinute = 1'000'000});
    Caller joiner(url, "127.0.0.2");
    // A wrong password from its block of addresses makes the joiner one of the rest, who wait among the guesses, where
    // a newcomer would take their turns.
    ASSERT_EQ(Caller(url, "127.0.0.3").LogIn(Owner, "guess"), Refused);
    Flood flood(url);
    // More refusals for want of a worker than the network's free failures, on each route that hashes.
    int registerBusy = 0, addBusy = 0, device = 10;
    for (int i = 0; (registerBusy <= 30 || addBusy <= 30) && i < 2'000; ++i) {
        const std::string session = Session(joiner, ++device);
        registerBusy +=
            joiner.Register(fmt::format("joiner{}@example.com", i)) == TooMany && joiner.message == Flood::Busy;
        addBusy += AddCredentials(joiner, session, fmt::format("linker{}@example.com", i)) == TooMany &&
                   joiner.message == Flood::Busy;
    }
    flood.Stop();
    EXPECT_GT(registerBusy, 30);
    EXPECT_GT(addBusy, 30);
    EXPECT_EQ(joiner.Register("late@example.com"), 200) << joiner.message;
    EXPECT_EQ(AddCredentials(joiner, Session(joiner, 1), "later@example.com"), 200) << joiner.message;
}

// An owner takes any free place and others only their share; those who wait are served by kind, then in the order
// they came, and one who finds the wait full turns away the latest of a later kind, or is turned away itself.
TEST(WorkerShare, OwnersTakeAnyFreePlaceAndTheWaitIsServedByKind) {
    using Kind = server::WorkerShare::Kind;
    // A place kept for owners and one that all share; room for three to wait, two of them not owners.
    server::WorkerShare share({.working = 1, .waiting = 1}, {.working = 1, .waiting = 2});
    enum { OtherWaiting, OtherTurnedAway, Newcomer, Owner, OtherRefused, Count };
    const Kind kinds[Count] = {Kind::Other, Kind::Other, Kind::Newcomer, Kind::Owner, Kind::Other};
    // -1 while it waits, then whether it got a place.
    std::array<std::atomic<int>, Count> entered;
    for (auto& one : entered) one = -1;
    std::mutex mutex;
    std::vector<int> served;
    std::vector<std::thread> threads;
    const auto arrive = [&](int who) {
        threads.emplace_back([&, who] {
            const bool in = share.Enter(kinds[who]);
            if (in) {
                const std::scoped_lock lock(mutex);
                served.push_back(who);
            }
            entered[who] = in;
        });
    };
    const auto waiting = [&](std::size_t count) {
        return support::WaitUntil([&] { return share.Waiting() == count; });
    };
    const auto settled = [&](int who, int outcome) {
        return support::WaitUntil([&] { return entered[who] == outcome; });
    };

    ASSERT_TRUE(share.Enter(Kind::Other));
    arrive(OtherWaiting);
    ASSERT_TRUE(waiting(1)) << "the others' one place is taken";
    ASSERT_TRUE(share.Enter(Kind::Owner)) << "the owners' place was free";
    arrive(OtherTurnedAway);
    ASSERT_TRUE(waiting(2));
    arrive(Newcomer);
    EXPECT_TRUE(settled(OtherTurnedAway, 0)) << "the newcomer takes the latest other's turn";
    arrive(Owner);
    ASSERT_TRUE(waiting(3));
    arrive(OtherRefused);
    EXPECT_TRUE(settled(OtherRefused, 0)) << "nobody waits who is served after another";
    EXPECT_EQ(share.Inside(), 5);

    // The others' place goes to the owner who came last; the owners' place then to the newcomer, not to the other who
    // came before it.
    share.Leave(Kind::Other);
    EXPECT_TRUE(settled(Owner, 1));
    share.Leave(Kind::Owner);
    EXPECT_TRUE(settled(Newcomer, 1));
    EXPECT_EQ(share.Waiting(), 1);
    share.Leave(Kind::Owner);
    EXPECT_EQ(share.Waiting(), 1) << "the others' share is the newcomer's";
    share.Leave(Kind::Newcomer);
    EXPECT_TRUE(settled(OtherWaiting, 1));
    share.Leave(Kind::Other);
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(served, (std::vector<int>{Owner, Newcomer, OtherWaiting}));
    EXPECT_EQ(share.Inside(), 0);
}

}  // namespace
}  // namespace server_tests
