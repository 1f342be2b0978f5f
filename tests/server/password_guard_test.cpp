#include <array>
#include <atomic>
#include <barrier>
#include <functional>
#include <future>
#include <limits>
#include <optional>
#include <thread>

#include "engine/core/files.h"
#include "server/caller.h"
#include "server/held_passwords.h"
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

    /// The operator's `finish-recovery` for the owner, in a process of its own as it were, with the command's patience
    /// and a seam that may hold it.
    std::future<void> Recovery(const std::string& password, HeldPasswords& held) {
        return std::async(std::launch::async, [this, password, &held] {
            server::Records command(
                folder.Path(), server::Durability::PowerLoss, [this] { return now.load(); }, {}, server::CommandWait);
            command.accounts.HoldAt(held.Seam());
            const std::string owner =
                *command.database.Text("SELECT id FROM accounts WHERE email = ?", {std::string_view(Owner)});
            command.accounts.FinishRecovery(command.tokens.Issue(server::TokenKind::Recovery, owner), password);
        });
    }

    std::int64_t Mails() {
        return std::ranges::count(engine::ReadFile(folder.Path() + "/outbox.tsv").value_or(""), '\n');
    }

    int port = 0;
};

TEST_F(PasswordGuardTest, AnOwnerTakesAnyFreePlaceToHashAndTheWaitIsServedByKind) {
    // A place for owners and one for all, which three may wait for, two of them not owners.
    Start(false, {.hashingAtOnce = 1, .hashesWaiting = 2, .ownersHashingAtOnce = 1, .ownersHashesWaiting = 1});
    HeldPasswords hashes(server::PasswordStep::Hashing);
    server->GetRecords().accounts.HoldAt(hashes.Seam());
    const std::string ann = "127.0.0.1", bob = "127.0.5.2", newcomer = "127.30.1.1";
    const std::string guessers[] = {"127.20.1.1", "127.20.2.1", "127.20.3.1"};
    ASSERT_EQ(Caller(url, bob).Register("bob@example.com", Secret), 200);
    // A wrong password from each guesser's block of addresses makes it one of the rest.
    for (const std::string& guesser : guessers)
        ASSERT_EQ(Caller(url, guesser.substr(0, guesser.size() - 1) + "9").LogIn(Owner, "guess"), Refused);
    hashes.TakeOrder();
    struct Answer {
        int status;
        std::string message;
    };
    std::vector<std::future<Answer>> answers;
    const auto send = [&](const std::string& from, std::function<int(Caller&)> request) {
        answers.push_back(std::async(std::launch::async, [this, from, request] {
            Caller caller(url, from);
            const int status = request(caller);
            return Answer{status, caller.message};
        }));
        return answers.size() - 1;
    };
    const auto logIn = [](const std::string& email, const char* password) {
        return [=](Caller& caller) { return caller.LogIn(email, password); };
    };
    const auto waiting = [&](std::size_t count) {
        return support::WaitUntil([&] { return server->GetRecords().accounts.HashesWaiting() == count; });
    };

    // The owner holds the owners' place; another owner takes the free one that strangers would, at once.
    hashes.Hold(ann);
    const std::size_t annFirst = send(ann, logIn(Owner, Secret));
    ASSERT_TRUE(hashes.Reached(ann));
    EXPECT_EQ(Caller(url, bob).LogIn("bob@example.com", Secret), 200) << "while the owners' place is taken";
    // A guess takes that place and two more wait; a newcomer's registration takes the latest one's turn, and the other
    // owner waits too.
    hashes.Hold(guessers[0]);
    const std::size_t first = send(guessers[0], logIn("v0@example.com", "guess"));
    ASSERT_TRUE(hashes.Reached(guessers[0]));
    const std::size_t second = send(guessers[1], logIn("v1@example.com", "guess"));
    ASSERT_TRUE(waiting(1));
    const std::size_t third = send(guessers[2], logIn("v2@example.com", "guess"));
    ASSERT_TRUE(waiting(2));
    const std::size_t joined =
        send(newcomer, [](Caller& caller) { return caller.Register("new@example.com", Secret); });
    EXPECT_EQ(answers[third].get().status, TooMany) << "the guess that came last gives up its turn";
    ASSERT_TRUE(waiting(2));
    const std::size_t bobAgain = send(bob, logIn("bob@example.com", Secret));
    ASSERT_TRUE(waiting(3));

    // The place goes to the owner, then to the newcomer, and only then to the guess that came before both.
    hashes.LetGo(guessers[0]);
    EXPECT_EQ(answers[first].get().status, Refused);
    EXPECT_EQ(answers[second].get().status, Refused);
    EXPECT_EQ(answers[bobAgain].get().status, 200);
    const Answer registered = answers[joined].get();
    EXPECT_EQ(registered.status, 200) << registered.message;
    hashes.LetGo(ann);
    EXPECT_EQ(answers[annFirst].get().status, 200);
    EXPECT_EQ(hashes.TakeOrder(), (std::vector<std::string>{ann, bob, guessers[0], bob, newcomer, guessers[1]}));
}

// Owners on two addresses of one /24 share its one place of the owners' lane: while one hashes there, the other is
// served among strangers, whose one place is taken, and turned away; an owner of another /24 takes the other place.
TEST_F(PasswordGuardTest, OneBlockOfAddressesHoldsItsShareOfTheOwnersPlacesWhateverItsAddresses) {
    Start(false, {.hashingAtOnce = 1, .hashesWaiting = 0, .ownersHashingAtOnce = 2, .ownersHashesWaiting = 0});
    const std::string first = "127.0.7.1", second = "127.0.7.2", elsewhere = "127.0.8.1", stranger = "127.20.9.1";
    for (const std::string& origin : {first, second, elsewhere})
        ASSERT_EQ(Caller(url, origin).Register(origin + "@example.com", Secret), 200);
    HeldPasswords hashes(server::PasswordStep::Hashing);
    server->GetRecords().accounts.HoldAt(hashes.Seam());
    std::vector<std::future<int>> held;
    for (const std::string& origin : {first, stranger}) {
        hashes.Hold(origin);
        held.push_back(std::async(std::launch::async, [&, origin] {
            Caller caller(url, origin);
            return origin == stranger ? caller.LogIn("nobody@example.com", "guess")
                                      : caller.LogIn(origin + "@example.com", Secret);
        }));
        ASSERT_TRUE(hashes.Reached(origin)) << origin;
    }
    Caller sameBlock(url, second);
    EXPECT_EQ(sameBlock.LogIn(second + "@example.com", Secret), TooMany) << "its block's place is taken";
    EXPECT_EQ(Caller(url, elsewhere).LogIn(elsewhere + "@example.com", Secret), 200) << "another block has its own";
    hashes.LetGoAll();
    EXPECT_EQ(held[0].get(), 200);
    EXPECT_EQ(held[1].get(), Refused);
    EXPECT_EQ(sameBlock.LogIn(second + "@example.com", Secret), 200) << "once the block's place is free";
}

TEST_F(PasswordGuardTest, ALoginUnderWayWhenARecoveryEndsOpensNoSessionThatOutlivesIt) {
    Start(false);
    HeldPasswords logins(server::PasswordStep::LoginHashed);
    server->GetRecords().accounts.HoldAt(logins.Seam());
    const auto open = [&](const std::string& session) {
        return Caller(url, "127.0.0.2")
                   .Post(routes::AccountInfo, Json::Object(), {{"Authorization", "Bearer " + session}}) != NotLoggedIn;
    };
    // In either order, held between its hash and its commit: a login that ends meanwhile opens a session that the
    // recovery then ends, and one that checked the old password meanwhile and goes on after the commit opens none.
    for (const bool loginEndsFirst : {true, false}) {
        SCOPED_TRACE(loginEndsFirst ? "the login ends first" : "the recovery ends first");
        const std::string old = loginEndsFirst ? Secret : "new secret 1";
        HeldPasswords recoveries(server::PasswordStep::RecoveryHashed);
        recoveries.Hold("");
        auto recovery = Recovery(loginEndsFirst ? "new secret 1" : "new secret 2", recoveries);
        ASSERT_TRUE(recoveries.Reached(""));
        const std::string thief = loginEndsFirst ? "127.0.7.1" : "127.0.7.2";
        if (!loginEndsFirst) logins.Hold(thief);
        auto login = std::async(std::launch::async, [&] {
            Caller caller(url, thief);
            const int status = caller.LogIn(Owner, old);
            return std::pair{status, status == 200 ? caller.answer["session"].AsString() : ""};
        });
        ASSERT_TRUE(logins.Reached(thief));
        if (loginEndsFirst) {
            const auto [status, session] = login.get();
            ASSERT_EQ(status, 200);
            EXPECT_TRUE(open(session));
            recoveries.LetGo("");
            recovery.get();
            EXPECT_FALSE(open(session)) << "a session opened with the old password outlived the recovery";
        } else {
            recoveries.LetGo("");
            recovery.get();
            logins.LetGo(thief);
            EXPECT_EQ(login.get().first, Refused) << "the old password opened a session after the recovery";
        }
    }
    EXPECT_EQ(Caller(url, "127.0.0.3").LogIn(Owner, "new secret 2"), 200);
}

TEST_F(PasswordGuardTest, ADeviceLinkUnderWayWhenARecoveryEndsLinksNothing) {
    Start(false);
    Caller thief(url, "127.0.0.9");
    ASSERT_EQ(thief.LogIn(Owner, Secret), 200);
    const httplib::Headers session{{"Authorization", "Bearer " + thief.answer["session"].AsString()}};
    const auto device = [](int t) { return Json::Object({{"deviceId", fmt::format("{:040}", 900 + t)}}); };
    // Each linker links once while the recovery is held between its hash and its commit, then keeps linking while it
    // commits, until the ended session is refused: links that check the session in the moment of the commit see it
    // either open, and are undone with the others, or ended.
    HeldPasswords recoveries(server::PasswordStep::RecoveryHashed);
    recoveries.Hold("");
    auto recovery = Recovery("new secret", recoveries);
    ASSERT_TRUE(recoveries.Reached(""));
    std::atomic<int> linked = 0;
    std::barrier before(9);
    std::vector<std::future<int>> lastAnswers;
    for (int t = 0; t < 8; ++t) {
        lastAnswers.push_back(std::async(std::launch::async, [&, t] {
            Caller linker(url, Address(t));
            linked += linker.Post(routes::LinkDevice, device(t), session) == 200;
            before.arrive_and_wait();
            int status = 200;
            // The deadline only ends a run whose recovery never commits.
            for (const auto until = Stopwatch::now() + 120s; status == 200 && Stopwatch::now() < until;)
                status = linker.Post(routes::LinkDevice, device(t), session);
            return status;
        }));
    }
    before.arrive_and_wait();
    EXPECT_EQ(linked, 8) << "the session is open until the recovery commits";
    recoveries.LetGo("");
    recovery.get();
    for (auto& status : lastAnswers) EXPECT_EQ(status.get(), NotLoggedIn);
    int opened = 0;
    for (int t = 0; t < 8; ++t) {
        Caller phone(url, Address(100 + t));
        opened += phone.Post(routes::DeviceLogin,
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

TEST_F(PasswordGuardTest, TheOwnersNetworksStayWithTheAccountThroughARestartAndASignUpFlood) {
    // The owner logs in from nine networks; the latest eight are kept.
    for (int n = 1; n <= 9; ++n) ASSERT_EQ(Caller(url, fmt::format("127.0.1.{}", n)).LogIn(Owner, Secret), 200) << n;
    // Memory that remembers a few hundred accounts or origins, so that a few thousand new device accounts from a few
    // networks are more than it could hold.
    constexpr int Remembered = 400, Threads = 8, EachMakes = 2 * Remembered / Threads + 50;
    Start(true,
          {.signUpsPerMinute = 1'000'000, .originsRemembered = Remembered, .signUpOriginsRemembered = Remembered});
    std::atomic<int> made = 0;
    OnThreads(Threads, [&](int t) {
        Caller farm(url, fmt::format("127.0.2.{}", t + 1));
        for (int i = 0; i < EachMakes; ++i) made += farm.LogInDevice(fmt::format("{:02}{:038}", t, i)) == 200;
    });
    ASSERT_EQ(made, Threads * EachMakes);
    Guess(Owner, 21);
    ASSERT_EQ(Caller(url, "127.0.9.1").LogIn(Owner, Secret), TooMany);
    EXPECT_EQ(Caller(url, "127.0.1.1").LogIn(Owner, Secret), TooMany) << "the oldest of nine networks";
    for (int n = 2; n <= 9; ++n) EXPECT_EQ(Caller(url, fmt::format("127.0.1.{}", n)).LogIn(Owner, Secret), 200) << n;
}

TEST_F(PasswordGuardTest, OneNetworksOwnAccountsTakeOnlyASmallShareOfTheOwnersPlacesInAFlood) {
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

TEST_F(PasswordGuardTest, ManyNetworksEachWithAnAccountOfItsOwnLeaveTheOwnersTheirPlacesInAFlood) {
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
    // Half an hour on, more requests are answered alike and mail nothing, so that they put nothing off: an hour after
    // the first mails, the owner can ask again.
    now += 1800;
    for (int i = 300; i < 303; ++i) {
        Caller asker(url, Address(i));
        ASSERT_EQ(Recover(asker, Owner), 200) << i;
    }
    EXPECT_EQ(Mails(), 4);
    now += 1799;
    EXPECT_EQ(Recover(bob, Owner), 200);
    EXPECT_EQ(Mails(), 4) << "within the hour of the first mails";
    now += 1;
    EXPECT_EQ(Recover(bob, Owner), 200);
    EXPECT_EQ(Mails(), 5);
}

TEST_F(PasswordGuardTest, AnAccountLogsInAmongTheOwnersAsOftenAsAnOwnerWouldAMinute) {
    // A place for strangers, which a guess holds, and room for one to wait for it; a place for owners.
    Start(false, {.hashingAtOnce = 1, .hashesWaiting = 1, .ownersHashingAtOnce = 1, .ownersHashesWaiting = 0});
    HeldPasswords hashes(server::PasswordStep::Hashing);
    server->GetRecords().accounts.HoldAt(hashes.Seam());
    hashes.Hold("127.20.1.1");
    auto guess = std::async(std::launch::async, [&] { return Caller(url, "127.20.1.1").LogIn(Owner, "guess"); });
    ASSERT_TRUE(hashes.Reached("127.20.1.1"));
    // One at a time from the owner's network, so that the network's one place holds none back.
    constexpr int PerMinute = server::Limits{}.ownersLoginsPerMinute;
    for (int i = 0; i < PerMinute; ++i) ASSERT_EQ(Caller(url, "127.0.0.1").LogIn(Owner, Secret), 200) << i;
    // One more a minute hashes among strangers, after those who come for the first time.
    auto oneMore = std::async(std::launch::async, [&] {
        Caller owner(url, "127.0.0.1");
        return std::pair{owner.LogIn(Owner, Secret), owner.message};
    });
    ASSERT_TRUE(support::WaitUntil([&] { return server->GetRecords().accounts.HashesWaiting() == 1; }));
    auto newcomer =
        std::async(std::launch::async, [&] { return Caller(url, "127.30.1.1").Register("new@example.com"); });
    const auto [status, message] = oneMore.get();
    EXPECT_EQ(status, TooMany);
    EXPECT_EQ(message, "The server is busy. Please try again in a moment.");
    hashes.LetGo("127.20.1.1");
    EXPECT_EQ(guess.get(), Refused);
    EXPECT_EQ(newcomer.get(), 200);
    now += 60;
    EXPECT_EQ(Caller(url, "127.0.0.1").LogIn(Owner, Secret), 200);
}

TEST(PasswordGuard, OwnersTakeAndGiveBackTheirPlacesFromManyThreadsAtOnce) {
    // The guard alone, with hashes that cost next to nothing, so that the places change hands as fast as threads can
    // go: eight owners of each of four networks. A network holds one owners' place at a time, and its other owners
    // hash among strangers, who have one place between them, so that no network ever has more than two hashing.
    const support::TemporaryFolder folder;
    server::Database database(folder.Path(), server::Durability::ProcessCrash);
    std::atomic<std::int64_t> now = 1000;
    server::PasswordGuard guard(
        database, [&now] { return now.load(); },
        {.hashingAtOnce = 1, .hashesWaiting = 0, .ownersHashingAtOnce = 8, .ownersHashesWaiting = 0});
    constexpr int Threads = 8, Networks = 4, Logins = 4000;
    const auto network = [](int n) { return fmt::format("127.0.{}.1", 10 + n); };
    const auto account = [](int t, int n) { return fmt::format("A{}-{}", t, n); };
    {
        server::Database::Transaction transaction(database);
        for (int t = 0; t < Threads; ++t) {
            for (int n = 0; n < Networks; ++n) {
                database.Run("INSERT INTO accounts(id, email) VALUES(?1, ?1)", {account(t, n)});
                guard.RememberNetwork(account(t, n), network(n));
            }
        }
        transaction.Commit();
    }
    std::array<std::atomic<int>, Networks> hashing{};
    std::atomic<int> most = 0, hashed = 0, busy = 0;
    OnThreads(Threads, [&](int t) {
        for (int i = 0; i < Logins; ++i) {
            const int n = i % Networks;
            // Each account logs in less often than the owners' limit a minute.
            now += 3;
            server::PasswordGuard::Pass pass = guard.AdmitLogin(account(t, n), account(t, n), network(n), {});
            try {
                pass.Run([&] {
                    pass.Hash([&] {
                        const int at = ++hashing[n];
                        for (int seen = most; at > seen && !most.compare_exchange_weak(seen, at);) {
                        }
                        std::this_thread::yield();
                        --hashing[n];
                        return ++hashed;
                    });
                });
            } catch (const server::Refusal&) {
                ++busy;
            }
        }
    });
    EXPECT_LE(most, 2) << "hashing at once from one network";
    EXPECT_EQ(hashed + busy, Threads * Logins);
    EXPECT_EQ(guard.HashesWaiting(), 0);
    // Every place came back, however many were refused busy on the way: one more login from each network hashes.
    for (int n = 0; n < Networks; ++n) {
        now += 3;
        server::PasswordGuard::Pass pass = guard.AdmitLogin(account(0, n), account(0, n), network(n), {});
        bool ran = false;
        EXPECT_NO_THROW(pass.Run([&] { pass.Hash([&] { return ran = true; }); })) << n;
        EXPECT_TRUE(ran) << n;
    }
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
