/*
 * Plays the game through playtest::Driver and checks when a save is written, which of the device's
 * and the backend's copies is played, and what becomes of a copy that cannot be. The outcome is
 * mostly read past the running game, from data.sav and the files beside it, and compared with the
 * live model in Storage(). Tests that edit files between two runs share one TemporaryFolder and
 * end the first game before they touch it. The failstacks counter serves as a marker: a test
 * changes it and then looks for the change in the copy that was written or chosen. The tests of a
 * full disk lower a limit of the whole process, so they restore it before they go on.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "foundation/fixtures.h"
#include "foundation/save/saving_service.h"
#include "online/login/disk_full.h"
#include "online/login/playfab_service.h"
#include "platform/protocol/secrets.h"
#include "ports/backend_account.h"
#include "progression/heroes/alternative_characters_service.h"
#include "server/database.h"

namespace game {

namespace {

TEST(Storage, SavesFromTheFirstArrivalInTownAndRestsBetweenSaves) {
    playtest::Driver game;
    game.Start();
    game.Pause();
    // Pause asks for a save at once, yet before the hero has been to town it must leave no file,
    // which SavedIn reports as null.
    EXPECT_EQ(SavedIn(game.DataFolder()), nullptr);

    game.GoTo("1.0");
    EXPECT_EQ(SavedIn(game.DataFolder())->Heroes.CurrentHero().Progress.scene, "1.0");
    EXPECT_EQ(SavedIn(game.DataFolder())->Meta.version, "1.0.0");

    // Reads the file anew on each call, so after an increment it stays false until a later write
    // has reached the disk.
    const auto isSaved = [&] {
        return SavedIn(game.DataFolder())->Currency.failstacks == Storage().Model().Currency.failstacks;
    };
    ++Storage().Model().Currency.failstacks;
    // This request follows the save made on arrival too closely and is held back, so the file
    // still has the old count. The autosave then brings it up to date within the limit given to
    // Until, while the Pause below writes without any wait.
    SavingService::Instance->SaveGame();
    EXPECT_FALSE(isSaved());
    game.Until("the autosave", isSaved, 61);
    ++Storage().Model().Currency.failstacks;
    game.Pause();
    EXPECT_TRUE(isSaved());
}

/// Relaunches after a visit to town, with the device's copy that many seconds ahead of the cloud's and one change.
void LeadLocally(playtest::Driver& game, int seconds) {
    game.Start();
    game.GoTo("1.0");
    game.Relaunch();
    // The change goes into the device's copy after the relaunch and before the caller's Start
    // decides between the two. Afterwards a failstacks of 1 means that the device's copy is
    // played, and 0 the cloud's.
    PlayerDataModel& local = *Storage().LocalPlayerDataModel();
    local.Meta.lastUpdated += seconds * engine::TimeSpan::TicksPerSecond;
    local.Currency.failstacks = 1;
}

TEST(Storage, OfTwoCopiesTheLaterWinsAndABigGapIsThePlayersChoice) {
    using enum playtest::SaveChoice;
    // The cases sit on both sides of the limit: a lead of 59 seconds is settled without a
    // question, one of 60 is asked about. With no lead the cloud's copy is played. In the last
    // case the device is an hour ahead and the cloud is picked, so the 0 shows that the player's
    // answer outweighs the later time.
    const struct {
        int localLead;
        playtest::SaveChoice choice;
        int failstacks;
    } cases[] = {{0, Unasked, 0}, {7, Unasked, 1}, {59, Unasked, 1}, {60, Local, 1}, {3600, Cloud, 0}};
    for (const auto& [localLead, choice, failstacks] : cases) {
        SCOPED_TRACE(localLead);
        playtest::Driver game;
        LeadLocally(game, localLead);
        game.Start(choice);
        EXPECT_EQ(Storage().Model().Currency.failstacks, failstacks);
    }
}

TEST(Storage, AStartFailsWhenTheChoiceOfSavesIsNotWhatTheTestExpects) {
    using enum playtest::SaveChoice;
    // This checks the driver that the test above relies on. At 60 seconds the question comes
    // though none is expected; at 0 and 30 an answer is ready but no question comes. Each mismatch
    // must throw, or a wrong limit could go unnoticed.
    for (const auto& [localLead, choice] : {std::pair{60, Unasked}, {0, Local}, {30, Cloud}}) {
        SCOPED_TRACE(localLead);
        playtest::Driver game;
        LeadLocally(game, localLead);
        EXPECT_THROW(game.Start(choice), playtest::Failure);
    }
}

TEST(Storage, ADamagedFileIsKeptAsideAndTheGameStarts) {
    using Files = DataFileHandlerService;
    for (const std::string& damaged : {std::string("848"), Files::Crypt(R"({"Heroes": 3})"),
                                       Files::Crypt(R"({"Meta": {"version": "soon"}})"), std::string()}) {
        support::TemporaryFolder folder;
        folder.Write("data.sav", damaged);
        // The log is captured before the driver is made, because the constructor already reads the
        // file and reports the damage; no Start is needed for the checks below.
        const support::CapturedLog log;
        playtest::Driver game(InFolder(folder));
        EXPECT_TRUE(Storage().IsFirst());
        EXPECT_EQ(engine::ReadFile(folder.Path() + "/data.sav.damaged"), damaged);
        EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(folder.Path() + "/data.sav.damaged")));
    }
}

// Declared ahead of its definition further down, since the tests in between call it.
std::optional<std::string> SavedInTown(const support::TemporaryFolder& folder);

TEST(Storage, SpacesAroundTheDigitsOfTheFileAreNoDamage) {
    support::TemporaryFolder folder;
    const auto saved = SavedInTown(folder);
    for (const char* around : {"\n", " \r\n", "\t  "}) {
        // Every round wraps the text first saved, not the file of the round before, so the spaces
        // do not pile up.
        folder.Write("data.sav", around + *saved + around);
        playtest::Driver game(InFolder(folder));
        EXPECT_FALSE(Storage().IsFirst()) << testing::PrintToString(around);
        EXPECT_TRUE(Storage().KeptAside().empty());
    }
}

/// Plays on with the backend's copy of the account replaced by that text, and says what the title screen told.
std::string StartWithTheCloudCopy(const support::TemporaryFolder& folder, const std::string& copy) {
    {
        // The block closes the database before the driver starts a game on the same folder.
        server::Database database(folder.Path() + "/server", server::Durability::ProcessCrash);
        // Run gives the number of rows changed. Exactly one means that the account already had a
        // cloud copy to replace, so the folder must have been played to town before this is
        // called.
        EXPECT_EQ(database.Run("UPDATE user_data SET value = ? WHERE key = 'PlayerData'", {copy}), 1);
    }
    const support::CapturedLog log;
    playtest::Driver game(InFolder(folder));
    game.UntilShown("tap-awaiter");
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(folder.Path() + "/data.sav.cloud")));
    const std::string told = game.IsShown("error-msg") ? game.TextOf("error-msg") : "";
    game.Start();
    // The device's save was made in town, so arriving there shows that it was played in place of
    // the refused copy.
    EXPECT_EQ(engine::World::SceneName(), "1.0");
    return told;
}

// The next cloud write replaces a refused copy, so the device keeps each, never one over another nor one twice. Of
// many, it keeps the first, which may be the last to hold the progress, and the latest three, and it tells them by a
// digest.
TEST(Storage, RefusedCloudCopiesAreKeptOnceTheFirstAndTheLatestThree) {
    support::TemporaryFolder folder;
    SavedInTown(folder);
    const std::string kept = folder.Path() + "/data.sav.cloud";
    support::CapturedLog log;
    // The colon is part of the match: without it, the name ending in .cloud would also be found in
    // a message about .cloud.2.
    EXPECT_THAT(StartWithTheCloudCopy(folder, "{"), testing::HasSubstr("kept as " + kept + ":"));
    EXPECT_THAT(StartWithTheCloudCopy(folder, "{}"), testing::HasSubstr("kept as " + kept + ".2:"));
    EXPECT_THAT(StartWithTheCloudCopy(folder, "{"), testing::HasSubstr("kept as " + kept + ":"));
    // The second "{" took no number of its own, so [3] becomes .3 and so on up to .7. From the
    // fifth on, each new copy pushes out the oldest but the first: .5 replaces .2, .6 replaces .3
    // and .7 replaces .4.
    for (int copy = 3; copy <= 7; ++copy) {
        EXPECT_THAT(StartWithTheCloudCopy(folder, fmt::format("[{}]", copy)),
                    testing::HasSubstr(fmt::format("kept as {}.{}:", kept, copy)));
    }
    // A copy met before is recognised even when it is not the latest: it is told under its old
    // name and pushes nothing out.
    EXPECT_THAT(StartWithTheCloudCopy(folder, "[6]"), testing::HasSubstr("kept as " + kept + ".6:"));
    EXPECT_TRUE(log.Contains(fmt::format("The cloud's copy kept as {}.4 gives way to {}.7", kept, kept)));

    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("data.sav.cloud")) found[name] = engine::ReadFile(entry.path().string()).value_or("");
    }
    const std::map<std::string, std::string> expected = {
        {"data.sav.cloud", "{"}, {"data.sav.cloud.5", "[5]"}, {"data.sav.cloud.6", "[6]"}, {"data.sav.cloud.7", "[7]"}};
    std::string digests;
    // The list holds one line for each copy still kept, its digest and its name, with the first
    // copy at the top and the rest by number. Those that gave way must be gone from it too. It
    // shares the prefix of the copies, so it is taken out of the found files before they are
    // compared.
    for (const auto& [name, text] : expected) digests += platform::Fingerprint(text) + ' ' + name + '\n';
    const std::string list = found["data.sav.cloud.digests"];
    found.erase("data.sav.cloud.digests");
    EXPECT_EQ(found, expected);
    EXPECT_EQ(list, digests);
}

// Only a hero that has reached town lets the game save; a main hero that has not must not stop it for good.
TEST(Storage, SavingGoesOnWhenTheHeroPlayedIsNotTheMainOne) {
    support::TemporaryFolder folder;
    {
        playtest::Driver game(InFolder(folder));
        game.Start();
        game.GoTo("1.0");
        Storage().Model().Heroes.CreateNewHero("Wren");
        AlternativeCharactersService::Instance->TryChangeHeroTo(1);
        game.Until("the other hero", [] { return Storage().Model().Heroes.LastSelectedHero == 1; });
        game.GoTo("1.0");
        game.Quit();
    }
    auto save = engine::Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(folder.Path() + "/data.sav")));
    engine::Json& heroes = *save.Find("Heroes")->Find("Heroes");
    // Starting from the other hero's record gives the main one a complete record, so that only its
    // progress differs and the save is not refused as damaged.
    heroes.Items().at(0) = heroes.Items().at(1);
    // The main hero has played the tutorial only.
    heroes.Items().at(0).Find("Progress")->Set("visitedScenes", engine::Json::Array({"0.1"}));
    heroes.Items().at(0).Find("Progress")->Set("scene", "0.1");
    engine::Json& lastUpdated = *save.Find("Meta")->Find("lastUpdated");
    lastUpdated = lastUpdated.AsInt64() + 30 * engine::TimeSpan::TicksPerSecond;  // Ahead of the cloud's copy.
    folder.Write("data.sav", DataFileHandlerService::Crypt(save.Dump()));

    playtest::Driver game(InFolder(folder));
    game.Start();
    // Were the edited file refused, the cloud's copy would be played, in which the main hero has
    // been to town, and the check below would prove nothing.
    ASSERT_FALSE(engine::FileExists(folder.Path() + "/data.sav.damaged")) << "the device's save is the one played";
    ++Storage().Model().Currency.failstacks;
    game.Pause();
    EXPECT_EQ(SavedIn(folder.Path())->Currency.failstacks, Storage().Model().Currency.failstacks);
}

TEST(Storage, BrokenContentStopsTheStartAndDoesNotPassForADamagedFile) {
    support::TemporaryFolder folder;
    folder.Write("data.sav", DataFileHandlerService::Crypt(R"({"InventoryProfile": {"stash": [{"itemGuid": "a"}]}})"));
    playtest::Options options = InFolder(folder);
    // The constructor itself must throw, so the broken item has to be defined through this hook;
    // afterwards there would be no game to define it in.
    options.beforeInstall = [] { engine::Resources::Instance->Define("Items/Broken", R"({"type": "Ore"})"); };
    EXPECT_THROW(playtest::Driver{options}, engine::ContentError);
    EXPECT_TRUE(engine::FileExists(folder.Path() + "/data.sav"));
}

TEST(Storage, ANewerSaveIsNeitherLoadedNorWrittenOver) {
    const std::string newer = DataFileHandlerService::Crypt(
        R"({"Meta": {"version": "1.0.1"}, "Heroes": {"Heroes": [{"Progress": {"visitedScenes": ["1.0"]}}]}})");
    support::TemporaryFolder folder;
    folder.Write("data.sav", newer);
    const support::CapturedLog log;
    playtest::Driver game(InFolder(folder));
    game.Wait(1);
    Storage().TapToStart();
    game.Wait(1);
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("1.0.1")));
    EXPECT_EQ(engine::World::SceneName(), "_init");
    EXPECT_THAT(game.Dump(), testing::HasSubstr("Cannot load a save"));
    // In a game that plays, Pause writes a save. Here it must leave the file exactly as it was,
    // even after the tap to start.
    game.Pause();
    game.Quit();
    EXPECT_EQ(engine::ReadFile(folder.Path() + "/data.sav"), newer);
}

/// A save is refused with the words of its own cause: only one of a newer version asks for an update.
TEST(Storage, ASaveOfNoVersionIsNotCalledNewer) {
    playtest::Driver game;
    game.Wait(1);
    auto model = std::make_shared<PlayerDataModel>();
    model->Meta.version = "banana";
    // The model is handed over directly, past the reading of files, where such a version would
    // already have been kept aside as damage.
    Storage().ApplyPlayerDataAndLoad(model);
    game.Wait(1);
    EXPECT_EQ(engine::World::SceneName(), "_init");
    const std::string shown = game.Dump();
    EXPECT_THAT(shown, testing::HasSubstr("Cannot load a save"));
    EXPECT_THAT(shown, testing::HasSubstr("names no version of the game (\"banana\")"));
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("newer")));
}

TEST(Storage, AFullDiskLeavesTheLastGoodSave) {
    playtest::Driver game;
    game.Start();
    game.GoTo("1.0");
    const auto good = engine::ReadFile(game.DataFolder() + "/data.sav");

    support::CapturedLog log;
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Half the size of the good save lets a write begin but not finish. The hard limit stays as it
    // was, so that the soft one can be raised again.
    const rlimit halfAFile{good->size() / 2, before.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process; when it is
    // ignored, the write fails with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &halfAFile);
    Storage().Save(true, false);
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_TRUE(log.Contains("could not be saved"));
    EXPECT_EQ(engine::ReadFile(game.DataFolder() + "/data.sav"), good);
    // A failed save must not remain pending, or whoever waits for Saving() to end would wait for
    // good.
    EXPECT_FALSE(Storage().Saving());
}

/// Plays a new game in the folder to town and quits; what its save file then holds.
std::optional<std::string> SavedInTown(const support::TemporaryFolder& folder) {
    playtest::Driver game(InFolder(folder));
    game.Start();
    game.GoTo("1.0");
    game.Quit();
    return engine::ReadFile(folder.Path() + "/data.sav");
}

/// Takes the only way that a start problem leaves: its button, which quits.
void QuitFromTheProblem(std::optional<playtest::Driver>& game) {
    game->Tap("button-ok");
    game->Until(
        "the game to quit", [] { return engine::Runtime::Instance->HasQuit(); }, 5);
    // Destroys the driver and leaves the optional empty, so the caller can read the files and
    // start another game on the same folder.
    game.reset();
}

TEST(Storage, ADiskTooFullToStartOnIsToldInTheWindowAndCostsNothing) {
    support::TemporaryFolder folder;
    const auto saved = SavedInTown(folder);
    const std::string file = folder.Path() + "/data.sav";
    std::optional<playtest::Driver> game;

    support::CapturedLog log;
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit nearlyFull{16 * 1024, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    // Only the making of the game runs under the limit, so the problem shown below is one met
    // there and remembered after the limit is lifted.
    game.emplace(InFolder(folder));
    setrlimit(RLIMIT_FSIZE, &before);
    game->Wait(3);
    EXPECT_THAT(game->Dump(), testing::HasSubstr("The disk is full"));
    EXPECT_THAT(game->TextOf("network-error"), testing::HasSubstr("Free some space"));
    EXPECT_FALSE(game->IsShown("tap-awaiter"));
    QuitFromTheProblem(game);
    EXPECT_EQ(engine::ReadFile(file), saved);

    // With room again, the same account and save go on.
    game.emplace(InFolder(folder));
    game->Start();
    EXPECT_EQ(engine::World::SceneName(), "1.0");
}

// The server's database opens, but it has no room for the login; that is no matter of the connection either.
TEST(Storage, AServerTooFullToLogInOnIsToldInTheWindowAndCostsNothing) {
    support::TemporaryFolder folder;
    const auto saved = SavedInTown(folder);
    const std::string file = folder.Path() + "/data.sav";

    std::optional<playtest::Driver> game(InFolder(folder));
    game->Wait(1);
    const auto answer = platform::ServiceError::Of(platform::ErrorCode::OutOfSpace, DiskFull::Advice(folder.Path()));
    // The login's failure is raised by hand, so no disk has to be filled. The answer is passed by
    // its address and has to outlive the call.
    PlayfabService::Instance->OnDoneAuth.Raise(&answer);
    game->Wait(1);
    EXPECT_THAT(game->TextOf("network-error"), testing::HasSubstr("The disk is full"));
    EXPECT_THAT(game->TextOf("network-error"), testing::HasSubstr("Free some space"));
    EXPECT_FALSE(game->IsShown("retry-container"));
    QuitFromTheProblem(game);
    EXPECT_EQ(engine::ReadFile(file), saved);
}

TEST(Storage, ACloudWriteThatHadToWaitHoldsTheModelAsItWasSaved) {
    playtest::Driver game;
    game.Start();
    game.GoTo("1.0");
    Storage().Save(true, true);
    // The second save comes while the first cloud write is still under way, so it has to wait. The
    // model is changed right after, and the text that finally arrives must be the one from before
    // the change.
    Storage().Save(true, true);
    const std::string saved = Storage().Model().ToJson();
    ++Storage().Model().Currency.failstacks;
    Storage().Model().Heroes.CurrentHero().Progress.visitedScenes.clear();  // No later save hides the outcome.

    game.Relaunch();
    game.Until("the login", [] { return IBackendAccount::Instance->CloudCopy().has_value(); });
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole saves.
    EXPECT_TRUE(IBackendAccount::Instance->CloudCopy() == saved);
}

TEST(Storage, ALocalSaveDoesNotHideAPendingCloudWrite) {
    playtest::Driver game;
    game.Start();
    game.GoTo("1.0");
    Storage().Save(true, true);
    // The second argument asks for a cloud write as well. This save goes to the device alone, and
    // its end must not report the earlier cloud write as done.
    Storage().Save(true, false);
    EXPECT_TRUE(Storage().Saving());
    game.Until(
        "the cloud write", [] { return !Storage().Saving(); }, 5);
}

}  // namespace

}  // namespace game
