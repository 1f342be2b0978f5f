/*
 * Tests a running server's accounts from the outside, through Device backends and raw HTTP
 * requests, and from the inside, through its records and database. The cases cover logging in and
 * registering, linking devices, storage limits, sessions, recovery and coupons, mostly by asking
 * for the exact error code and status of a refusal. Time is the fixture's own variable, now, which
 * tests move forward to let limits and tokens run out. Rows are read or written directly where the
 * public calls cannot show or produce the state.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/files.h"
#include "platform/protocol/error_json.h"
#include "platform/protocol/routes.h"
#include "platform/protocol/secrets.h"
#include "server/plain_client.h"
#include "server/refusal.h"
#include "server/server_fixture.h"
#include "server/storage_quota.h"

namespace server_tests {
namespace {

using engine::Json;
using AccountsTest = ServerTest;

TEST_F(AccountsTest, ADeviceFindsItsAccountAndItsLatestSaveAcrossRestarts) {
    Device device(url);
    // Asking without permission to create must not make an account. The answer is also kept apart
    // from 401, which stands for a missing session.
    const auto unknown = device.LogIn(false);
    ASSERT_EQ(CodeOf(unknown), ErrorCode::AccountNotFound);
    EXPECT_NE(unknown.Error().httpStatus, 401);
    EXPECT_FALSE(unknown.Error().details);

    const std::string id = device.LogIn(true)->playerId;
    Restart();
    // Twenty writes are sent without waiting for their replies. The save that follows must still
    // be the one that is kept.
    for (int i = 0; i < 20; ++i) device.backend.WriteUserData("PlayerData", std::to_string(i), {});
    // Quotes, SQL text, a comment mark, letters beyond ASCII, a line break and a million commas
    // all have to come back byte for byte. The comparison below sits inside EXPECT_TRUE so that a
    // failure does not print the whole text.
    const std::string save = "'); DROP TABLE accounts; -- \"ünï\"\n" + std::string(1'000'000, ',');
    ASSERT_TRUE(device.Save(save));

    const auto again = device.LogIn(true);
    EXPECT_EQ(again->playerId, id);
    EXPECT_TRUE(again->userData.at("PlayerData") == save);
    // A new device gets an account of its own and sees none of this data.
    EXPECT_TRUE(Device(url).LogIn(true)->userData.empty());
}

TEST_F(AccountsTest, RegisteringKeepsTheAccountAndOpensItToOtherDevices) {
    Device phone(url), tablet(url);
    const std::string id = phone.LogIn(true)->playerId;
    phone.Save("progress");
    const auto username = [&] {
        return Await<platform::AccountInfo>([&](auto reply) { phone.backend.GetAccountInfo(reply); })->username;
    };
    const auto addCredentials = [&](const std::string& email) {
        return Await([&](auto reply) { phone.backend.AddCredentials({"abc123", email, "secret!"}, reply); });
    };
    EXPECT_EQ(username(), "");
    EXPECT_EQ(CodeOf(phone.RoomToken()), ErrorCode::AccountNotRegistered);
    ASSERT_TRUE(addCredentials("ann@example.com"));
    EXPECT_EQ(username(), "abc123");
    // The second registration is refused, and the login below by the first address shows that it
    // has not been replaced.
    EXPECT_EQ(CodeOf(addCredentials("thief@example.com")), ErrorCode::AccountAlreadyRegistered);

    // The tablet first gets its own account. After it logs in by email, with the case of the
    // letters ignored, LinkDevice moves the device over, so that the login without a password
    // finds the phone's account.
    EXPECT_NE(tablet.LogIn(true)->playerId, id);
    EXPECT_EQ(tablet.LogIn("ANN@example.com", "secret!")->userData.at("PlayerData"), "progress");
    ASSERT_TRUE(Await([&](auto reply) { tablet.backend.LinkDevice(reply); }));
    EXPECT_EQ(tablet.LogIn(false)->playerId, id);
}

TEST_F(AccountsTest, AnAccountIsLinkedToAFewDevicesAndKeepsThoseItHadBefore) {
    server::Accounts& accounts = server->GetRecords().accounts;
    // Pads the number with zeros to forty digits: 7 becomes 39 zeros and a 7.
    const auto deviceId = [](int n) { return fmt::format("{:040}", n); };
    const auto devices = [&](const std::string& id) {
        return server->GetRecords().database.Text("SELECT count(*) FROM devices WHERE account = ?", {id});
    };
    const std::string full = accounts.Register({"ann", "ann@example.com", "correct horse"}, "127.0.0.1").playerId;
    for (int i = 0; i < server::Accounts::MaxDevices; ++i) accounts.LinkDevice(full, deviceId(i));
    accounts.LinkDevice(full, deviceId(0));  // Linking one that it has takes no room.
    // Device 100 belongs to another account before the full one tries to take it. The refusal must
    // come before the device is unlinked, so it still logs in to its old account afterwards.
    const std::string other = accounts.LoginWithDevice(deviceId(100), true, "127.0.0.2").playerId;

    Device phone(url);
    ASSERT_TRUE(phone.LogIn("ann@example.com", "correct horse"));
    const auto refused = Await([&](auto reply) { phone.backend.LinkDevice(reply); });
    EXPECT_EQ(CodeOf(refused), ErrorCode::TooManyDevices);
    EXPECT_EQ(refused.Error().httpStatus, 409);
    EXPECT_EQ(refused.Error().message, "This account is already linked to 20 devices, the most it can have.");
    EXPECT_THROW(accounts.LinkDevice(full, deviceId(100)), server::Refusal);
    EXPECT_EQ(accounts.LoginWithDevice(deviceId(100), false, "127.0.0.2").playerId, other);
    EXPECT_EQ(devices(full), "20");

    // An account that holds more, from before the cap, keeps every one of them working.
    for (int i = 20; i < 25; ++i) {
        // LinkDevice would refuse these, so the rows are inserted directly. The table is keyed by
        // the fingerprint of a device id and not by the id itself.
        server->GetRecords().database.Run("INSERT INTO devices VALUES(?, ?)",
                                          {platform::Fingerprint(deviceId(i)), full});
    }
    // Tries devices 0, 6, 12, 18 and 24, thus some from within the cap and one from beyond it.
    for (int i = 0; i < 25; i += 6) EXPECT_EQ(accounts.LoginWithDevice(deviceId(i), false, "127.0.0.1").playerId, full);
    // Linking a device that the account already has succeeds even above the cap, and the count
    // stays at 25.
    accounts.LinkDevice(full, deviceId(24));
    EXPECT_EQ(devices(full), "25");
}

// A full disk is told apart from a fault of the server, since only room on the disk can mend it.
TEST_F(AccountsTest, ADatabaseWithNoRoomLeftIsAnsweredAsSuch) {
    Device phone(url);
    // The database may have no page beyond those it has, and other devices take up the room in them.
    server->GetRecords().database.Run("PRAGMA max_page_count = 1");
    bool full = false;
    for (int i = 0; i < 20'000 && !full; ++i) {
        try {
            // Each login creates one more account, under its own device id and from its own
            // address: i = 501 puts 2 and 1 into the middle of it. Both parts stay below 250, so
            // the address is valid for all 20,000 rounds.
            server->GetRecords().accounts.LoginWithDevice(fmt::format("{:040}", i), true,
                                                          fmt::format("10.{}.{}.1", i / 250, i % 250));
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::no_space_on_device);
            full = true;
        }
    }
    // If all the accounts had fitted, the refusal below would not be about space.
    ASSERT_TRUE(full);
    // Captured only from here on, so the failure that ended the loop is not in it and the one
    // refused login must log exactly one error.
    const support::CapturedLog log;
    const auto refused = phone.LogIn(true);
    EXPECT_EQ(CodeOf(refused), ErrorCode::OutOfSpace);
    EXPECT_EQ(refused.Error().httpStatus, 507);
    // The operator learns of it.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("full")));
}

TEST_F(AccountsTest, BadRegistrationsNameTheField) {
    Device device(url);
    // This is the shortest form of address used here and it is accepted. The same one in capitals
    // is refused next, since case does not make it a different address.
    ASSERT_TRUE(device.Register("a@b"));
    EXPECT_TRUE(device.Register("A@B").Error().DetailFor("Email"));
    EXPECT_TRUE(device.Register("nobody").Error().DetailFor("Email"));
    EXPECT_TRUE(device.Register("c@d\nforged").Error().DetailFor("Email"));
    // The address is fine in the two password cases, and a refused registration leaves it free, so
    // the second one can fail only for its password.
    EXPECT_TRUE(device.Register("c@d", "short").Error().DetailFor("Password"));
    EXPECT_TRUE(device.Register("c@d", std::string(101, 'x')).Error().DetailFor("Password"));
}

TEST_F(AccountsTest, GuessingPasswordsIsSlowedAndTellsNothing) {
    Device device(url);
    device.Register("ann@example.com", "secret!");
    // An unknown address and a wrong password get the same code, so the answer does not reveal
    // which addresses are registered.
    EXPECT_EQ(CodeOf(device.LogIn("nobody@example.com", "secret!")), ErrorCode::InvalidEmailOrPassword);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(CodeOf(device.LogIn("ann@example.com", "guess!")), ErrorCode::InvalidEmailOrPassword);
    }
    // After five failures even the right password is turned away. The capital letter shows that
    // the count belongs to the address however it is written.
    EXPECT_EQ(CodeOf(device.LogIn("Ann@example.com", "secret!")), ErrorCode::RateLimited);
    now += 10;
    EXPECT_TRUE(device.LogIn("ann@example.com", "secret!"));
}

TEST_F(AccountsTest, AWriteTellsALostSessionFromALostAccount) {
    Device device(url);
    // This device has not logged in yet, so there is no session to write with.
    EXPECT_EQ(device.Save("x").Error().httpStatus, 401);
    // Here the client still holds its session but the account behind it is gone, which must be
    // reported as a missing account and not as a missing session.
    ASSERT_TRUE(server->GetRecords().accounts.Delete(device.LogIn(true)->playerId));
    EXPECT_EQ(CodeOf(device.Save("x")), ErrorCode::AccountNotFound);
    EXPECT_EQ(CodeOf(device.LogIn(false)), ErrorCode::AccountNotFound);
}

// The operator's deletion lands between a write's check of its owner and the write itself, held there by a trigger.
TEST_F(AccountsTest, AWriteThatMeetsItsOwnersDeletionIsRefusedAsForAnOwnerThatIsGone) {
    Device device(url);
    ASSERT_TRUE(device.LogIn(true));
    PlainClient client(url);
    // Files belong to an identity from the anonymous sign-in and user data to an account, so the
    // test needs an owner of each kind.
    const std::string identity =
        client.Post(platform::routes::SignInAnonymously, Json::Object({{"token", ""}})).body["token"].AsString();
    // NEW.account is the owner named in the row about to be inserted, so the trigger removes
    // exactly that account and leaves the row with no owner to refer to.
    server->GetRecords().database.Run(
        "CREATE TRIGGER deleted_meanwhile BEFORE INSERT ON user_data BEGIN "
        "DELETE FROM accounts WHERE id = NEW.account; END");
    server->GetRecords().database.Run(
        "CREATE TRIGGER deleted_meanwhile_too BEFORE INSERT ON files BEGIN "
        "DELETE FROM identities WHERE id = NEW.identity; END");
    EXPECT_EQ(CodeOf(device.Save("x")), ErrorCode::AccountNotFound);
    const PlainClient::Answer file =
        client.Post(platform::routes::WriteFile, Json::Object({{"key", "PlayerData"}, {"content", "x"}}), identity);
    EXPECT_EQ(file.body["name"].AsString(), "NotAuthenticated") << file.body.Dump();
    // As they are answered once the deletion is done.
    EXPECT_EQ(CodeOf(device.Save("x")), ErrorCode::AccountNotFound);
    EXPECT_EQ(
        client.Post(platform::routes::WriteFile, Json::Object({{"key", "PlayerData"}, {"content", "x"}}), identity)
            .status,
        401);
}

TEST_F(AccountsTest, ARequestThatGivesAKeyTwiceIsRefusedNamingIt) {
    PlainClient plain(url);
    const Json device = Json::Object({{"deviceId", std::string(40, '7')}, {"create", true}});
    const std::string session = plain.Post(platform::routes::DeviceLogin, device).body["session"].AsString();
    httplib::Client client(url);
    const httplib::Headers bearer{{"Authorization", "Bearer " + session}};
    // Each case pairs a body with the key that the refusal must name. The repeated key may stand
    // at the top level, inside the argument or inside a list. In the last case k also occurs once
    // in a separate object, which is allowed; only the second object, with k given as 2 and 3, is
    // at fault.
    const struct {
        const char* route;
        std::string body;
        const char* key;
    } cases[] = {
        {platform::routes::WriteUserData, R"({"key":"PlayerData","value":"kept","key":"Other"})", "key"},
        {platform::routes::WriteUserData, R"({"key":"PlayerData","value":"kept","value":"other"})", "value"},
        {platform::routes::RunFunction, R"({"name":"RedeemCoupon","argument":{"couponId":"A","couponId":"B"}})",
         "couponId"},
        {platform::routes::DeviceLogin,
         R"({"deviceId":"0000000000000000000000000000000000000001","create":true,)"
         R"("create":false})",
         "create"},
        {platform::routes::RunFunction,
         R"({"name":"RedeemCoupon","argument":{"couponId":"A"},"more":[{"k":1},{"k":2,"k":3}]})", "k"},
    };
    for (const auto& [route, body, key] : cases) {
        // Sent as raw text so that the repeated key reaches the server as written.
        const auto answer = client.Post(route, bearer, body, "application/json");
        ASSERT_TRUE(answer) << body;
        EXPECT_EQ(answer->status, 400) << body;
        const platform::ServiceError error = platform::ErrorFromJson(answer->status, Json::Parse(answer->body));
        EXPECT_EQ(error.code, ErrorCode::InvalidParams) << body;
        EXPECT_NE(error.DetailFor(key), nullptr) << body << ": " << answer->body;
    }
    // Nothing of the refused saves was kept, and the same keys once each are taken.
    EXPECT_TRUE(plain.Post(platform::routes::DeviceLogin, device).body["userData"].Members().empty());
    EXPECT_EQ(
        client
            .Post(platform::routes::WriteUserData, bearer, R"({"key":"PlayerData","value":"kept"})", "application/json")
            ->status,
        200);
}

TEST_F(AccountsTest, StoredDataHasAQuotaAndARefusedWriteKeepsWhatWasThere) {
    using Quota = server::StorageQuota;
    Device device(url);
    device.LogIn(true);
    // Gives nullopt when the write is accepted and the error code when it is not.
    const auto write = [&](const std::string& key, std::size_t bytes) {
        return CodeOf(Await([&](auto reply) { device.backend.WriteUserData(key, std::string(bytes, 'x'), reply); }));
    };
    ASSERT_TRUE(device.Save("kept"));
    // One byte above the largest value that is accepted, and the save made before it must survive.
    const auto tooLarge = device.Save(std::string(Quota::MaxValueBytes + 1, 'x'));
    EXPECT_EQ(CodeOf(tooLarge), ErrorCode::StorageQuotaExceeded);
    EXPECT_EQ(tooLarge.Error().httpStatus, 413);

    // Two full entries fit beside the save; a third would take the account past its total, though a smaller one
    // fits, and so does rewriting a full one, since it replaces itself.
    EXPECT_EQ(write("a", Quota::MaxValueBytes), std::nullopt);
    EXPECT_EQ(write("b", Quota::MaxValueBytes), std::nullopt);
    EXPECT_EQ(write("c", Quota::MaxValueBytes), ErrorCode::StorageQuotaExceeded);
    EXPECT_EQ(write("b", Quota::MaxValueBytes), std::nullopt);
    EXPECT_EQ(write("c", 1000), std::nullopt);
    // The account now holds PlayerData, a, b and c. A fifth key is refused even for a single byte,
    // and with a code other than that of the quota.
    EXPECT_EQ(write("d", 1), ErrorCode::TooLarge);
    EXPECT_EQ(device.LogIn(true)->userData.at("PlayerData"), "kept");
}

TEST_F(AccountsTest, LoggingOutEndsTheSessionAtTheServerAndNoOther) {
    Device phone(url), tablet(url);
    const std::string id = phone.Register("ann@example.com")->playerId;
    ASSERT_TRUE(tablet.LogIn("ann@example.com", "correct horse"));
    const auto sessions = [&] {
        return server->GetRecords().database.Text("SELECT count(*) FROM tokens WHERE subject = ? AND kind = 0", {id});
    };
    // One session for the phone and one for the tablet.
    EXPECT_EQ(sessions(), "2");
    phone.backend.ForgetCredentials();
    // ForgetCredentials gives no reply to wait for, so the count is taken only once the workers
    // have finished sending.
    engine::Worker::WaitUntilAllIdle();
    EXPECT_EQ(sessions(), "1");
    EXPECT_TRUE(tablet.Save("still mine"));

    // A copy of the token is worth nothing afterwards, and logging out twice is no fault.
    httplib::Client client(url);
    const auto post = [&](const char* route, const std::string& session, const std::string& body) {
        return client.Post(route, {{"Authorization", "Bearer " + session}}, body, "application/json")->status;
    };
    const std::string login = R"({"email":"ann@example.com","password":"correct horse"})";
    // Logging in by plain HTTP gives the test the token itself, so it can go on using it after the
    // logout.
    const std::string session =
        Json::Parse(client.Post(platform::routes::EmailLogin, login, "application/json")->body)["session"].AsString();
    const std::string save = R"({"key":"PlayerData","value":"x"})";
    EXPECT_EQ(post(platform::routes::WriteUserData, session, save), 200);
    EXPECT_EQ(post(platform::routes::Logout, session, "{}"), 200);
    EXPECT_EQ(post(platform::routes::WriteUserData, session, save), 401);
    EXPECT_EQ(post(platform::routes::Logout, session, "{}"), 200);
}

TEST_F(AccountsTest, ARecoveryTokenWorksOnceAndNotForLong) {
    Device device(url);
    device.Register("ann@example.com", "old secret");
    // Returns the token mailed last. It is the 64 characters after the last tab of the outbox, or
    // an empty string if nothing has been written. The request itself must succeed in each case,
    // even for an unknown address, so only the outbox shows the difference.
    const auto request = [&](const std::string& email) {
        EXPECT_TRUE(Await([&](auto reply) { device.backend.RequestRecovery(email, "title", reply); }));
        const std::string outbox = engine::ReadFile(folder.Path() + "/outbox.tsv").value_or("");
        return outbox.empty() ? "" : outbox.substr(outbox.rfind('\t') + 1, 64);
    };
    server::Accounts& accounts = server->GetRecords().accounts;
    EXPECT_EQ(request("nobody@example.com"), "");

    const std::string stale = request("ann@example.com");
    // Two hours are longer than a token lasts, so one that was never used is refused as well.
    now += 2 * 3600;
    EXPECT_THROW(accounts.FinishRecovery(stale, "new secret"), server::Refusal);

    const std::string token = request("ann@example.com");
    accounts.FinishRecovery(token, "new secret");
    EXPECT_THROW(accounts.FinishRecovery(token, "newer secret"), server::Refusal);
    // Recovery also ends the sessions that were open before it, so the device must log in again
    // with the new password.
    EXPECT_EQ(CodeOf(device.Save("x")), ErrorCode::NotAuthenticated);
    EXPECT_FALSE(device.LogIn("ann@example.com", "old secret"));
    EXPECT_TRUE(device.LogIn("ann@example.com", "new secret"));
}

TEST_F(AccountsTest, NoSecretIsStoredInTheClearOrReadableByOthers) {
    namespace fs = std::filesystem;
    Device device(url);
    device.LogIn(true);
    device.Register("ann@example.com", "correct horse");
    // The secrets are taken from the client's side, where they exist in the clear, to have
    // something to search for.
    const std::string deviceId = *engine::ReadFile(device.folder.Path() + "/device-id");
    const std::string roomToken = device.RoomToken()->substr(0, 64);
    const std::string session = server->GetRecords().accounts.LoginWithDevice(deviceId, false, "127.0.0.1").session;

    // Joins the bytes of all the files in the server's folder, so the search also covers what the
    // database keeps beside its main file.
    std::string stored;
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        stored += *engine::ReadFile(file.path());
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    // Finding the mark of a password hash shows that the account's data really is in the text, so
    // the searches below do not succeed on empty input.
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {std::string("correct horse"), deviceId, roomToken, session}) {
        EXPECT_EQ(stored.find(secret), std::string::npos);
    }
}

TEST_F(AccountsTest, ACouponPaysEachAccountOnceEvenInARace) {
    server::Coupons& coupons = server->GetRecords().coupons;
    coupons.Add({"GIFT", {{"currency", "Gem", 50}}, engine::DateTime::FromUnixSeconds(now + 100.0)});
    const auto redeem = [](Device& device, const std::string& code) {
        const std::string argument = Json::Object({{"couponId", code}}).Dump();
        return Json::Parse(
            *Await<std::string>([&](auto reply) { device.backend.RunFunction("RedeemCoupon", argument, reply); }));
    };

    Device other(url);
    other.LogIn(true);
    EXPECT_FALSE(redeem(other, "nothing")["success"].AsBool());
    // A leading space and small letters still match GIFT.
    EXPECT_EQ(redeem(other, " gift")["rewards"].Dump(), R"([{"type":"currency","id":"Gem","amount":50}])");

    Device(url).Register("ann@example.com");
    // A list leaves its elements where they are as it grows, so no device is moved once it has
    // logged in.
    std::list<Device> racers;
    for (int i = 0; i < 4; ++i) racers.emplace_back(url).LogIn("ann@example.com", "correct horse");
    int granted = 0;
    for (Device& racer : racers) {
        // The four requests go out without waiting for one another, all for one account. Each
        // reply adds 1 to granted if it paid.
        racer.backend.RunFunction("RedeemCoupon", R"({"couponId":"GIFT"})",
                                  [&](const auto& result) { granted += Json::Parse(*result)["success"].AsBool(); });
    }
    // This account was paid above, so it is refused. Its awaited answer comes before granted is
    // read.
    EXPECT_FALSE(redeem(other, "GIFT")["success"].AsBool());
    EXPECT_EQ(granted, 1);

    // One second past the coupon's 100. The new account has never redeemed it, so only the date
    // can be the reason for the refusal.
    now += 101;
    Device late(url);
    late.LogIn(true);
    EXPECT_EQ(redeem(late, "GIFT")["error"].AsString(), "This coupon has expired.");
}

}  // namespace
}  // namespace server_tests
