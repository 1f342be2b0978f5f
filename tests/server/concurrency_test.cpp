#include <barrier>
#include <thread>

#include "platform/protocol/routes.h"
#include "server/caller.h"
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

TEST_F(ConcurrencyTest, WritesAtOnceNeverTakeAnOwnerPastItsQuota) {
    server::Records& records = server.GetRecords();
    const struct {
        const char* kind;
        std::function<std::string(int round)> newOwner;
        std::function<void(const std::string& owner, const std::string& key)> write;
        server::Database::Sql stored;
    } kinds[] = {
        {"account data",
         [&](int round) {
             return records.accounts
                 .LoginWithDevice(fmt::format("{:040}", round), true, fmt::format("10.0.0.{}", round))
                 .playerId;
         },
         [&](const std::string& owner, const std::string& key) {
             records.accounts.WriteUserData(owner, key, std::string(Quota::MaxValueBytes, 'x'));
         },
         "SELECT count(*), sum(length(key) + length(value)) FROM user_data WHERE account = ?"},
        {"cloud files",
         [&](int round) { return records.identities.SignInAnonymously("", fmt::format("10.0.0.{}", round)).playerId; },
         [&](const std::string& owner, const std::string& key) {
             records.identities.WriteFile(owner, key, std::string(Quota::MaxValueBytes, 'x'));
         },
         "SELECT count(*), sum(length(key) + length(content)) FROM files WHERE identity = ?"},
    };
    // Two full entries fit in what one owner may hold, and each of four alone would fit in what is empty.
    constexpr int Writers = 4, Fits = 2, Rounds = 30;
    for (const auto& [kind, newOwner, write, stored] : kinds) {
        for (int round = 0; round < Rounds; ++round) {
            const std::string owner = newOwner(round);
            std::atomic<int> written = 0, refused = 0;
            AtOnce(Writers, [&](int i) {
                try {
                    write(owner, std::string(1, static_cast<char>('a' + i)));
                    ++written;
                } catch (const server::Refusal& refusal) {
                    EXPECT_EQ(refusal.Error().code, ErrorCode::StorageQuotaExceeded);
                    ++refused;
                }
            });
            const server::Database::Row row = records.database.Rows(stored, {owner}).at(0);
            ASSERT_EQ(written, Fits) << kind << " in round " << round << " holds " << row[1] << " bytes";
            EXPECT_EQ(refused, Writers - Fits);
            EXPECT_EQ(row[0], std::to_string(Fits)) << kind;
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
