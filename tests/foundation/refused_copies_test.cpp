#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "foundation/fixtures.h"
#include "platform/protocol/routes.h"
#include "platform/protocol/secrets.h"
#include "ports/backend_account.h"
#include "server/database.h"
#include "server/limits.h"

// What the start does with copies of the save that cannot be read: each is kept, the title says where, and the game
// goes on with the copy that can be, or, when none can, with a new game that the player chose.
namespace game {
namespace {

using engine::Json;
using testing::HasSubstr;
using testing::Not;

std::string CloudCopyIn(const support::TemporaryFolder& folder) {
    server::Database database(folder.Path() + "/server", server::Durability::ProcessCrash);
    return database.Text("SELECT value FROM user_data WHERE key = 'PlayerData'").value_or("");
}

void SetCloudCopy(const support::TemporaryFolder& folder, const std::string& json) {
    server::Database database(folder.Path() + "/server", server::Durability::ProcessCrash);
    ASSERT_EQ(database.Run("UPDATE user_data SET value = ? WHERE key = 'PlayerData'", {json}), 1);
}

/// Plays a game to town in a folder of its own, so that the device and the server hold a copy of it.
void PlayToTown(const support::TemporaryFolder& folder) {
    playtest::Driver game(InFolder(folder));
    game.Start();
    game.GoTo("1.0");
    game.Quit();
}

void RemoveKeptCopies(const support::TemporaryFolder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("data.sav") || name.starts_with("save.quelt")) std::filesystem::remove(entry.path());
    }
}

/// With the device's file unreadable and the cloud's copy refused, the title says that neither can be read and where
/// each is kept, and offers a new game; the server hears nothing until the player has chosen it, both copies stay as
/// they were, and the new game plays and is saved.
TEST(RefusedCopies, WhenNeitherCanBeReadTheTitleSaysWhereEachIsAndANewGameBegins) {
    support::TemporaryFolder folder;
    PlayToTown(folder);
    const std::string played = CloudCopyIn(folder);
    const std::string path = folder.Path() + "/data.sav";
    const auto withMeta = [&](const std::function<void(Json&)>& change) {
        Json save = Json::Parse(played);
        change(save);
        return save.Dump();
    };
    const struct {
        std::string what;
        std::string text;
    } clouds[] = {
        {"garbage", "{not a save"},
        {"an empty object", "{}"},
        {"null", "null"},
        {"a missing record", withMeta([](Json& save) { save.Remove("Currency"); })},
        {"another account's", withMeta([](Json& save) { save.Find("Meta")->Set("playFabId", "ELSEWHERE"); })},
        {"no account's", withMeta([](Json& save) { save.Find("Meta")->Remove("playFabId"); })},
    };
    struct Device {
        const char* what;
        /// Where the title says that the device's copy is kept; empty when the device has none.
        std::string kept;
        std::function<void()> spoil;
        /// Why nothing can be loaded, as the title begins to say it.
        const char* cause;
    };
    const Device garbage{"garbage in the file", path + ".damaged", [&] { folder.Write("data.sav", "not a save"); },
                         "Neither copy can be read, so"};
    const Device unconverted{"an old save that does not convert", folder.Path() + "/save.quelt",
                             [&] { folder.Write("save.quelt", "{\"version\": "); }, "Neither copy can be read, so"};
    const Device none{"no file", "", [] {}, "The account's copy is the only one, so"};
    std::vector<std::pair<const Device&, const std::string&>> pairings;
    for (const auto& cloud : clouds) pairings.emplace_back(garbage, cloud.what);
    pairings.emplace_back(unconverted, clouds[0].what);
    pairings.emplace_back(none, clouds[4].what);
    for (const auto& [device, cloudName] : pairings) {
        const auto& cloud = *std::ranges::find(clouds, cloudName, [](const auto& row) { return row.what; });
        {
            SCOPED_TRACE(fmt::format("the device's copy: {}; the cloud's: {}", device.what, cloud.what));
            RemoveKeptCopies(folder);
            device.spoil();
            const std::string deviceBytes =
                device.kept.empty() ? "" : engine::ReadFile(std::filesystem::exists(path) ? path : device.kept).value();
            SetCloudCopy(folder, cloud.text);

            const support::CapturedLog log;
            playtest::Driver game(InFolder(folder));
            game.UntilShown("new-game-button");
            game.Tap("new-game-button");  // Offered at once, for the device holds no save that it can play.
            game.UntilText("error-msg", "New Game begins a new game");
            const std::string told = game.TextOf("error-msg");
            EXPECT_THAT(told, HasSubstr("kept as " + path + ".cloud: "));
            if (!device.kept.empty()) {
                EXPECT_THAT(told, testing::AnyOf(HasSubstr("kept as " + device.kept + ": "),
                                                 HasSubstr("kept as " + device.kept + ". ")));
            }
            EXPECT_THAT(told, HasSubstr(device.cause));
            EXPECT_TRUE(log.Contains("The cloud's copy of the save is kept as " + path + ".cloud"));
            if (!device.kept.empty()) {
                EXPECT_TRUE(log.Contains(device.kept));
            }
            EXPECT_THAT(told, Not(HasSubstr("Going on loads")));
            EXPECT_TRUE(game.IsShown("new-game-button"));
            EXPECT_FALSE(game.IsShown("tap-awaiter"));
            EXPECT_FALSE(game.IsShown("retry-button"));
            game.Wait(3);
            EXPECT_EQ(CloudCopyIn(folder), cloud.text) << "nothing is written before the player chooses";

            game.Start();
            EXPECT_TRUE(Storage().IsLoaded());
            if (!device.kept.empty()) {
                EXPECT_EQ(engine::ReadFile(device.kept), deviceBytes);
            }
            EXPECT_EQ(engine::ReadFile(path + ".cloud"), cloud.text);
            game.GoTo("1.0");
            game.Pause();
            game.Until("the cloud write", [] { return !Storage().Saving(); });
            EXPECT_EQ(PlayerDataModel::FromJson(CloudCopyIn(folder))->Meta.playFabId,
                      IBackendAccount::Instance->AccountId());
            game.Quit();
        }
    }
}

/// The account's copy holds what an older build could leave: a hero holding a quest with none before it reached. It is
/// made whole as it is read, not refused, and kept as it stood beside the file; the hero plays on with the quest.
TEST(RefusedCopies, ACloudCopyThatAnOlderBuildLeftIsMadeWholeAndKeptAsItStood) {
    support::TemporaryFolder folder;
    PlayToTown(folder);
    constexpr char Q9killslime[] = "e51000e8-ef01-54a3-83b5-ea92b1266b7d";
    Json cloud = Json::Parse(CloudCopyIn(folder));
    Json& progress = *cloud.Find("Heroes")->Find("Heroes")->Items().at(0).Find("Progress");
    progress.Set("activeQuests", Json::Object({{Q9killslime, "0"}}));
    progress.Set("completedQuests", Json::Array());
    SetCloudCopy(folder, cloud.Dump());
    RemoveKeptCopies(folder);

    playtest::Driver game(InFolder(folder));
    game.Start();
    EXPECT_THAT(Storage().Problems(), testing::IsEmpty());
    EXPECT_EQ(engine::ReadFile(folder.Path() + "/data.sav.cloud.unmended"), cloud.Dump());
    EXPECT_FALSE(engine::FileExists(folder.Path() + "/data.sav.cloud"));
    const ProgressModel& played = Storage().CurrentHero().Progress;
    EXPECT_TRUE(played.activeQuests.Contains(Q9killslime));
    EXPECT_FALSE(played.completedQuests.empty());
    game.Quit();
}

// A copy larger than a write may carry is none that the game wrote, and the server could never take it back: played,
// every save of it would be refused. It is refused like any copy that cannot be read, and the device's copy plays and
// then takes its place.
TEST(RefusedCopies, ACloudCopyLargerThanAWriteMayCarryGivesWayToTheDevicesCopy) {
    support::TemporaryFolder folder;
    PlayToTown(folder);
    const auto most = static_cast<std::size_t>(server::Limits{}.saveBodyBytes);
    const struct {
        std::size_t size;
        const char* told;
    } copies[] = {
        {50 << 20,
         "The cloud's copy of the save is too large to be read (50 MB), and is not kept on this device. Going "
         "on loads the save on this device, which then takes its place in the cloud."},
        // Larger than a save's body may be, though a login's answer could hold it.
        {most + 1, "too large to be read (7 MB)"},
        // One that a write could carry is read, and refused only for what it holds.
        {most, "could not be read, and is kept as"},
    };
    for (const auto& [size, told] : copies) {
        SCOPED_TRACE(size);
        RemoveKeptCopies(folder);
        PlayToTown(folder);
        SetCloudCopy(folder, std::string(size - 2, ' ') + "{}");
        const support::CapturedLog log;
        playtest::Driver game(InFolder(folder));
        game.UntilShown("tap-awaiter");
        EXPECT_THAT(game.TextOf("error-msg"), HasSubstr(told));
        EXPECT_TRUE(log.Contains(size <= most ? "The cloud's copy of the save is kept as"
                                              : "more than a login's answer may bring"));
        game.Start();
        EXPECT_EQ(engine::World::SceneName(), "1.0");
        EXPECT_TRUE(Storage().KeptAside().empty());
        EXPECT_EQ(engine::FileExists(folder.Path() + "/data.sav.cloud"), size <= most);
        game.Pause();
        game.Until("the cloud write", [] { return !Storage().Saving(); });
        EXPECT_EQ(PlayerDataModel::FromJson(CloudCopyIn(folder))->Meta.playFabId,
                  IBackendAccount::Instance->AccountId());
    }
}

// The title says what going on does with the copies that are left, and never that it loads one that it cannot.
TEST(RefusedCopies, TheTitleSaysWhatGoingOnLoads) {
    using Kind = SaveProblem::Kind;
    const SaveProblem device{Kind::DeviceCopyUnreadable, "D", "no digits"}, old{Kind::OldSaveUnreadable, "O", ""},
        cloud{Kind::CloudCopyUnreadable, "C", ""}, notKept{Kind::CloudCopyNotKept, "", "the disk is full"},
        large{Kind::CloudCopyTooLarge, "", "50 MB"}, none{Kind::NothingToPlay, "", "neither copy can be read"},
        unwritten{Kind::NotWritten, "", "the disk is full"};
    const struct {
        std::vector<SaveProblem> problems;
        const char* told;
    } cases[] = {
        {{}, ""},
        {{unwritten}, ""},
        {{device},
         "The save on this device could not be read, and is kept as D: no digits. Going on loads your account's "
         "copy, if it has one."},
        {{old},
         "The old save on this device could not be read, and is kept as O. Going on loads your account's copy, "
         "if it has one, or else begins a new game."},
        {{cloud},
         "The cloud's copy of the save could not be read, and is kept as C. Going on loads the save on this "
         "device."},
        {{cloud, notKept},
         "The cloud's copy of the save could not be read, and is kept as C. The cloud's copy of the save could not be "
         "read, nor kept on this device: the disk is full. Going on loads the save on this device, which then takes "
         "its place in the cloud."},
        {{SaveProblem{Kind::CloudCopyUnreadable, "C", "Meta.playFabId: names another account"}},
         "The cloud's copy of the save could not be read, and is kept as C: Meta.playFabId: names another account. "
         "Going on loads the save on this device."},
        {{large},
         "The cloud's copy of the save is too large to be read (50 MB), and is not kept on this device. Going "
         "on loads the save on this device, which then takes its place in the cloud."},
        {{device, cloud, none},
         "The save on this device could not be read, and is kept as D: no digits. The cloud's copy of the save could "
         "not be read, and is kept as C. Neither copy can be read, so no save can be loaded. New Game begins a new "
         "game, and leaves each copy where it is kept."},
    };
    for (const auto& [problems, told] : cases) {
        EXPECT_EQ(TitleSaveText(problems), told) << testing::PrintToString(problems.size());
    }
    EXPECT_EQ(SaveProblemText(unwritten), "Not saved: the disk is full");
    // However much the reader said, the title shows a line of it, and no control characters.
    const std::string told = SaveProblemText({Kind::DeviceCopyUnreadable, "D", "\x1b[2J" + std::string(5000, 'x')});
    EXPECT_LT(told.size(), 400U);
    EXPECT_EQ(told.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace game
