/*
 * Drives a running game client through its title screen, login forms and pop-ups against a test
 * server, then checks what the player is told and where the progress ends up. Control goes in by
 * taps on named widgets. Results are read from four places: the screen, the live model behind
 * Storage(), the files in a device's folder and the server's records. The phone and the tablet are
 * separate folders, so a save that appears on the second one must have come through the server. A
 * number planted in the save tells one copy from another. Server work is answered later, so a step
 * that depends on it is preceded by a wait.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>

#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "foundation/util/clientside_verification.h"
#include "online/login/account_info_popup.h"
#include "online/login/firebase_start.h"
#include "online/login/playfab_service.h"
#include "online/online_fixture.h"
#include "platform/cloud_files.h"
#include "platform/games_sign_in.h"
#include "platform/identity_client.h"
#include "platform/protocol/routes.h"
#include "platform/system_dialogs.h"
#include "server/plain_client.h"
#include "server/storage_quota.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A number in the save that nothing in play changes.
int& Keepsake() {
    // This is a reference into the model of the running game, so the same call plants the number
    // and reads it. The tests call it afresh after a relaunch instead of holding the reference.
    return Storage().Model().InfinityTower.currency;
}

// Steps that several tests share. PlayOnPhone ends with the game closed, while
// PlayToTownSavedOnline leaves it running, so that a test can go on to change the save or the
// server beneath it.
class Login : public OnlineTest {
protected:
    /// Plays a game with that keepsake and quits. Answers its player id.
    std::string PlayOnPhone(int keepsake) {
        Launch(phone);
        PlayToTown();
        Keepsake() = keepsake;
        const std::string id = PlayerId();
        // Nothing is saved explicitly here: tests that launch the phone again and look for the
        // keepsake rely on quitting to have kept it.
        game->Quit();
        return id;
    }

    /// Plays to town with that keepsake and waits until the server holds it. Answers the player id.
    std::string PlayToTownSavedOnline(int keepsake) {
        Launch(phone);
        PlayToTown();
        Keepsake() = keepsake;
        Storage().Save(true, true);
        // Save returns before the server has answered. Tests that then replace the server or make
        // it refuse need the first copy to have arrived, or their check that the old value
        // survived would mean nothing.
        game->Until("the cloud write", [] { return !Storage().Saving(); });
        return PlayerId();
    }

    // Begins at the title and waits for its login button. The first tap opens the form and the
    // similarly named button sends it. The outcome is not awaited, since callers expect different
    // ones: an error under a field, a player id or an offer of a new game.
    void LogIn(const std::string& email, const std::string& password) {
        game->UntilShown("btn-login");
        game->Tap("btn-login");
        FillForm(*game, "login-container", email, password);
        game->Tap("button-login");
    }

    // The argument is the widget to tap in the system dialog, its accept or its decline button.
    // Waiting for the accept button serves both, as it shows that the dialog is up. What follows
    // the answer is left to the caller to wait for.
    void SignInWithGamesProfile(const char* answer) {
        game->UntilShown("btn-login-gpgs");
        game->Tap("btn-login-gpgs");
        game->Tap("button-sign-in-gpgs");
        game->UntilShown("SystemDialog/accept");
        game->Tap(answer);
    }

    /// Gives the phone a games profile whose online file store holds that save.
    void SeedGamesSave(const std::string& json, const std::string& key = "PlayerData") {
        SeedGamesSave(phone, json, key);
    }
    // Works as a bare client of that device, without a game, so no save is loaded or written on
    // the way. The order matters: the profile must be signed in before it can give a code, and the
    // code must be exchanged for an identity before the file is written.
    void SeedGamesSave(const support::TemporaryFolder& device, const std::string& json,
                       const std::string& key = "PlayerData") {
        const auto client = Connect(device);
        client->Games().Activate();
        client->Games().AuthenticateWithDialog([](platform::SignInStatus) {});
        client->Dialogs().Answer(true);
        // The callback captures the client by reference, so it has to run before this function
        // returns. The waits below see to that.
        client->Games().RequestAuthCode([&](const std::string& code) { client->Identity().SignInWithCode(code, {}); });
        // One wait is for the code and one for the sign-in that the code's callback starts. With a
        // single wait the write could go out before there is an identity to write as.
        AwaitAnswers();
        AwaitAnswers();
        client->Files().Write(key, json, {});
        AwaitAnswers();
    }
};

TEST_F(Login, ANewGameLoadsOnceWithoutATapAndIsResumedWithOne) {
    Launch(phone);
    int loads = 0;
    // Stands for the subscriber. The subscription is made before New Game is tapped, so the first
    // load is counted too.
    const engine::Object listener;
    Storage().Loaded.Subscribe(&listener, [&] { ++loads; });
    game->UntilShown("new-game-button");
    game->Tap("new-game-button");
    game->Until("the load", [&] { return loads > 0; });
    // A tap while the new game is on its way in must not start a second load. The count is
    // therefore compared only once the scene is reached, not as soon as the first load is seen.
    game->TapAt({640, 400});
    game->UntilScene("0.1");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine::Runtime::Instance->TargetFrameRate(), 30);

    const std::string id = PlayOnPhone(7);
    Launch(phone, 1);
    game->UntilText("status", "Tap to continue");
    game->Tap("user-info-container");
    // Tapping the player's info copies the id, which is compared with the one noted before the
    // game was closed.
    EXPECT_EQ(engine::Runtime::Instance->GetDesktop().Clipboard(), id);
    game->Tap("tap-awaiter");
    game->UntilScene("1.0");
    EXPECT_EQ(Keepsake(), 7);
}

TEST_F(Login, AGuestWhoLogsOutIsWarnedThatTheProgressStaysHereAndCanGoOnWithIt) {
    const std::string id = PlayOnPhone(7);
    Launch(phone, 1);
    game->UntilText("status", "Tap to continue");
    game->Tap("btn-logout");
    // Nothing is lost yet: the player is told where the progress stays and how to come back to it, and may stay.
    game->UntilShown("logout-popup");
    EXPECT_THAT(game->TextOf("logout-popup"), HasSubstr("stays on this device"));
    EXPECT_THAT(game->TextOf("logout-popup"), HasSubstr("Continue as guest"));
    game->Tap("button-cancel-logout");
    // Cancelling must leave both things as they were: the login, seen by the id, and the title
    // that waits for a tap.
    EXPECT_EQ(PlayerId(), id);
    EXPECT_TRUE(game->IsShown("tap-awaiter"));

    game->Tap("btn-logout");
    game->Tap("button-confirm-logout");
    // Logging out empties the id but not the device. The same id and the keepsake of 7 come back
    // below through the guest button.
    EXPECT_EQ(PlayerId(), "");
    // The title offers that progress, beside a new game.
    game->Tap("btn-continue-guest");
    game->UntilText("status", "Tap to continue");
    EXPECT_EQ(PlayerId(), id);
    game->Tap("tap-awaiter");
    game->UntilScene("1.0");
    EXPECT_EQ(Keepsake(), 7);
}

TEST_F(Login, ProgressRegisteredOnOneDeviceIsThereOnAnotherAndNoSecretLeaks) {
    Launch(phone);
    PlayToTown();
    Keepsake() = 42;
    const std::string id = PlayerId();
    AccountInfoPopup::Instance->ShowUiWindow();
    // The gems are a reward for registering, so a guest must not see the button. It appears once
    // the sign-up has gone through.
    EXPECT_FALSE(game->IsShown("btn-claim-gems"));
    game->Tap("button-register");
    // The blanks around the address are deliberate: the tablet logs in below without them, so they
    // must have been dropped on the way.
    FillForm(*game, "sign-up-container", " ann@example.com ", Password);
    game->Tap("button-sign-up");
    game->UntilShown("btn-claim-gems");
    game->Tap("btn-claim-gems");
    EXPECT_TRUE(Storage().Model().Flags.registrationGemsReceived);
    game->Quit();

    // The tablet has not been used in this test and holds no save of its own, so the 42 found
    // there can only have come from the server.
    Launch(tablet, 1);
    LogIn("ann@example.com", Password);
    game->UntilText("user-info", id);
    game->Start();
    EXPECT_EQ(Keepsake(), 42);
    // The second start fills in no form: the login has to outlast the game.
    game->Relaunch();
    game->UntilText("user-info", id);

    // Gathers what was written in places where a secret could end up: the save in the cloud and on
    // the device, the log lines, and the telemetry files of both devices.
    std::string written = CloudSaveOf(id) + Storage().GetLocalSaveString();
    for (const std::string& line : log.lines) written += line;
    for (const auto* device : {&phone, &tablet}) {
        for (const auto& file : std::filesystem::directory_iterator(device->Path() + "/telemetry")) {
            written += *engine::ReadFile(file.path());
        }
    }
    EXPECT_EQ(written.find(Password), std::string::npos);
    // Device ids, sessions, tokens and codes are all this long.
    std::size_t run = 0, longestHex = 0;
    // Counts the current run of hex digits and keeps the longest. For "ab12-f" the run goes 1, 2,
    // 3, 4, 0, 1 and the longest stays 4. Pieces joined without a separator can only lengthen a
    // run, so the joining cannot hide a secret. The unsigned type matters because isxdigit is
    // undefined for negative values.
    for (const unsigned char c : written) longestHex = std::max(longestHex, run = std::isxdigit(c) ? run + 1 : 0);
    EXPECT_LT(longestHex, 64u);

    // An account with an address is reached again by logging in, and logs out without the guest's warning.
    game->Until("the account's kind", [] { return !PlayfabService::Instance->IsAnonymous; });
    game->Tap("btn-logout");
    EXPECT_EQ(PlayerId(), "");
    EXPECT_FALSE(game->IsShown("logout-popup"));
    EXPECT_FALSE(game->IsShown("btn-continue-guest"));
    EXPECT_TRUE(game->IsShown("btn-login"));
}

TEST_F(Login, TheFormsShowEachErrorUnderItsFieldAndRecoveryTellsNothing) {
    server->GetRecords().accounts.Register({"ann", "ann@example.com", Password}, "127.0.0.1");
    Launch(phone);
    // Both entries are wrong at once, "short" having five characters where six are needed. Each
    // message must stand under its own field, and the first must not hide the second. The texts
    // are read without a wait, as the form judges them itself.
    LogIn("nobody", "short");
    EXPECT_THAT(game->TextOf("input-field-email"), HasSubstr("Wrong Email"));
    EXPECT_THAT(game->TextOf("input-field-password"), HasSubstr("Password must be between 6 and 100 characters"));

    game->Tap("button-close-form");
    // This password is long enough to pass the form's own check, so the refusal has to come from
    // the server and is waited for.
    LogIn("ann@example.com", "a wrong guess");
    game->UntilText("input-field-password", "Invalid Email or Password");
    game->Tap("forgot-password-button");
    // No address is typed for the recovery. The outbox shows that the one from the login form was
    // used.
    game->Tap("button-send-reset-password");
    game->UntilShown("password-sent");
    EXPECT_THAT(*engine::ReadFile(serverFolder.Path() + "/outbox.tsv"), HasSubstr("ann@example.com"));
    game->Tap("button-close-sent-popup");

    // A request that the server refuses is not said to be sent.
    for (int i = 0; i < 2; ++i) server->GetRecords().accounts.RequestRecovery("ann@example.com", "title", "127.0.0.1");
    game->Tap("forgot-password-button");
    game->Tap("button-send-reset-password");
    // The wait that it names runs on the server's clock, which is the machine's.
    game->UntilText("password-error", "Too many recovery requests. Please try again in ");
    EXPECT_FALSE(game->IsShown("password-sent"));
    // Takes a picture only if the variable names a folder. No check depends on it.
    if (const char* shots = std::getenv("HEARTHWARD_SHOTS")) game->Shot(std::string(shots) + "/recovery-refused.png");
    game->Tap("button-close-password-popup");

    game->Tap("sign-up-switch-button");
    FillForm(*game, "sign-up-container", "ann@example.com", Password);
    game->Tap("button-sign-up");
    // The address already belongs to the account registered at the start, and the server's code
    // for that is shown under the email field.
    game->UntilText("input-field-email", "2001: ");
}

TEST_F(Login, AnAccountWithAllTheDevicesItMayHaveStillLogsInAndSaysThisOneIsNotLinked) {
    server::Accounts& accounts = server->GetRecords().accounts;
    const std::string ann = accounts.Register({"ann", "ann@example.com", Password}, "127.0.0.1").playerId;
    // The format pads with zeros to forty digits, so 7 becomes thirty-nine zeros and a 7. The ids
    // are distinct and each uses up one of the account's places, leaving none for the phone.
    for (int i = 0; i < server::Accounts::MaxDevices; ++i) accounts.LinkDevice(ann, fmt::format("{:040}", i));
    Launch(phone);
    LogIn("ann@example.com", Password);
    // Only the linking fails. The message tells the player so, while the id and the tap prompt
    // checked next show that the login itself stands.
    game->UntilText("error-msg", "This account is already linked to 20 devices, the most it can have.");
    EXPECT_EQ(PlayerId(), ann);
    EXPECT_TRUE(game->IsShown("tap-awaiter"));
}

TEST_F(Login, ASaveOfAnotherAccountLogsOutAndRegisteringThenStartsAfresh) {
    PlayOnPhone(7);
    server::Accounts& accounts = server->GetRecords().accounts;
    const std::string bob = accounts.Register({"bob", "bob@example.com", Password}, "127.0.0.1").playerId;
    // Moves the phone over to another account behind the game's back. The next start logs in by
    // device and gets Bob's id, while the save on the phone still names the first player.
    accounts.LinkDevice(bob, *engine::ReadFile(phone.Path() + "/device-id"));
    Launch(phone, 1);
    game->UntilShown("new-game-button");
    EXPECT_TRUE(WasReported("playfab_cached_id_not_local"));
    EXPECT_EQ(PlayerId(), "");
    // Lets the requests under way reach the server first. Counted too early, the session of the
    // device's login could still be there and the result would be 2.
    AwaitAnswers();
    const auto sessions =
        server->GetRecords().database.Text("SELECT count(*) FROM tokens WHERE subject = ? AND kind = 0", {bob});
    EXPECT_EQ(sessions, "1") << "the session of the device's login is over; the one of the registration goes on";

    // After this logout New Game leads to the sign-up form, not straight into a game.
    game->Tap("new-game-button");
    FillForm(*game, "sign-up-container", "new@example.com", Password);
    game->Tap("button-sign-up");
    game->Start();
    EXPECT_EQ(engine::World::SceneName(), "0.1");
    // Zero, not 7: the new account must not inherit the save that was found on the device.
    EXPECT_EQ(Keepsake(), 0);

    // The other account's save may be all that is left of it: the new game's first save does not write over it.
    game->GoTo("1.0");
    EXPECT_EQ(SavedIn(phone.Path())->InfinityTower.currency, 0);
    const auto replaced = engine::ReadFile(phone.Path() + "/data.sav.replaced");
    // Stops the test if nothing was set aside, because the next line dereferences the result.
    ASSERT_TRUE(replaced);
    EXPECT_EQ(PlayerDataModel::FromJson(DataFileHandlerService::UnCrypt(*replaced))->InfinityTower.currency, 7);
}

TEST_F(Login, AServerThatDiesLosesNothingBlocksNothingAndCanBeRetried) {
    PlayOnPhone(1);
    Launch(phone, 1);
    game->Start();
    // From here on the server holds the save with 1, and the changes below can only reach the
    // device. That makes the two copies differ once a server is back.
    server.reset();
    Keepsake() = 2;
    Storage().Model().Heroes.CurrentHero().OfflineProgress.action = "Killing";
    // This is the name the save stores. The window that compares the two saves must show the
    // player's name for the same creature, which is checked below.
    Storage().Model().Heroes.CurrentHero().OfflineProgress.entityUniqueName = "Giant Crab";
    game->Wait(65);
    game->Relaunch();

    game->UntilShown("retry-button");
    // The first retry is made with the server still gone and has to lead back to the retry button.
    // Only the second one, after the restart, can get through.
    game->Tap("retry-button");
    game->UntilShown("retry-button");
    StartServer();
    game->Tap("retry-button");
    game->UntilText("status", "Tap to continue");
    game->Tap("tap-awaiter");
    // The device's copy and the server's differ, so the player is asked which to load. The cloud's
    // side shows "-" because it was saved before a target was set.
    game->UntilShown("local-load");
    EXPECT_EQ(game->TextOf("LocalSave/game-version"), engine::Runtime::Instance->AppVersion());
    EXPECT_EQ(game->TextOf("LocalSave/uniquename"), "The Tide King") << "a target goes by the name the player knows";
    EXPECT_EQ(game->TextOf("CloudSave/uniquename"), "-");
    game->Tap("local-load");
    game->UntilScene("1.0");
    // The local copy was chosen, so the 2 set without a server counts, not the 1 that the server
    // kept.
    EXPECT_EQ(Keepsake(), 2);
}

TEST_F(Login, ANewGameRefusedForTooManyAccountsFromOneNetworkSaysSo) {
    for (int i = 0; i < 5; ++i) {
        // Creates five accounts from the address that the game also comes from, each with a device
        // id of its own. The game's request is then the sixth and is refused.
        server->GetRecords().accounts.LoginWithDevice(fmt::format("{:040}", i), true, "127.0.0.1");
    }
    Launch(phone);
    game->UntilShown("new-game-button");
    game->Tap("new-game-button");
    game->UntilShown("retry-button");
    EXPECT_THAT(game->TextOf("error-msg"), HasSubstr("Too many new accounts from your network"));
    game->Tap("retry-button");
    game->UntilShown("new-game-button");
    // Retrying goes back to the title, and the old refusal must not linger there beside the new
    // game on offer.
    EXPECT_FALSE(game->IsShown("error-msg"));
}

TEST_F(Login, AnAccountDeletedDuringPlayIsLoggedOutAndPlayGoesOnInANewOne) {
    Launch(phone);
    PlayToTown();
    const std::string deleted = PlayerId();
    // Deleted directly in the records, so the game is not told. It finds out after the pause
    // below, and the empty id is the sign that it did.
    server->GetRecords().accounts.Delete(deleted);
    game->Pause();
    game->Until("the logout", [] { return PlayerId().empty(); });
    // Set after the logout, while there is no account at all. Finding it after the relaunch shows
    // that play without an account is still kept.
    Keepsake() = 3;
    game->Relaunch();
    game->Start();
    EXPECT_EQ(Keepsake(), 3);
    EXPECT_NE(PlayerId(), "");
    EXPECT_NE(PlayerId(), deleted);
    // The player's own save went on into the new account, so nothing was replaced and no file may
    // have been set aside. This is the counterpart of the test where the save belonged to somebody
    // else.
    EXPECT_FALSE(engine::FileExists(phone.Path() + "/data.sav.replaced"));
}

TEST_F(Login, ABadCloudCopyNeverCostsTheLocalSaveAndIsNeverOverwrittenByAnEmptyOne) {
    const std::string id = PlayOnPhone(7);
    server::Accounts& accounts = server->GetRecords().accounts;
    // Gives the guest's account an address and password, so that the tablet can reach the very
    // account that the phone plays on.
    accounts.AddCredentials(id, {"ann", "ann@example.com", Password}, "127.0.0.1");
    accounts.WriteUserData(id, "PlayerData", "{damaged");
    Launch(tablet, 1);
    LogIn("ann@example.com", Password);
    // Trying again would fetch the same copy: the player may begin anew in its place, which it does not cost.
    game->UntilShown("new-game-button");
    EXPECT_THAT(game->TextOf("error-msg"), HasSubstr("kept as " + tablet.Path() + "/data.sav.cloud: "));
    EXPECT_THAT(
        game->TextOf("error-msg"),
        HasSubstr(". The account's copy is the only one, so no save can be loaded. New Game begins a new game"));
    EXPECT_FALSE(game->IsShown("tap-awaiter"));
    game->Quit();
    // Read after quitting, so that a save made on the way out would show. The tablet had nothing
    // worth writing over the damaged copy.
    EXPECT_EQ(CloudSaveOf(id), "{damaged");

    // The phone still has a good save of its own. Neither an unreadable copy nor an empty one may
    // displace it, so 7 is expected both times.
    for (const char* copy : {"{damaged", ""}) {
        // Written again in each round, because the phone may save over it while it plays.
        accounts.WriteUserData(id, "PlayerData", copy);
        Launch(phone, 2);
        game->Start();
        EXPECT_EQ(Keepsake(), 7) << copy;
        game->Quit();
    }

    // A version far ahead, with text where the heroes' data should be. This copy is not treated as
    // damaged and passed over like the ones before: loading stops with an error, even though the
    // phone holds a good save, and the button opens a page.
    accounts.WriteUserData(id, "PlayerData", R"({"Meta":{"version":"99.0"},"Heroes":"in a form yet to come"})");
    Launch(phone, 3);
    game->UntilText("status", "Tap to continue");
    game->Tap("tap-awaiter");
    game->UntilText("error-h1", "Cannot load a save");
    game->Tap("button-ok");
    EXPECT_THAT(engine::Runtime::Instance->GetDesktop().lastUrl, HasSubstr("example.com"));
}

// What was said of one account's copy that could not be read, and the new game offered in its place, go with its login.
TEST_F(Login, AfterAnAccountWhoseCopyCannotBeReadAnotherPlaysItsOwn) {
    const std::string id = PlayOnPhone(7);
    server::Accounts& accounts = server->GetRecords().accounts;
    accounts.AddCredentials(id, {"ann", "ann@example.com", Password}, "127.0.0.1");
    const server::Login other = accounts.Register({"bob", "bob@example.com", Password}, "127.0.0.1");
    // Only Bob's copy is damaged. Ann's is good, so whatever is still said of damage after her
    // login would be left over from his.
    accounts.WriteUserData(other.playerId, "PlayerData", "{damaged");
    Launch(tablet);
    LogIn("bob@example.com", Password);
    game->UntilShown("new-game-button");
    EXPECT_THAT(game->TextOf("error-msg"), HasSubstr("New Game begins a new game"));
    game->Tap("btn-logout");
    LogIn("ann@example.com", Password);
    game->UntilText("status", "Tap to continue");
    EXPECT_THAT(game->TextOf("error-msg"), Not(HasSubstr("New Game begins")));
    game->Start();
    EXPECT_EQ(Keepsake(), 7);
    // Neither the failed login nor Ann's play on the same tablet may have written to Bob's
    // account.
    EXPECT_EQ(CloudSaveOf(other.playerId), "{damaged");
}

// The games profile's copy holds what an older build could leave: a hero holding a quest with none before it reached.
// It is made whole as it is read, and kept beside the save as it stood.
TEST_F(Login, AGamesProfileCopyThatAnOlderBuildLeftIsMadeWholeAndKeptAsItStood) {
    Launch(phone);
    PlayToTown();
    constexpr char Q9killslime[] = "e51000e8-ef01-54a3-83b5-ea92b1266b7d";
    // Takes a copy of the model while the game runs, so the edits below touch neither the running
    // game nor the phone's save.
    PlayerDataModel save = Storage().Model();
    game->Quit();
    // A save that names an account is refused by this sign-in as already migrated, so the id has
    // to go.
    save.Meta.playFabId.clear();
    ProgressModel& progress = save.Heroes.CurrentHero().Progress;
    progress.activeQuests.Clear();
    // Builds the old state by hand: one quest held, and the list of completed ones emptied below.
    progress.activeQuests.Add(Q9killslime, "0");
    progress.completedQuests.clear();
    // Kept as text so that the file set aside can be compared character for character with what
    // was uploaded.
    const std::string left = save.ToJson();
    SeedGamesSave(tablet, left);

    Launch(tablet);
    SignInWithGamesProfile("SystemDialog/accept");
    game->UntilScene("1.0");
    EXPECT_EQ(engine::ReadFile(tablet.Path() + "/data.sav.cloud.unmended"), left);
    const ProgressModel& played = Storage().CurrentHero().Progress;
    // The mending may add to the save but not take the held quest away: it is still there, and the
    // completed list is no longer empty.
    EXPECT_TRUE(played.activeQuests.Contains(Q9killslime));
    EXPECT_FALSE(played.completedQuests.empty());
}

TEST_F(Login, TheGamesProfileBringsOnlyASaveThatHasNoAccountYet) {
    Launch(phone);
    SignInWithGamesProfile("SystemDialog/decline");
    // Declining is treated like a profile without a save, so a new game remains on offer.
    game->UntilText("error-msg", "save doesn't exist");
    EXPECT_TRUE(game->IsShown("new-game-button"));

    PlayerDataModel save;
    save.InfinityTower.currency = 9;
    // A save that names an account is reached by logging in to that account. It is refused here,
    // and this time no new game is offered.
    save.Meta.playFabId = "ELSEWHERE";
    SeedGamesSave(save.ToJson());
    Launch(phone);
    SignInWithGamesProfile("SystemDialog/accept");
    game->UntilText("error-msg", "already migrated");
    EXPECT_FALSE(game->IsShown("new-game-button"));

    // The same save without the account's name is accepted, so the name alone made the difference.
    save.Meta.playFabId.clear();
    SeedGamesSave(save.ToJson());
    Launch(phone);
    SignInWithGamesProfile("SystemDialog/accept");
    game->UntilScene("0.1");
    EXPECT_EQ(Keepsake(), 9);
    game->GoTo("1.0");
    Keepsake() = 10;

    // The local save has no account either, so the next start signs in by itself and needs no tap.
    game->Relaunch();
    game->UntilScene("1.0");
    EXPECT_TRUE(WasReported("unity_save_playfab_id_null"));
    EXPECT_EQ(Keepsake(), 10);
    // Playing on the games profile goes without a backend account. The id stays empty although the
    // save was loaded.
    EXPECT_EQ(PlayerId(), "");

    // Without the profile, the same save gets a device account.
    game->Quit();
    // Done after quitting, so that the next start finds no profile. With nothing to sign in with,
    // the game falls back to a device account and carries the 10 over into it.
    std::filesystem::remove(phone.Path() + "/games-profile");
    Launch(phone, 1);
    game->Start();
    EXPECT_NE(PlayerId(), "");
    EXPECT_EQ(Keepsake(), 10);
}

// The file store's copy is replaced by the next write as the backend's is, so the device keeps it, and the title says
// so beside what the sign-in itself has to say.
TEST_F(Login, AnUnreadableCopyInTheFileStoreIsKeptAndToldBesideTheSignInsOwnWords) {
    SeedGamesSave("{not a save");
    Launch(phone);
    SignInWithGamesProfile("SystemDialog/accept");
    game->UntilText("error-msg", "kept as");
    // The text is taken once, so both messages are looked for in the same state of the title and
    // one cannot have replaced the other.
    const std::string told = game->TextOf("error-msg");
    EXPECT_THAT(told, HasSubstr("Google Play Services save doesn't exist."));
    EXPECT_THAT(told, HasSubstr("The cloud's copy of the save could not be read, and is kept as " + phone.Path() +
                                "/data.sav.cloud: "));
    EXPECT_EQ(engine::ReadFile(phone.Path() + "/data.sav.cloud"), "{not a save");
}

// The store tells a file's size before it is read, so one larger than a write may carry is refused unread.
TEST_F(Login, ACopyInTheFileStoreLargerThanAWriteMayMakeIsRefusedUnread) {
    // A small file goes in the usual way, only to create the row. Its content is then swapped in
    // the database, because no write could carry the large one.
    SeedGamesSave("{}");
    const std::string large(platform::routes::MaxBodyBytes + 1, ' ');
    // Exactly one row must change. Otherwise the seeding failed and the rest would test the small
    // file.
    ASSERT_EQ(server->GetRecords().database.Run("UPDATE files SET content = ? WHERE key = 'PlayerData'", {large}), 1);
    Launch(phone);
    SignInWithGamesProfile("SystemDialog/accept");
    // The size is rounded up to whole megabytes: 16777217 bytes, one more than the largest body,
    // is told as 17.
    game->UntilText("error-msg", "The cloud's copy of the save is too large to be read (17 MB)");
    // What was not read cannot be kept either, unlike the unreadable copy, which leaves a file
    // here.
    EXPECT_FALSE(engine::FileExists(phone.Path() + "/data.sav.cloud"));
    EXPECT_TRUE(log.Contains("cannot be read: it takes 16777217 bytes"));
}

// Nor is one that no write could take back, by the server's own limit, which the operator sets: played, it would never
// be saved online again.
TEST_F(Login, ACopyInTheFileStoreThatNoWriteCouldTakeBackIsRefusedUnread) {
    server::Limits limits;
    // 65536 bytes, far below the general limit of the protocol, so a refusal at 65537 can only
    // come from this setting.
    limits.saveBodyBytes = 64 * 1024;
    StartServer(limits);
    // The two sides of the limit. One byte over is refused by size alone. Exactly at the limit the
    // file is read, and since it is only blanks it fails as a save and is kept. A device for each
    // row keeps one round's files out of the other.
    const struct {
        const support::TemporaryFolder& device;
        std::size_t size;
        const char* told;
    } rows[] = {
        {phone, 64 * 1024 + 1, "The cloud's copy of the save is too large to be read (1 MB)"},
        {tablet, 64 * 1024, "The cloud's copy of the save could not be read, and is kept as"},
    };
    for (const auto& [device, size, told] : rows) {
        SCOPED_TRACE(size);
        SeedGamesSave(device, "{}");
        ASSERT_EQ(server->GetRecords().database.Run("UPDATE files SET content = ? WHERE key = 'PlayerData'",
                                                    {std::string(size, ' ')}),
                  1);
        Launch(device);
        SignInWithGamesProfile("SystemDialog/accept");
        game->UntilText("error-msg", told);
        // The kept file shows whether the copy was read: absent for 65537 bytes, present for
        // 65536.
        EXPECT_EQ(engine::FileExists(device.Path() + "/data.sav.cloud"), size <= 64 * 1024);
        game->Quit();
        // The update above matches by key alone. With the first device's row still there it would
        // change two rows in the second round, not one.
        ASSERT_EQ(server->GetRecords().database.Run("DELETE FROM files"), 1);
    }
}

TEST_F(Login, ALegacyCloudSaveIsConvertedUntilThereIsACurrentOne) {
    // The older form: another key, and fields that begin in lower case. The sign-in has to convert
    // it, after which the game goes on in the scene it names.
    SeedGamesSave(R"({"version": "0.150", "scene": "1.0", "infinityTower": {"currency": 9}})", "save");
    Launch(phone);
    SignInWithGamesProfile("SystemDialog/accept");
    game->UntilScene("1.0");
    EXPECT_EQ(Keepsake(), 9);
    Keepsake() = 10;

    game->Relaunch();
    game->UntilScene("1.0");
    // Ten, not nine: once there is a save in the current form, the old one must not be converted
    // over it again.
    EXPECT_EQ(Storage().UnityPlayerDataModel()->InfinityTower.currency, 10);
}

TEST_F(Login, AnOnlineFileStoreThatRefusesTheSaveDoesNotKeepItFromTheBackendAndThePlayerIsTold) {
    SeedGamesSave(R"({"version": "0.150", "scene": "1.0", "infinityTower": {"currency": 9}})", "save");
    // With the old save these make four files, so the save in its current form would need a fifth
    // and is refused.
    for (const char* other : {"a", "b", "c"}) SeedGamesSave("{}", other);  // The store holds no more files.
    Launch(phone);
    SignInWithGamesProfile("SystemDialog/accept");
    game->UntilScene("1.0");
    DismissPopups(*game);
    AccountInfoPopup::Instance->ShowUiWindow();
    game->Tap("button-register");
    FillForm(*game, "sign-up-container", "ann@example.com", Password);
    game->Tap("button-sign-up");
    // Both conditions are needed. Before the id arrives there may be no write under way, which
    // would look like a finished one.
    game->Until("the cloud writes", [] { return !PlayerId().empty() && !Storage().Saving(); });
    EXPECT_TRUE(log.Contains("The cloud save was not written"));
    EXPECT_EQ(PlayerDataModel::FromJson(CloudSaveOf(PlayerId()))->InfinityTower.currency, 9);

    // Though the backend kept it, the store did not, and the player hears of it as of any refused save.
    game->Tap("Account/Close");  // Shown again once the registration went through.
    game->UntilShown("Hud/no-cloud-saves");
    game->Tap("Hud/no-cloud-saves");
    game->UntilShown("Account/cloud-refused");
    EXPECT_THAT(game->TextOf("cloud-refused-reason"), HasSubstr("2005: "));
    game->Tap("Account/Close");

    // Frees one place in the store, so the same save can now be written and the warning has to go
    // away.
    server->GetRecords().database.Run("DELETE FROM files WHERE key = 'a'", {});
    Storage().Save(true, true);
    game->Until("the cloud write", [] { return Storage().CloudWrites().Error() == nullptr; });
    // Gives the screen time to follow the cleared error. The wait before it watches the state of
    // the writes, not the icon.
    game->Wait(0.5f);
    EXPECT_FALSE(game->IsShown("Hud/no-cloud-saves"));
}

// With the server on a disk as full as the device's, neither keeps the save, and neither window says that one does.
TEST_F(Login, ASaveThatNeitherTheServerNorTheDeviceKeepsIsToldAsSuch) {
    const std::string id = PlayToTownSavedOnline(3);
    server.reset();
    // No disk can have this much free, so the server behaves as if its disk were full without a
    // real one being filled.
    StartServer({.diskReserveBytes = std::numeric_limits<std::uintmax_t>::max()});
    // This reference into the model is used again at the end to take the padding out, so the game
    // must not be relaunched in between.
    std::vector<std::string>& padding = Storage().Model().Events.sentEvents;
    padding.push_back(std::string(4096, 'x'));  // A save that grows needs room that the server no longer has.
    const std::string temporary = phone.Path() + "/data.sav.tmp";
    // A folder stands where the temporary file of a local save belongs, so the device cannot write
    // it and the last good save stays untouched.
    mkdir(temporary.c_str(), 0700);
    Keepsake() = 4;
    Storage().Save(true, true);
    game->Until("the refusal", [] { return Storage().CloudWrites().Error() != nullptr; });
    EXPECT_EQ(Storage().CloudWrites().Error()->code, platform::ErrorCode::OutOfSpace);
    // Both copies still hold 3, so the 4 exists only in the running game. That is why two warnings
    // are expected below.
    EXPECT_EQ(SavedIn(phone.Path())->InfinityTower.currency, 3);
    EXPECT_EQ(PlayerDataModel::FromJson(CloudSaveOf(id))->InfinityTower.currency, 3);

    game->UntilShown("Hud/no-cloud-saves");
    EXPECT_TRUE(game->IsShown("Hud/not-saved"));
    game->Tap("Hud/no-cloud-saves");
    game->UntilShown("Account/cloud-refused");
    EXPECT_EQ(game->TextOf("Account/cloud-refused-text"),
              "Your latest progress is not online: the server's disk is full, and this device could not save it "
              "either: data.sav.tmp is a folder.");
    // No copy has the latest progress, so the reason must not comfort the player with a word about
    // safety.
    EXPECT_THAT(game->TextOf("cloud-refused-reason"), testing::Not(HasSubstr("safe")));
    game->Tap("Account/Close");

    rmdir(temporary.c_str());
    // Without the padding the save needs no more room than the stored one, so the server accepts
    // it although its reserve is unchanged. The folder was removed first, so the device can write
    // again too.
    padding.pop_back();
    Storage().Save(true, true);
    game->Until("the cloud write", [] { return Storage().CloudWrites().Error() == nullptr; });
    EXPECT_EQ(PlayerDataModel::FromJson(CloudSaveOf(id))->InfinityTower.currency, 4);
    EXPECT_EQ(SavedIn(phone.Path())->InfinityTower.currency, 4);
    game->Wait(0.5f);
    EXPECT_FALSE(game->IsShown("Hud/no-cloud-saves"));
    EXPECT_FALSE(game->IsShown("Hud/not-saved"));
}

TEST_F(Login, ASaveTooLargeForTheServerStaysOnTheDeviceAndThePlayerIsTold) {
    const std::string id = PlayToTownSavedOnline(3);
    std::vector<std::string>& padding = Storage().Model().Events.sentEvents;
    // The padding alone is as long as the longest value the server takes, so with the rest of the
    // save around it the whole is over the limit.
    padding.push_back(std::string(server::StorageQuota::MaxValueBytes, 'x'));
    Keepsake() = 4;
    Storage().Save(true, true);
    game->Until("the refusal", [] { return Storage().CloudWrites().Error() != nullptr; });
    // Here only the server refuses: the device has the new 4 and the server keeps the old 3. In
    // the test before, neither had the new value.
    EXPECT_EQ(SavedIn(phone.Path())->InfinityTower.currency, 4);
    EXPECT_EQ(PlayerDataModel::FromJson(CloudSaveOf(id))->InfinityTower.currency, 3);

    game->UntilShown("Hud/no-cloud-saves");
    const char* shots = std::getenv("HEARTHWARD_SHOTS");
    if (shots) game->Shot(std::string(shots) + "/cloud-refused-hud.png");
    game->Tap("Hud/no-cloud-saves");
    game->UntilShown("Account/cloud-refused");
    EXPECT_THAT(game->TextOf("cloud-refused-reason"), HasSubstr("2012: "));
    // Shown to a registered player, whose account is online while this save is not.
    EXPECT_EQ(AccountInfoPopup::Instance->Root->Require<engine::ui::Label>("cloud-title")->Text(),
              "Your account is online");
    if (shots) game->Shot(std::string(shots) + "/cloud-refused.png");
    game->Tap("Account/Close");

    // Makes the save small enough again. The next write must both deliver the 4 and clear the
    // warning, without a restart.
    padding.pop_back();
    Storage().Save(true, true);
    game->Until("the cloud write", [] { return Storage().CloudWrites().Error() == nullptr; });
    EXPECT_EQ(PlayerDataModel::FromJson(CloudSaveOf(id))->InfinityTower.currency, 4);
    game->Wait(0.5f);
    EXPECT_FALSE(game->IsShown("Hud/no-cloud-saves"));
}

TEST_F(Login, ANewerPublishedVersionPromptsForAnUpdate) {
    // Written before the launch, so that the newer version is already there when the game starts
    // and can prompt for the update.
    phone.Write("settings.json", R"({"latestVersion": "10.2"})");
    Launch(phone);
    game->UntilText("SystemDialog/text", "10.2");
    game->Tap("SystemDialog/accept");
    EXPECT_THAT(engine::Runtime::Instance->GetDesktop().lastUrl, HasSubstr("example.com"));
}

TEST_F(Login, AStartThatCannotGoOnSaysWhyAndLogsItsCause) {
    using enum FirebaseStart::ErrorType;
    struct Case {
        FirebaseStart::ErrorType type;
        const char *title, *text;
    };
    const char* connection = "Please check your cellular or Wi-Fi connection and retry.";
    Launch(phone);
    game->UntilShown("btn-login");
    // The three errors are raised directly, with no real failure behind them. They follow one
    // another on the same title, so each round also shows that the texts of the one before were
    // replaced. The detail "Unavailable" appears only in the first text; the other two advise
    // checking the connection.
    for (const Case& c : {Case{FirebaseDependency, "Unable to check Dependencies",
                               "Please check Google Play Services. Error: Unavailable"},
                          Case{ServerTimeout, "Unable to connect to Storage Server", connection},
                          Case{ServerAuthError, "Unable to connect to Auth Server", connection}}) {
        FirebaseStart::OnStartSequenceError.Raise(c.type, nullptr, "Unavailable");
        EXPECT_TRUE(game->IsShown("network-error"));
        EXPECT_FALSE(game->IsShown("connecting-container"));
        EXPECT_EQ(game->TextOf("error-h1"), c.title);
        EXPECT_EQ(game->TextOf("error-h2"), c.text);
    }

    // The exception below is raised on purpose and must not count as a failure of the game.
    game->tolerateExceptions = true;
    // Hides the fixture's log of the same name within this test, so only lines written from here
    // on are searched.
    const support::CapturedLog log;
    // Makes the pointer without throwing. The log line is then expected to join the name of the
    // error type with the exception's own words.
    FirebaseStart::OnStartSequenceError.Raise(ServerTimeout, std::make_exception_ptr(std::runtime_error("no reply")),
                                              "Available");
    EXPECT_TRUE(log.Contains("ServerTimeout encountered an error: no reply"));
}

TEST_F(Login, NamesAddressesAndPasswordsAreJudgedOnTheDevice) {
    using namespace ClientsideVerification;
    Launch(phone);
    // An empty message means the input is accepted. Blanks at the ends and a zero-width space do
    // not count, while a plain space inside a name is refused. Names are compared without regard
    // to case. 253 letters and "@b" make 255 characters, one over the limit. Three faces pass as
    // six units, but five accented letters fail although they take ten bytes.
    const struct {
        Verdict (*check)(std::string_view);
        std::string text, message;
    } cases[] = {
        {ValidateNickname, "\u00a0Ro\u200bwan ", ""},
        {ValidateNickname, " \ufeff", "Name can't be empty"},
        {ValidateNickname, "aaa", "Name must be between 4 and 12 characters"},
        {ValidateNickname, "Abcdefghijklm", "Name must be between 4 and 12 characters"},
        {ValidateNickname, "Ro wan", "Name can only contain English letters"},
        {ValidateNickname, "Zoëy", "Name can only contain English letters"},
        {ValidateNickname, "BoOob", "Inappropriate name"},
        {ValidateNickname, "TheADMINx", "Inappropriate name"},
        {VerifyEmail, " a@b ", ""},
        {VerifyEmail, "\"a b\"@[10.0.0.1]", ""},
        {VerifyEmail, "", "Email is required"},
        {VerifyEmail, std::string(253, 'a') + "@b", "Maximum 254 symbols"},
        {VerifyEmail, "a@b.", "Wrong Email"},
        {VerifyEmail, "a@@b", "Wrong Email"},
        {VerifyEmail, "Ann <a@b>", "Wrong Email"},
        {LightVerifyPassword, "😀😀😀", ""},
        {LightVerifyPassword, "", "Password is required"},
        {LightVerifyPassword, "ééééé", "Password must be between 6 and 100 characters"},
    };
    for (const auto& [check, text, message] : cases) {
        EXPECT_EQ(check(text).message, message) << text;
        // Ties the flag to the message, so a refusal without a reason fails as surely as an
        // acceptance that carries one.
        EXPECT_EQ(check(text).ok, message.empty()) << text;
    }
}

// The one rule, at its edges as the device and the server count them: six to a hundred UTF-16 units.
TEST_F(Login, TheDeviceAndTheServerTakeTheSamePasswords) {
    const std::string face = "😀";  // Two units.
    // The pairs sit on both sides of each edge. 98 letters and a face make 100 units and pass,
    // though they take 102 bytes; 99 and a face make 101 and fail. A side that counted bytes or
    // whole characters would disagree in at least one row.
    const struct {
        std::string password;
        bool taken;
    } cases[] = {
        {std::string(5, 'p'), false},
        {std::string(6, 'p'), true},
        {std::string(100, 'p'), true},
        {std::string(101, 'p'), false},
        {"ééééé", false},
        {face + face + face, true},
        {std::string(98, 'p') + face, true},
        {std::string(99, 'p') + face, false},
    };
    int account = 0;
    for (const auto& [password, taken] : cases) {
        EXPECT_EQ(ClientsideVerification::LightVerifyPassword(password).ok, taken) << password;
        // Each from an address of its own, within its sign-ups.
        const auto answer = server_tests::PlainClient(url, fmt::format("127.7.0.{}", account + 1))
                                .Post(platform::routes::Register,
                                      engine::Json::Object({{"username", fmt::format("someone{}", account)},
                                                            {"email", fmt::format("p{}@example.com", account++)},
                                                            {"password", password}}));
        EXPECT_EQ(answer.status == 200, taken) << password << ": " << answer.body.Dump();
    }
}

}  // namespace
}  // namespace game
