#include <atomic>
#include <functional>
#include <future>
#include <limits>
#include <optional>
#include <thread>

#include "engine/core/files.h"
#include "server/caller.h"
#include "server/password_guard.h"
#include "server/passwords.h"
#include "server/records.h"
#include "server/server_fixture.h"
#include "support/sandbox.h"
#include "support/wait.h"

namespace server_tests {
namespace {

namespace routes = platform::routes;
using namespace std::chrono_literals;
using engine::Json;
using Stopwatch = std::chrono::steady_clock;

constexpr char Owner[] = "ann@example.com";
constexpr char Secret[] = "correct horse";
constexpr int Refused = 400;
constexpr int NotLoggedIn = 401;
constexpr int InUse = 409;
constexpr int TooMany = 429;
constexpr int NoRoom = 507;

/// An address of its own in 127.0.0.0/8 for each number, as clients on as many machines would have.
std::string Address(int n) {
    return fmt::format("127.{}.{}.{}", 100 + n / 62'500, n / 250 % 250 + 1, n % 250 + 1);
}

/// Runs `work` on `threads` threads at once, each given its own number.
template <class Work>
void OnThreads(int threads, const Work& work) {
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) running.emplace_back([&work, t] { work(t); });
    for (std::thread& thread : running) thread.join();
}

/// The real server on loopback with a clock that the test moves; the owner registered from 127.0.0.1.
class PasswordGuardTest : public RestartableServerTest {
protected:
    PasswordGuardTest() {
        Start();
        EXPECT_EQ(Caller(url, "127.0.0.1").Register(Owner, Secret), 200);
        now += 60;
    }

    void Start(bool embedded = true, server::Limits limits = {}) {
        StartWith({.port = port, .limits = limits, .embedded = embedded});
        port = server->Port();
    }

    std::string OwnerId() {
        return *server->GetRecords().database.Text("SELECT id FROM accounts WHERE email = ?", {Owner});
    }

    /// Wrong passwords from as many origins of their own, past the account's ceiling.
    void Guess(const std::string& email, int origins, int first = 0) {
        for (int i = first; i < first + origins; ++i) Caller(url, Address(i)).LogIn(email, "guess");
    }

    static int Recover(Caller& caller, const std::string& email) {
        return caller.Post(routes::Recover, Json::Object({{"email", email}, {"titleId", "title"}}));
    }

    /// Twenty logins of the owner with the right password: how many opened a session, and the last refusal's words.
    static std::pair<int, std::string> TwentyLogins(Caller& owner) {
        std::pair<int, std::string> outcome;
        for (int i = 0; i < 20; ++i) {
            if (owner.LogIn(Owner, Secret) == 200) {
                ++outcome.first;
            } else {
                outcome.second = owner.message;
            }
        }
        return outcome;
    }

    std::int64_t Mails() {
        return std::ranges::count(engine::ReadFile(folder.Path() + "/outbox.tsv").value_or(""), '\n');
    }

    int port = 0;
};

TEST_F(PasswordGuardTest, ALoginUnderWayWhenARecoveryEndsOpensNoSessionThatOutlivesIt) {
    Start(false);
    const std::string owner = OwnerId();
    // A recovery hashes its new password before it commits, so logins that start halfway through it read the old
    // password and finish checking it just after the new one is set.
    const auto started = Stopwatch::now();
    server::HashPassword(Secret);
    const auto halfAHash = (Stopwatch::now() - started) / 2;
    int outlived = 0, opened = 0;
    std::string password = Secret;
    for (int round = 0; round < 10; ++round) {
        const std::string next = fmt::format("new secret {}", round);
        // Each round's guessers are forgotten by the next one.
        now += 4000;
        std::thread recovery([&] {
            server::Records command(folder.Path(), server::Durability::PowerLoss, [this] { return now.load(); });
            command.accounts.FinishRecovery(command.tokens.Issue(server::TokenKind::Recovery, owner), next);
        });
        std::this_thread::sleep_for(halfAHash);
        std::vector<std::string> sessions(4);
        OnThreads(4, [&](int t) {
            Caller thief(url, Address(round * 4 + t));
            if (thief.LogIn(Owner, password) == 200) sessions[t] = thief.answer["session"].AsString();
        });
        recovery.join();
        for (const std::string& session : sessions) {
            if (session.empty()) continue;
            ++opened;
            outlived +=
                Caller(url, "127.0.0.2")
                    .Post(routes::AccountInfo, Json::Object(), {{"Authorization", "Bearer " + session}}) != NotLoggedIn;
        }
        password = next;
    }
    EXPECT_EQ(outlived, 0) << "of " << opened << " sessions opened with the old password";
    EXPECT_EQ(Caller(url, "127.0.0.3").LogIn(Owner, password), 200);
}

TEST_F(PasswordGuardTest, ADeviceLinkUnderWayWhenARecoveryEndsLinksNothing) {
    Start(false);
    const std::string owner = OwnerId();
    Caller thief(url, "127.0.0.9");
    ASSERT_EQ(thief.LogIn(Owner, Secret), 200);
    const httplib::Headers session{{"Authorization", "Bearer " + thief.answer["session"].AsString()}};
    // Links that check the session while the recovery waits to commit see it still open. Another writer holds the
    // database meanwhile, so that the links and the recovery all wait for it, and some links come after the recovery.
    // A transaction is let go by the thread that took it.
    std::optional<server::Database> writer(std::in_place, folder.Path(), server::Durability::ProcessCrash);
    std::promise<void> held;
    std::thread release([&] {
        const server::Database::Transaction holding(*writer);
        held.set_value();
        std::this_thread::sleep_for(1s);
    });
    held.get_future().wait();
    std::atomic<bool> recovered = false;
    std::thread recovery([&] {
        server::Records command(folder.Path(), server::Durability::PowerLoss, [this] { return now.load(); });
        const std::string token = command.tokens.Issue(server::TokenKind::Recovery, owner);
        command.accounts.FinishRecovery(token, "new secret");
        recovered = true;
    });
    OnThreads(8, [&](int t) {
        Caller linker(url, Address(t));
        const Json device = Json::Object({{"deviceId", fmt::format("{:040}", 900 + t)}});
        while (!recovered && linker.Post(routes::LinkDevice, device, session) == 200) {
        }
    });
    release.join();
    recovery.join();
    int opened = 0;
    for (int t = 0; t < 8; ++t) {
        Caller device(url, Address(100 + t));
        opened += device.Post(routes::DeviceLogin,
                              Json::Object({{"deviceId", fmt::format("{:040}", 900 + t)}, {"create", false}})) == 200;
    }
    EXPECT_EQ(opened, 0) << "devices linked by a session that the recovery ended";
}

TEST_F(PasswordGuardTest, FailuresAtAddressesWithoutAnAccountKeepNoCeiling) {
    // However many origins guess at an address without an account, none is held back by a ceiling of the address:
    // there is no account to keep one for.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(Caller(url, Address(i)).LogIn("nobody@example.com", "guess"), Refused) << i;
    // An account's ceiling is its own: guesses at another do not bring it nearer.
    ASSERT_EQ(Caller(url, "127.0.0.2").Register("bob@example.com", Secret), 200);
    Guess("bob@example.com", 25, 100);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Caller(url, Address(200 + i)).LogIn(Owner, "guess"), Refused) << i;
    EXPECT_EQ(Caller(url, Address(220)).LogIn(Owner, "guess"), TooMany);
}

TEST_F(PasswordGuardTest, TheOwnersNetworksStayWithTheAccountThroughARestartAndAFloodOfOtherAccounts) {
    // The owner logs in from nine networks; the latest eight are kept.
    for (int n = 1; n <= 9; ++n) ASSERT_EQ(Caller(url, fmt::format("127.0.1.{}", n)).LogIn(Owner, Secret), 200) << n;
    Start(true, {.signUpsPerMinute = 1'000'000});
    // More new device accounts than any count of accounts kept in memory would hold, from a few networks.
    const Stopwatch::time_point until = Stopwatch::now() + std::chrono::seconds(120);
    std::atomic<int> made = 0;
    OnThreads(8, [&](int t) {
        Caller farm(url, fmt::format("127.0.2.{}", t + 1));
        for (int i = 0; i < 2'700 && Stopwatch::now() < until; ++i)
            made += farm.LogInDevice(fmt::format("{:02}{:038}", t, i)) == 200;
    });
    ASSERT_GT(made, 20'000);
    Guess(Owner, 21);
    ASSERT_EQ(Caller(url, "127.0.9.1").LogIn(Owner, Secret), TooMany);
    EXPECT_EQ(Caller(url, "127.0.1.1").LogIn(Owner, Secret), TooMany) << "the oldest of nine networks";
    for (int n = 2; n <= 9; ++n) EXPECT_EQ(Caller(url, fmt::format("127.0.1.{}", n)).LogIn(Owner, Secret), 200) << n;
}

TEST_F(PasswordGuardTest, OneNetworksOwnAccountsTakeOnlyASmallShareOfTheOwnersLane) {
    // An owners' lane of two places, which the block would fill if it took one more than its own.
    Start(false, {.signUpsPerMinute = 1'000'000, .ownersHashingAtOnce = 1, .ownersHashesWaiting = 1});
    // 400 accounts on four networks of one block, each registered from its network, which is its owner's from then on.
    constexpr int Networks = 4, AccountsEach = 100, ThreadsEach = 4, RegistrarsEach = 2;
    const auto mallory = [](int network, int account) { return fmt::format("m{}-{}@example.com", network, account); };
    const auto networkOf = [](int network) { return fmt::format("127.0.3.{}", network + 1); };
    OnThreads(Networks * RegistrarsEach, [&](int t) {
        Caller registrar(url, networkOf(t % Networks));
        for (int a = t / Networks; a < AccountsEach; a += RegistrarsEach)
            ASSERT_EQ(registrar.Register(mallory(t % Networks, a), Secret), 200);
    });
    Caller owner(url, "127.0.0.1");
    ASSERT_EQ(owner.LogIn(Owner, Secret), 200);
    // Each account logs in to itself from its network less often than an owner may; strangers guess beside them.
    std::atomic<bool> flooding = true;
    std::atomic<int> attempts = 0;
    std::thread owners([&] {
        OnThreads(Networks * ThreadsEach, [&](int t) {
            Caller caller(url, networkOf(t % Networks));
            for (int round = 0; round < 29 && flooding; ++round) {
                for (int a = t / Networks; a < AccountsEach && flooding; a += ThreadsEach)
                    attempts += caller.LogIn(mallory(t % Networks, a), Secret) != 0;
            }
        });
    });
    std::thread guessing([&] {
        OnThreads(24, [&](int t) {
            for (int round = 0; flooding; ++round) {
                Caller guesser(url, Address(1000 + t * 1000 + round % 1000));
                for (int i = 0; i < 20 && flooding; ++i)
                    attempts += guesser.LogIn(fmt::format("v{}@example.com", i), "guess") != 0;
            }
        });
    });
    ASSERT_TRUE(support::WaitUntil([&] { return attempts >= 200; })) << "the flood did not begin";
    const auto [loggedIn, refusal] = TwentyLogins(owner);
    flooding = false;
    owners.join();
    guessing.join();
    EXPECT_EQ(loggedIn, 20) << refusal;
}

TEST_F(PasswordGuardTest, ManyNetworksEachWithAnAccountOfItsOwnLeaveTheOwnersTheirLane) {
    Start(false, {.signUpsPerMinute = 1'000'000});
    // 400 accounts, each registered from an address of its own, which is its owner's from then on. The addresses lie in
    // four blocks, which with a place of the owners' lane each leave the owners two of its six.
    constexpr int Accounts = 400, Threads = 16;
    const auto mallory = [](int account) { return fmt::format("m{}@example.com", account); };
    const auto networkOf = [](int account) {
        return fmt::format("127.0.{}.{}", 10 + account / 100, account % 100 + 1);
    };
    OnThreads(8, [&](int t) {
        for (int a = t; a < Accounts; a += 8) ASSERT_EQ(Caller(url, networkOf(a)).Register(mallory(a), Secret), 200);
    });
    Caller owner(url, "127.0.0.1");
    ASSERT_EQ(owner.LogIn(Owner, Secret), 200);
    // Each account logs in to itself from its network less often than an owner may.
    std::atomic<bool> flooding = true;
    std::atomic<int> attempts = 0;
    std::thread owners([&] {
        OnThreads(Threads, [&](int t) {
            for (int round = 0; round < 29 && flooding; ++round) {
                for (int a = t; a < Accounts && flooding; a += Threads)
                    attempts += Caller(url, networkOf(a)).LogIn(mallory(a), Secret) != 0;
            }
        });
    });
    ASSERT_TRUE(support::WaitUntil([&] { return attempts >= 200; })) << "the flood did not begin";
    const auto [loggedIn, refusal] = TwentyLogins(owner);
    flooding = false;
    owners.join();
    EXPECT_EQ(loggedIn, 20) << refusal;
}

TEST_F(PasswordGuardTest, AnAddressGetsAFewRecoveryMailsAnHourWhateverTheOrigins) {
    // 300 origins ask three times each, within their own limits.
    for (int i = 0; i < 300; ++i) {
        Caller asker(url, Address(i));
        for (int r = 0; r < 3; ++r) ASSERT_EQ(Recover(asker, Owner), 200) << i;
    }
    EXPECT_EQ(Mails(), 3);
    // Another address is not held up by them.
    ASSERT_EQ(Caller(url, "127.0.0.2").Register("bob@example.com", Secret), 200);
    Caller bob(url, "127.0.0.2");
    EXPECT_EQ(Recover(bob, "bob@example.com"), 200);
    EXPECT_EQ(Mails(), 4);
    // An hour on, the owner can ask again.
    now += 3600;
    EXPECT_EQ(Recover(bob, Owner), 200);
    EXPECT_EQ(Mails(), 5);
}

TEST_F(PasswordGuardTest, BelowTheDiskReserveARecoveryIsRefusedAsAnyWriteForAnyAddress) {
    StartWith({.limits = {.diskReserveBytes = std::numeric_limits<std::uintmax_t>::max()}, .embedded = true});
    Caller asker(url, "127.0.0.2");
    for (const char* email : {Owner, "nobody@example.com"}) {
        EXPECT_EQ(Recover(asker, email), NoRoom) << email;
        EXPECT_EQ(asker.message,
                  "The server is short of disk space, so it takes no new players and no larger saves "
                  "for now. Try again later; your progress is safe on your device.");
    }
    EXPECT_EQ(Mails(), 0);
}

TEST_F(PasswordGuardTest, NamingAnAddressInUseOrRegisteringTwiceCountsAgainstTheNetwork) {
    Start(true, {.signUpsPerMinute = 1'000'000});
    const auto addCredentials = [](Caller& caller, const std::string& session, const std::string& email) {
        return caller.Post(routes::AddCredentials,
                           Json::Object({{"username", "someone"}, {"email", email}, {"password", Secret}}),
                           {{"Authorization", "Bearer " + session}});
    };
    Caller prober(url, "127.0.0.2"), twice(url, "127.0.0.3");
    ASSERT_EQ(twice.Register("bob@example.com"), 200);
    const std::string session = twice.answer["session"].AsString();
    const struct {
        const char* what;
        Caller& caller;
        std::function<int()> attempt;
    } cases[] = {
        {"a registration of an address in use", prober, [&] { return prober.Register(Owner); }},
        {"credentials added to a registered account", twice,
         [&] { return addCredentials(twice, session, "fresh@example.com"); }},
    };
    for (const auto& [what, caller, attempt] : cases) {
        for (int i = 0; i < 30; ++i) ASSERT_EQ(attempt(), InUse) << what << ' ' << i;
        EXPECT_EQ(attempt(), TooMany) << what;
        EXPECT_EQ(caller.Register("fresh@example.com"), TooMany) << what;
    }
    EXPECT_EQ(Caller(url, "127.0.0.4").Register("fresh@example.com"), 200);
}

TEST_F(PasswordGuardTest, ADatabaseFromBeforeTheAccountsKeptTheirNetworksKeepsItsAccounts) {
    server.reset();
    {
        server::Database database(folder.Path(), server::Durability::ProcessCrash);
        database.Run("DROP TABLE known_networks");
        database.Run("PRAGMA user_version = 1");
    }
    Start();
    EXPECT_EQ(Caller(url, "127.0.0.1").LogIn(Owner, Secret), 200);
    EXPECT_EQ(server->GetRecords().database.Text("SELECT count(*) FROM known_networks"), "1");
    EXPECT_EQ(server->GetRecords().database.Text("PRAGMA user_version"), "2");
}

TEST(PasswordGuard, AnAccountsCeilingOutlastsAnyNumberOfFailuresElsewhere) {
    // The guard alone, since tens of thousands of failures through the server would take as many hashes.
    const support::TemporaryFolder folder;
    server::Database database(folder.Path(), server::Durability::ProcessCrash);
    std::int64_t now = 1000;
    server::PasswordGuard guard(
        database, [&now] { return now; }, server::Limits{});
    {
        server::Database::Transaction transaction(database);
        for (int a = 0; a <= 20'000; ++a) {
            database.Run("INSERT INTO accounts(id, email) VALUES(?, ?)",
                         {fmt::format("A{}", a), fmt::format("a{}@x", a)});
        }
        transaction.Commit();
    }
    const auto fail = [&](const std::string& email, const std::string& playerId, int origin) {
        server::PasswordGuard::Pass pass = guard.AdmitLogin(email, playerId, Address(origin), {});
        EXPECT_THROW(pass.Run([]() -> int {
            throw server::Refusal(platform::ErrorCode::InvalidEmailOrPassword, "wrong").AsFailure();
        }),
                     server::Refusal);
    };
    const auto refused = [&](const std::string& email, const std::string& playerId, int origin) {
        try {
            guard.AdmitLogin(email, playerId, Address(origin), {});
            return false;
        } catch (const server::Refusal& refusal) {
            return refusal.Error().code == platform::ErrorCode::RateLimited;
        }
    };
    for (int i = 0; i < 20; ++i) fail("a0@x", "A0", i);
    ASSERT_TRUE(refused("a0@x", "A0", 20));
    // 20,000 failures at addresses without an account from 800 origins, 25 each, and as many at 20,000 other accounts,
    // all within each origin's own limits.
    for (int origin = 0; origin < 800; ++origin) {
        for (int i = 0; i < 25; ++i) fail(fmt::format("missing{}-{}@x", origin, i), "", 1'000 + origin);
    }
    for (int origin = 0; origin < 800; ++origin) {
        for (int i = 0; i < 25; ++i) {
            const int account = 1 + origin * 25 + i;
            fail(fmt::format("a{}@x", account), fmt::format("A{}", account), 2'000 + origin);
        }
    }
    EXPECT_TRUE(refused("a0@x", "A0", 3'000));
    // Past the wait, the account's count goes on where it was.
    now += 4;
    fail("a0@x", "A0", 3'001);
    EXPECT_TRUE(refused("a0@x", "A0", 3'002));
}

}  // namespace
}  // namespace server_tests
