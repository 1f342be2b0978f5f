/*
 * Takes a games profile from its sign-in dialog to an auth code, from the code to a player on a
 * test server, and from the player to cloud files. One test carries the state from step to step: a
 * later run on the same data folder reads back the file written early, so deleting the account
 * comes last. Results arrive through callbacks, which Settle or Await must bring in before they
 * are checked.
 */
#include "platform/cloud_files.h"
#include "platform/games_sign_in.h"
#include "platform/identity_client.h"
#include "platform/system_dialogs.h"
#include "server/server_fixture.h"
#include "server/storage_quota.h"

namespace server_tests {
namespace {

using platform::SignInStatus;
using IdentityTest = ServerTest;

void Settle() {
    engine::Worker::WaitUntilAllIdle();
    engine::Worker::DeliverResults();
}

/// Signs in to the games profile through its dialog.
std::string AuthCode(Device& device, bool agree = true) {
    // Stays as it is if no reply comes, so a lost callback differs from the empty code of a
    // refused sign-in.
    std::string code = "unanswered";
    platform::GamesSignIn& games = device.services.Games();
    games.AuthenticateWithDialog(
        [agree](SignInStatus status) { EXPECT_EQ(status, agree ? SignInStatus::Success : SignInStatus::Cancelled); });
    device.services.Dialogs().Answer(agree);
    // The callback writes to a local by reference, so Settle has to run it before the return.
    games.RequestAuthCode([&](const std::string& received) { code = received; });
    Settle();
    return code;
}

TEST_F(IdentityTest, AGamesProfileLeadsToOnePlayerAndOnlyTheirFiles) {
    Device device(url), stranger(url);
    platform::IdentityClient& identity = device.services.Identity();
    const auto read = [](platform::PlatformServices& services) {
        return Await<std::string>([&](auto reply) { services.Files().Read("PlayerData", reply); });
    };
    EXPECT_EQ(AuthCode(device, false), "");
    const std::string code = AuthCode(device);
    ASSERT_TRUE(Await([&](auto reply) { identity.SignInWithCode(code, reply); }));
    EXPECT_EQ(CodeOf(Await([&](auto reply) { identity.SignInWithCode(code, reply); })), ErrorCode::InvalidAuthCode);
    EXPECT_EQ(Await<platform::IdentityInfo>([&](auto reply) { identity.GetPlayerInfo(reply); })->gamesUserId,
              device.services.Games().UserId());

    EXPECT_EQ(CodeOf(read(device.services)), ErrorCode::NotFound);
    ASSERT_TRUE(Await([&](auto reply) { device.services.Files().Write("PlayerData", "é", reply); }));
    // The letter takes two bytes in UTF-8, so a size of 2 shows that bytes are counted, not
    // characters.
    EXPECT_EQ(Await<platform::CloudFileInfo>([&](auto reply) {
                  device.services.Files().Describe("PlayerData", reply);
              })->size,
              2);
    const std::string tooLarge(server::StorageQuota::MaxValueBytes + 1, 'x');
    EXPECT_EQ(CodeOf(Await([&](auto reply) { device.services.Files().Write("PlayerData", tooLarge, reply); })),
              ErrorCode::StorageQuotaExceeded);

    // Before signing in, the stranger is refused; afterwards the same key is merely not found, so
    // it does not lead to the device's file.
    EXPECT_EQ(CodeOf(read(stranger.services)), ErrorCode::NotAuthenticated);
    Await([&](auto reply) { stranger.services.Identity().SignInAnonymously(reply); });
    EXPECT_EQ(CodeOf(read(stranger.services)), ErrorCode::NotFound);
    const std::string second = AuthCode(device);
    EXPECT_EQ(CodeOf(Await([&](auto reply) { stranger.services.Identity().LinkCode(second, reply); })),
              ErrorCode::AccountAlreadyLinked);

    // Shares the first device's data folder, so the anonymous sign-in resumes that player instead
    // of making a new one, as the file's content shows.
    platform::PlatformServices nextRun({.dataFolder = device.folder.Path(), .serverUrl = url});
    nextRun.Identity().Initialize();
    ASSERT_TRUE(Await([&](auto reply) { nextRun.Identity().SignInAnonymously(reply); }));
    EXPECT_EQ(*read(nextRun), "é");

    ASSERT_TRUE(Await([&](auto reply) { identity.DeleteAccount(reply); }));
    EXPECT_FALSE(Await([&](auto reply) { nextRun.Identity().SignInAnonymously(reply); }));
    EXPECT_FALSE(nextRun.Identity().HasStoredToken());
}

}  // namespace
}  // namespace server_tests
