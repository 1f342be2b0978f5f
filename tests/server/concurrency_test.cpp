#include <barrier>
#include <thread>

#include "platform/protocol/routes.h"
#include "server/caller.h"
#include "server/records.h"
#include "server/refusal.h"
#include "server/server_fixture.h"
#include "server/storage_quota.h"

namespace server_tests {
namespace {

using Quota = server::StorageQuota;

/// Runs `work(i)` on `count` threads that start together.
template <class Work>
void AtOnce(int count, const Work& work) {
    std::barrier start(count);
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            work(i);
        });
    }
}

/// The server as it runs on its own, with as many workers, and a clock that the test moves.
class ConcurrencyTest : public testing::Test {
protected:
    ConcurrencyTest()
        : server(server::ServerOptions{.dataFolder = folder.Path(), .clock = [this] { return now.load(); }}) {}

    support::TemporaryFolder folder;
    std::atomic<std::int64_t> now = 1'800'000'000;
    server::Server server;
};

// An operator's command that the server's writes keep out past its patience changes nothing, and says why, which the
// program passes on; the same command goes through once the database is free.
TEST(Concurrency, ACommandKeptOutPastItsPatienceChangesNothingAndSaysSo) {
    const support::TemporaryFolder folder;
    server::Records server(folder.Path(), server::Durability::ProcessCrash);
    server.database.Run("INSERT INTO accounts(id, email) VALUES('A', 'a@example.com')");
    const std::string token = server.tokens.Issue(server::TokenKind::Recovery, "A");
    server::Records command(folder.Path(), server::Durability::PowerLoss, server::SystemClock, {},
                            std::chrono::milliseconds(50));
    {
        const server::Database::Transaction writing(server.database);
        EXPECT_THROW(command.accounts.FinishRecovery(token, "new secret"), server::DatabaseBusy);
    }
    EXPECT_EQ(server.tokens.SubjectOf(server::TokenKind::Recovery, token), "A") << "the token was spent for nothing";
    EXPECT_EQ(command.accounts.FinishRecovery(token, "new secret"), "A");
}

// The server's workers share one connection to the database, and the operator's commands open another.
TEST(Concurrency, WritesAtOnceOverOneConnectionOrTwoNeverTakeAnOwnerPastItsQuota) {
    const support::TemporaryFolder folder;
    server::Records server(folder.Path(), server::Durability::ProcessCrash),
        other(folder.Path(), server::Durability::ProcessCrash);
    const struct {
        const char* kind;
        std::string owner;
        std::function<void(server::Records&, const std::string& owner, const std::string& key, std::size_t bytes)>
            write;
        server::Database::Sql stored;
        server::Database::Sql forget;
    } kinds[] = {
        {"account data", server.accounts.LoginWithDevice(std::string(40, '1'), true, "127.0.0.1").playerId,
         [](server::Records& records, const std::string& owner, const std::string& key, std::size_t bytes) {
             records.accounts.WriteUserData(owner, key, std::string(bytes, 'x'));
         },
         "SELECT count(*), sum(length(key) + length(value)) FROM user_data WHERE account = ?",
         "DELETE FROM user_data WHERE key LIKE 'w%'"},
        {"cloud files", server.identities.SignInAnonymously("", "127.0.0.1").playerId,
         [](server::Records& records, const std::string& owner, const std::string& key, std::size_t bytes) {
             records.identities.WriteFile(owner, key, std::string(bytes, 'x'));
         },
         "SELECT count(*), sum(length(key) + length(content)) FROM files WHERE identity = ?",
         "DELETE FROM files WHERE key LIKE 'w%'"},
    };
    // Three entries leave room for one more of a few hundred bytes, which each writer alone would find.
    constexpr std::int64_t Room = 1000, Entry = 2 + 600;
    constexpr int Writers = 8, Rounds = 10;
    for (const auto& [kind, owner, write, stored, forget] : kinds) {
        write(server, owner, "a", Quota::MaxValueBytes);
        write(server, owner, "b", Quota::MaxValueBytes);
        write(server, owner, "c", Quota::MaxOwnerBytes - 2 * (Quota::MaxValueBytes + 1) - 1 - Room);
        for (int round = 0; round < Rounds; ++round) {
            std::atomic<int> written = 0;
            AtOnce(Writers, [&](int i) {
                try {
                    write(i % 2 == 0 ? server : other, owner, fmt::format("w{}", i), Entry - 2);
                    ++written;
                } catch (const server::Refusal& refusal) {
                    EXPECT_NE(refusal.Error().code, ErrorCode::InvalidParams);
                }
            });
            const server::Database::Row row = server.database.Rows(stored, {owner}).at(0);
            ASSERT_EQ(written, 1) << kind << " in round " << round << " holds " << row[1] << " bytes";
            EXPECT_EQ(std::stoll(row[1]), Quota::MaxOwnerBytes - Room + Entry) << kind;
            server.database.Run(forget);
        }
    }
}

TEST_F(ConcurrencyTest, GuessesAtOnceAreCountedWhileTheyAreChecked) {
    ASSERT_EQ(Caller(server.Url(), "127.0.0.1").Register("ann@example.com"), 200);
    now += 60;
    // Each check of a password takes a while, so all of these are under way together.
    constexpr int Guesses = 12, Free = 5;
    std::atomic<int> checked = 0, held = 0;
    AtOnce(Guesses, [&](int i) {
        Caller attacker(server.Url(), "127.0.0.2");
        const int status = attacker.LogIn("ann@example.com", fmt::format("guess {}", i));
        checked += status == 400;
        held += status == 429;
    });
    EXPECT_EQ(checked, Free);
    EXPECT_EQ(held, Guesses - Free);
    EXPECT_EQ(Caller(server.Url(), "127.0.0.3").LogIn("ann@example.com", "correct horse"), 200);
}

}  // namespace
}  // namespace server_tests
