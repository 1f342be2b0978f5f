/*
 * Checks what the server still accepts when disk space or an owner's quota runs out: writes that
 * grow the data are refused, while logins, saves that take no more room and logouts go through.
 * The fixture tests restart a server inside the test over one folder, with a reserve of zero or
 * one that no disk can meet. The others run the real program on a small tmpfs in a mount namespace
 * of its own and fill it through the API. Most refusals are told apart by status, so the tests can
 * say which limit was hit.
 */
#include <csignal>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/ranges.h>

#include "engine/core/files.h"
#include "platform/protocol/routes.h"
#include "server/plain_client.h"
#include "server/server_fixture.h"
#include "server/storage_quota.h"
#include "support/own_mounts.h"
#include "support/process.h"

namespace server_tests {
namespace {

using engine::Json;
using Quota = server::StorageQuota;
namespace routes = platform::routes;

constexpr int Ok = 200;
// This means that the owner has reached its own limit; the 507 below means that the server as a
// whole is short of room.
constexpr int OverQuota = 413;
constexpr int NoRoom = 507;
constexpr std::uintmax_t AnyDisk = std::numeric_limits<std::uintmax_t>::max();

Json Registration(const std::string& email) {
    return Json::Object({{"username", "someone"}, {"email", email}, {"password", "correct horse"}});
}

// The same number gives the same device, padded with zeros to 40 digits. Because `create` is set,
// a first login makes an account and a later one finds it again.
Json NewDevice(int n) {
    return Json::Object({{"deviceId", fmt::format("{:040}", n)}, {"create", true}});
}

// `bytes` is the length of the value alone, without the key.
Json UserData(const std::string& key, std::size_t bytes) {
    return Json::Object({{"key", key}, {"value", std::string(bytes, 'x')}});
}

Json File(const std::string& key, std::size_t bytes) {
    return Json::Object({{"key", key}, {"content", std::string(bytes, 'x')}});
}

/// The real server on loopback, started again over the same folder with another reserve.
class DiskReserveTest : public RestartableServerTest {
protected:
    // What earlier starts stored is still there, so a test can fill the folder under one reserve
    // and go on under another.
    void Start(std::uintmax_t reserveBytes) {
        StartWith({.limits = {.diskReserveBytes = reserveBytes}, .embedded = true});
    }
};

TEST_F(DiskReserveTest, BelowTheReserveNothingGrowsButPlayersStillGetInAndSave) {
    // With no reserve, the account, device, save and anonymous player that the later cases rely on
    // can be made first.
    Start(0);
    PlainClient before(url);
    const std::string session =
        before.Post(routes::Register, Registration("ann@example.com")).body["session"].AsString();
    ASSERT_EQ(before.Post(routes::DeviceLogin, NewDevice(1)).status, Ok);
    ASSERT_EQ(before.Post(routes::WriteUserData, UserData("PlayerData", 1000), session).status, Ok);
    const std::string identity =
        before.Post(routes::SignInAnonymously, Json::Object({{"token", ""}})).body["token"].AsString();
    ASSERT_EQ(before.Post(routes::WriteFile, File("PlayerData", 1000), identity).status, Ok);

    // No disk has this much free.
    Start(AnyDisk);
    PlainClient client(url);
    const Json newGamesUser = Json::Object({{"profile", std::string(40, 'p')}});
    const std::string code = client.Post(routes::GamesAuthCode, newGamesUser).body["code"].AsString();
    const Json login = Json::Object({{"email", "ann@example.com"}, {"password", "correct horse"}});
    const struct {
        const char* what;
        const char* route;
        Json body;
        std::string token;
        int status;
    } cases[] = {
        {"a new device account", routes::DeviceLogin, NewDevice(2), "", NoRoom},
        {"a registration", routes::Register, Registration("bob@example.com"), "", NoRoom},
        {"a new anonymous player", routes::SignInAnonymously, Json::Object({{"token", ""}}), "", NoRoom},
        {"a new games player", routes::SignInWithCode, Json::Object({{"code", code}}), "", NoRoom},
        {"a known device", routes::DeviceLogin, NewDevice(1), "", Ok},
        {"an e-mail login", routes::EmailLogin, login, "", Ok},
        {"a known anonymous player", routes::SignInAnonymously, Json::Object({{"token", identity}}), "", Ok},
        {"a session's question", routes::AccountInfo, Json::Object(), session, Ok},
        {"a save of the same size", routes::WriteUserData, UserData("PlayerData", 1000), session, Ok},
        {"a smaller save", routes::WriteUserData, UserData("PlayerData", 10), session, Ok},
        {"a larger save", routes::WriteUserData, UserData("PlayerData", 11), session, NoRoom},
        {"a new key", routes::WriteUserData, UserData("k", 1), session, NoRoom},
        {"a file of the same size", routes::WriteFile, File("PlayerData", 1000), identity, Ok},
        {"a larger file", routes::WriteFile, File("PlayerData", 1001), identity, NoRoom},
        {"a new file", routes::WriteFile, File("f", 1), identity, NoRoom},
        {"a logout", routes::Logout, Json::Object(), session, Ok},
    };
    // The rows run in order and build on each other. The save of 10 bytes replaces the one of
    // 1,000, so 11 bytes then counts as growth and is refused. The logout comes last because it
    // ends the session that earlier rows use.
    for (const auto& [what, route, body, token, status] : cases) {
        const PlainClient::Answer answer = client.Post(route, body, token);
        EXPECT_EQ(answer.status, status) << what;
        // The body is looked at only when the status is the expected one, so a wrong status is
        // reported once and not three times.
        if (status == NoRoom && answer.status == NoRoom) {
            EXPECT_EQ(answer.body["name"].AsString(), "OutOfSpace") << what;
            EXPECT_TRUE(answer.body["message"].AsString().starts_with("The server is short of disk space")) << what;
        }
    }
}

TEST_F(DiskReserveTest, AnOwnerOverTheQuotaFromBeforeItMaySaveWhatTakesNoMoreRoom) {
    Start(0);
    PlainClient client(url);
    const Json account = client.Post(routes::Register, Registration("ann@example.com")).body;
    const Json player = client.Post(routes::SignInAnonymously, Json::Object({{"token", ""}})).body;
    constexpr std::size_t Large = Quota::MaxValueBytes * 3 / 2, Medium = 700 * 1024;
    // The same steps run for both stores. They differ in the table, in the field of the sign-in
    // answer that holds the token, and in the name of the field that carries the data, hence the
    // pointer to the function that builds the body.
    const struct {
        const char* kind;
        server::Database::Sql insert;
        const Json& owner;
        const char* tokenField;
        const char* route;
        Json (*entry)(const std::string&, std::size_t);
    } kinds[] = {
        {"account data", "INSERT INTO user_data VALUES(?, ?, ?)", account, "session", routes::WriteUserData, UserData},
        {"cloud files", "INSERT INTO files VALUES(?, ?, ?)", player, "token", routes::WriteFile, File},
    };
    for (const auto& [kind, insert, owner, tokenField, route, entry] : kinds) {
        // Five entries, one of them larger than a value may now be, and more than the quota in all.
        const std::string& id = owner["playerId"].AsString();
        const std::string& token = owner[tokenField].AsString();
        // Written straight into the database, because the API would refuse entries of this size.
        server->GetRecords().database.Run(insert, {id, "PlayerData", std::string(Large, 'o')});
        for (const char* key : {"a", "b", "c", "d"}) {
            server->GetRecords().database.Run(insert, {id, key, std::string(Medium, 'o')});
        }
        const struct {
            const char* key;
            std::size_t bytes;
            int status;
        } writes[] = {
            {"PlayerData", Large - 100, Ok},
            {"PlayerData", Large - 99, OverQuota},
            {"a", 10, Ok},
            {"a", 10, Ok},
            {"a", 11, OverQuota},
            {"e", 1, OverQuota},
        };
        // Each write is measured against what its key holds at that moment. "PlayerData" shrinks
        // by 100 bytes, and then one byte more than that is growth. "a" drops from 716,800 bytes
        // to 10, may be saved again at 10, but not at 11, since the owner is still over the quota
        // in all.
        for (const auto& [key, bytes, status] : writes) {
            EXPECT_EQ(client.Post(route, entry(key, bytes), token).status, status)
                << kind << ' ' << key << ' ' << bytes;
        }
    }
    const Json login = Json::Object({{"email", "ann@example.com"}, {"password", "correct horse"}});
    // The refused write of one byte more must have left the stored value as it was.
    EXPECT_EQ(client.Post(routes::EmailLogin, login).body["userData"]["PlayerData"].AsString().size(), Large - 100);
}

TEST_F(DiskReserveTest, ARecoveryThatFindsTheDiskFullIsRefusedAsEveryOtherWriteIs) {
    Start(0);
    PlainClient client(url);
    // Registered first, so that the tokens counted below already include those of the account
    // itself.
    ASSERT_EQ(client.Post(routes::Register, Registration("ann@example.com")).status, Ok);
    // The outbox takes nothing more, as on a full disk.
    std::filesystem::create_symlink("/dev/full", folder.Path() + "/outbox.tsv");
    const auto tokens = [&] { return server->GetRecords().database.Text("SELECT count(*) FROM tokens"); };
    // Counted after the registration and before the recovery, so any difference can come only from
    // the recovery.
    const auto before = tokens();
    const PlainClient::Answer recovery =
        client.Post(routes::Recover, Json::Object({{"email", "ann@example.com"}, {"titleId", "title"}}));
    EXPECT_EQ(recovery.status, NoRoom);
    EXPECT_EQ(recovery.body["name"].AsString(), "OutOfSpace");
    // Nothing was sent, so no token was kept either.
    EXPECT_EQ(tokens(), before);
}

/// `hearthward-server` as an operator runs it, on a small disk of its own that no other process sees.
TEST(DiskReserve, APlayerFarmThatFillsASmallDiskLeavesHonestPlayersTheirLoginsAndSaves) {
    // A system that does not allow such mounts fails the test instead of skipping it.
    if (const std::string problem = support::OwnMountsProblem(); !problem.empty()) GTEST_FAIL() << problem;
    const support::TemporaryFolder folder;
    // After the script, `sh` takes the folder as `$0` and the program as `$1`. `exec` puts the
    // server in the shell's place, so the signal at the end reaches the server itself. The raised
    // sign-up limit keeps the farm from being stopped by its rate before the disk runs short.
    support::Process program(support::InOwnMounts(
        {"sh", "-c",
         "mount -t tmpfs -o size=16m tmpfs \"$0\" && exec \"$1\" --data-dir \"$0\" --port 0 --disk-reserve 6 "
         "--sign-ups-per-minute 1000",
         folder.Path(), engine::BesidePrograms("bin/hearthward-server")}));
    const std::string line = program.ReadLine();
    ASSERT_TRUE(line.starts_with("Listening on ")) << line;
    // Port 0 lets the system choose a free port, so the address has to be read from the end of the
    // program's first line.
    const std::string url = line.substr(line.rfind(' ') + 1);

    PlainClient player(url, "127.0.0.2"), farm(url, "127.0.0.3");
    const std::string session =
        player.Post(routes::Register, Registration("ann@example.com")).body["session"].AsString();
    constexpr std::size_t Save = 50 * 1024;
    ASSERT_EQ(player.Post(routes::WriteUserData, UserData("PlayerData", Save), session).status, Ok);

    // New accounts, each filling its quota, until the server refuses to grow.
    PlainClient::Answer refused;
    // A refusal of either a login or a write ends the filling. The `break` in the inner loop
    // leaves only the keys; the test of `refused.status` then stops the accounts.
    for (int account = 0; account < 20 && refused.status == 0; ++account) {
        const PlainClient::Answer login = farm.Post(routes::DeviceLogin, NewDevice(account));
        if (login.status != Ok) {
            refused = login;
            break;
        }
        for (const char* key : {"a", "b"}) {
            const PlainClient::Answer write =
                farm.Post(routes::WriteUserData, UserData(key, Quota::MaxValueBytes), login.body["session"].AsString());
            if (write.status != Ok) {
                refused = write;
                break;
            }
        }
    }
    ASSERT_EQ(refused.status, NoRoom);
    // Refused by the reserve, well before the disk itself is full.
    EXPECT_TRUE(refused.body["message"].AsString().starts_with("The server is short of disk space"))
        << refused.body.Dump();

    // The farm used devices 0 to 19 at most, so 100 is sure to be new.
    EXPECT_EQ(farm.Post(routes::DeviceLogin, NewDevice(100)).status, NoRoom);
    EXPECT_EQ(player.Post(routes::Register, Registration("bob@example.com")).status, NoRoom);
    EXPECT_EQ(player.Post(routes::WriteUserData, UserData("PlayerData", Save + 1), session).status, NoRoom);
    const Json login = Json::Object({{"email", "ann@example.com"}, {"password", "correct horse"}});
    // Each round logs in anew and saves one byte less, from 51,200 down to 51,181, so no save
    // needs more room than the one before it.
    for (int i = 0; i < 20; ++i) {
        const PlainClient::Answer answer = player.Post(routes::EmailLogin, login);
        ASSERT_EQ(answer.status, Ok) << i;
        ASSERT_EQ(
            player.Post(routes::WriteUserData, UserData("PlayerData", Save - i), answer.body["session"].AsString())
                .status,
            Ok)
            << i;
    }
    // Device 0 got its account before the disk ran short, so even the farm may still log in to
    // what it has.
    EXPECT_EQ(farm.Post(routes::DeviceLogin, NewDevice(0)).status, Ok);
    EXPECT_EQ(program.End(SIGTERM), 0);
}

/// `hearthward-server` with these options on a small disk of its own that no other process sees. The mount needs a
/// namespace of the program's own, which an ordinary user gets too where the system lets users have one.
class OnASmallDisk {
public:
    // `$0` is the folder to mount on, and `$@` is the server with its arguments, to which the
    // options are added. Mapping the user to root inside the new namespace is what permits the
    // mount. If the first line is not the expected one, `url` stays empty, so a test must check it
    // before use.
    OnASmallDisk(int megabytes, std::vector<std::string> options) {
        std::vector<std::string> words{
            "unshare",     "--map-root-user",
            "--mount",     "sh",
            "-c",          fmt::format("mount -t tmpfs -o size={}m tmpfs \"$0\" && exec \"$@\"", megabytes),
            folder.Path(), engine::BesidePrograms("bin/hearthward-server"),
            "--data-dir",  folder.Path(),
            "--port",      "0"};
        words.insert(words.end(), options.begin(), options.end());
        program.emplace(words);
        const std::string line = program->ReadLine();
        if (line.starts_with("Listening on ")) url = line.substr(line.rfind(' ') + 1);
    }

    // Declared before the program so that it is destroyed after it: the folder is removed only
    // once the process object is gone.
    support::TemporaryFolder folder;
    std::optional<support::Process> program;
    /// Empty when it could not start.
    std::string url;
};

TEST(DiskReserve, TheProgramKeepsItsReserveUnlessToldOtherwise) {
    const struct {
        std::vector<std::string> options;
        int status;
    } cases[] = {{{}, NoRoom}, {{"--disk-reserve", "0"}, Ok}, {{"--disk-reserve", "100"}, NoRoom}};
    // Each case gets a fresh disk of 64 MiB. A reserve of 0 lets the new account in, and 100 asks
    // for more than the disk has. The run without options must refuse too, which shows that the
    // default reserve is not zero.
    for (const auto& [options, status] : cases) {
        OnASmallDisk disk(64, options);
        ASSERT_FALSE(disk.url.empty()) << "The program did not start on a disk of its own";
        EXPECT_EQ(PlainClient(disk.url, "127.0.0.2").Post(routes::DeviceLogin, NewDevice(1)).status, status)
            << fmt::format("{}", fmt::join(options, " "));
        EXPECT_EQ(disk.program->End(SIGTERM), 0);
    }
}

TEST(DiskReserve, ALogOutEndsTheSessionOnADiskThatIsFull) {
    // Without a reserve it is the disk itself that refuses, which is the state this test needs.
    OnASmallDisk disk(16, {"--disk-reserve", "0", "--sign-ups-per-minute", "1000"});
    ASSERT_FALSE(disk.url.empty()) << "The program did not start on a disk of its own";
    PlainClient player(disk.url, "127.0.0.2"), farm(disk.url, "127.0.0.3");
    const std::string session =
        player.Post(routes::Register, Registration("ann@example.com")).body["session"].AsString();

    // Accounts that fill their quotas, with ever smaller writes, until the disk takes nothing more.
    bool full = false;
    for (int account = 0; account < 100 && !full; ++account) {
        const PlainClient::Answer login = farm.Post(routes::DeviceLogin, NewDevice(account));
        if (login.status != Ok) break;
        for (const char* key : {"a", "b", "c"}) {
            // After a refusal the size is quartered, to fill the gaps that are left. If 8,192
            // bytes do not fit, 2,048 are tried, and a refusal there, being below 4,096, counts as
            // full. A write that fits, or one that meets the quota, moves on to the next key.
            for (std::size_t bytes = Quota::MaxValueBytes; bytes >= 1024 && !full; bytes /= 4) {
                const int status =
                    farm.Post(routes::WriteUserData, UserData(key, bytes), login.body["session"].AsString()).status;
                if (status == Ok || status == OverQuota) break;
                ASSERT_EQ(status, NoRoom);
                full = bytes < 4096;
            }
        }
    }
    // Filling can also end because a login is refused or the accounts run out, and then the disk
    // was never shown to be full.
    ASSERT_TRUE(full);
    EXPECT_EQ(player.Post(routes::Logout, Json::Object(), session).status, Ok);
    // The answer to the logout alone would not prove that it took effect; the token must also stop
    // working.
    EXPECT_EQ(player.Post(routes::AccountInfo, Json::Object(), session).status, 401);
    EXPECT_EQ(disk.program->End(SIGTERM), 0);
}

}  // namespace
}  // namespace server_tests
