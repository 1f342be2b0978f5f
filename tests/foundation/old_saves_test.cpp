#include <filesystem>
#include <functional>

#include "engine/core/text.h"
#include "foundation/fixtures.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"

// Saves from before the first release, of the old format and of the earlier layouts, as players bring them: each is
// started three times, played a minute each time, and every copy that the game writes is read back whole by the driver
// as the next start would read it. Whatever the game wrote once it must take again, with all that was played since.
namespace game {
namespace {

using engine::Json;
using testing::IsEmpty;

constexpr char Q0killboars[] = "6f29203d-d018-5091-a77d-8c33b80ce3e7";
constexpr char Q1killboars[] = "8a7f6312-08ad-5676-b033-b8777f5c84d1";
constexpr char Q8chopash[] = "e3969543-4f19-5b2e-b06d-75c6f89b4e1f";
constexpr char Q9killslime[] = "e51000e8-ef01-54a3-83b5-ea92b1266b7d";
constexpr char Q22killrats[] = "fb2a6f8a-54b2-5689-a8d7-dbce07986c9d";
constexpr char BeebShiny[] = "dae613b1-5fdc-5b4d-b729-7bed43aa0603";
/// 2026-02-27, in the form that saves keep dates.
constexpr std::int64_t Stamped = 5250765618427387905;

/// What the kill quests that the saves hold have counted.
const char Kills[] = R"({"Green Slime": 3, "Rat": 3})";

/// A record of the old format, of one hero, on its way to the slimes.
Json OldRecord(Json quests, Json completed) {
    Json record = Json::Parse(R"({"version": "0.140", "scene": "1.4", "visitedScenes": ["1.0", "1.4"]})");
    record.Set("killStatistics", Json::Parse(Kills));
    record.Set("activeQuests", std::move(quests));
    record.Set("completedQuests", std::move(completed));
    return record;
}

/// A save of the current layout, of the version given, whose heroes hold the progress given.
Json Layout(const char* version, Json heroes, std::int64_t stamp = Stamped) {
    Json save = Json::Parse(AsPlayed(Json::Object({{"Heroes", Json::Object({{"Heroes", std::move(heroes)}})}}).Dump()));
    save.Find("Meta")->Set("version", version);
    save.Find("Meta")->Set("lastUpdated", stamp);
    return save;
}

Json Hero(const char* scene, Json visited, Json quests, Json completed) {
    return Json::Object({{"Name", "Wren"},
                         {"Progress", Json::Object({{"scene", scene},
                                                    {"visitedScenes", std::move(visited)},
                                                    {"activeQuests", std::move(quests)},
                                                    {"completedQuests", std::move(completed)},
                                                    {"killStatistics", Json::Parse(Kills)}})}});
}

Json Held(const char* quest, const char* progress = "3") {
    return Json::Object({{quest, progress}});
}

struct OldSave {
    const char* what;
    /// "save.quelt" for the old format, else "data.sav".
    const char* file;
    Json save;
    /// A quest that the selected hero holds, and must go on holding.
    const char* held;
    /// A skin that a pet wears, which the account must list.
    const char* worn = nullptr;
};

std::vector<OldSave> OldSaves() {
    const Json none = Json::Array();
    Json pet = Json::Parse(R"({"$type": "PetSaveData, Game", "petName": "Beeb", "level": 3, "tier": 1,
        "isUnlocked": true, "petSlot": 0})");
    pet.Set("skinGuid", BeebShiny);
    Json withPet = OldRecord(Held(Q0killboars, "1"), none);
    withPet.Set("petSaveData", Json::Array({pet}));
    withPet.Set("activePetName", "Beeb");
    Json undated = OldRecord(Held(Q9killslime), Json::Array({Q0killboars}));
    undated.Set("lastUpdated", 0), undated.Set("lastRewarded", 0), undated.Set("lastPetEggUtc", 0);
    Json unplaced = OldRecord(Json::Object(), none);
    unplaced.Set("scene", "1.2"), unplaced.Set("visitedScenes", none);
    Json twoHeroes = Json::Array(
        {Hero("1.0", Json::Array({"1.0"}), Held(Q9killslime), none), Hero("1.2", none, Held(Q0killboars, "0"), none)});
    Json pets = Layout("0.203.9", Json::Array({Hero("1.0", Json::Array({"1.0"}), Held(Q0killboars, "0"), none)}));
    pets.Find("Pets")->Set("petSaveData", Json::Array({pet}));
    return {
        {"an old file holding a quest past the start with none completed", "save.quelt",
         OldRecord(Held(Q9killslime), none), Q9killslime},
        {"an old file holding a quest with only the one before it completed", "save.quelt",
         OldRecord(Held(Q9killslime), Json::Array({Q8chopash})), Q9killslime},
        {"an old file holding a later quest", "save.quelt", OldRecord(Held(Q22killrats), none), Q22killrats},
        {"an old file with a gap in its chain", "save.quelt",
         OldRecord(Held(Q9killslime), Json::Array({Q0killboars, Q1killboars})), Q9killslime},
        {"an old file holding a quest that is gone", "save.quelt",
         OldRecord(Json::Object({{"a-quest-that-is-gone", "2"}, {Q9killslime, "3"}}), none), Q9killslime},
        {"an old file of a hero sent off with no visit and no quest", "save.quelt", unplaced, Q0killboars},
        {"an old file with its dates at 0", "save.quelt", undated, Q9killslime},
        {"an old file whose pet wears a skin that it never listed", "save.quelt", withPet, Q0killboars, BeebShiny},
        {"a save of 0.206.0 holding a quest past the start with none completed", "data.sav",
         Layout("0.206.0", Json::Array({Hero("1.0", Json::Array({"1.0"}), Held(Q9killslime), none)})), Q9killslime},
        {"a save of 0.206.0 with a gap in its chain", "data.sav",
         Layout("0.206.0", Json::Array({Hero("1.0", Json::Array({"1.0"}), Held(Q9killslime),
                                             Json::Array({Q0killboars, Q1killboars}))})),
         Q9killslime},
        {"a save of 0.150 holding a later quest, undated", "data.sav",
         Layout("0.150", Json::Array({Hero("1.0", Json::Array({"1.0"}), Held(Q22killrats), none)}), 0), Q22killrats},
        {"a save of 0.206.0 whose other hero stands where it has not been", "data.sav", Layout("0.206.0", twoHeroes),
         Q9killslime},
        {"a save of 0.203.9 whose pet wears a skin that it never listed", "data.sav", pets, Q0killboars, BeebShiny},
    };
}

class OldSaveStarts : public testing::TestWithParam<OldSave> {};

/// Each start takes the save that the one before wrote, on the device and on the server alike, and the hero goes on
/// with the quest that it held: nothing is refused, nothing moved aside, nothing begun anew.
TEST_P(OldSaveStarts, ThreeTimesWhole) {
    const OldSave& old = GetParam();
    const support::TemporaryFolder folder;
    const std::string text = old.save.Dump();
    folder.Write(old.file, old.file == std::string("data.sav") ? DataFileHandlerService::Crypt(text) : text);
    playtest::Driver game(InFolder(folder));
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(fmt::format("start {}", start));
        if (start > 1) game.Relaunch(engine::TimeSpan::FromMinutes(5));
        game.Start();
        EXPECT_FALSE(Storage().IsFirst());
        EXPECT_THAT(Storage().Problems(), IsEmpty());
        const ProgressModel& progress = Storage().CurrentHero().Progress;
        ASSERT_TRUE(progress.activeQuests.Contains(old.held)) << "the quest held goes on";
        EXPECT_GE(engine::TryParse<int>(progress.activeQuests.GetOr(old.held)).value_or(-1),
                  std::string_view(old.held) == Q0killboars ? 0 : 3);
        if (old.worn) {
            EXPECT_THAT(Storage().Model().Pets.unlockedSkinGuids, testing::Contains(old.worn));
        }
        game.Wait(60);
    }
    game.Quit();
    for (const char* aside : {"data.sav.damaged", "save.quelt.damaged", "data.sav.cloud", "data.sav.unmended.2"})
        EXPECT_FALSE(engine::FileExists(folder.Path() + "/" + aside)) << aside;
}

INSTANTIATE_TEST_SUITE_P(BeforeTheFirstRelease, OldSaveStarts, testing::ValuesIn(OldSaves()), [](const auto& row) {
    std::string name;
    for (const char c : std::string_view(row.param.what)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

/// A save of the first release whose hero holds a quest with none before it reached, as one written from an older save
/// by a build before this mend is: its start marks the quests before it done, says so, and keeps the file as it stood
/// beside it. The next start finds nothing to mend.
TEST(OldSaves, AReleasedSaveIsMadeWholeOnceAndKeptAsItStood) {
    const support::TemporaryFolder folder;
    const std::string scrambled = DataFileHandlerService::Crypt(
        Layout("1.0.0", Json::Array({Hero("1.0", Json::Array({"1.0"}), Held(Q9killslime), Json::Array())})).Dump());
    folder.Write("data.sav", scrambled);
    const std::string kept = folder.Path() + "/data.sav.unmended";
    {
        const support::CapturedLog log;
        playtest::Driver game(InFolder(folder));
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("QuestsFollowTheStory")));
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(kept)));
        game.Start();
        EXPECT_THAT(Storage().Problems(), IsEmpty());
        EXPECT_THAT(Storage().CurrentHero().Progress.completedQuests, testing::Contains(Q8chopash));
        EXPECT_EQ(engine::ReadFile(kept), scrambled);
        game.Wait(60);
        const support::CapturedLog again;
        game.Relaunch();
        game.Start();
        EXPECT_THAT(again.lines, testing::Not(testing::Contains(testing::HasSubstr("The save is mended"))));
        EXPECT_TRUE(Storage().CurrentHero().Progress.activeQuests.Contains(Q9killslime));
    }
    EXPECT_FALSE(engine::FileExists(kept + ".2"));
}

/// The driver reads back each save that the game writes as the next start would, and fails the test that plays on when
/// that start would refuse the save, or would have to mend it, naming the rule and where it is broken.
TEST(ReadBack, FailsTheGameThatWritesWhatTheNextStartWouldNotTakeWhole) {
    const struct {
        const char* what;
        std::function<void(PlayerDataModel& model)> spoil;
        const char* failure;
    } rows[] = {
        {"a save without the account's event tickets",
         [](PlayerDataModel& model) {
             std::erase_if(model.Currency.Currencies,
                           [](const auto& record) { return record->name == CurrencyType::EventTicket; });
         },
         "would refuse the save that the game wrote: Currency.Currencies: the account lacks the record of EventTicket "
         "(TheAccountHoldsItsEventTickets)"},
        {"a save whose hero wears a cosmetic that the account lacks",
         [](PlayerDataModel& model) { model.Heroes.CurrentHero().EquippedMtx.push_back("luna-skin"); },
         "would have to mend the save that the game wrote:\nPurchases.MtxIds: the account lacks the cosmetic "
         "\"luna-skin\" that a hero wears (EveryWornCosmeticIsOwned), made whole"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const support::TemporaryFolder folder;
        folder.Write(
            "data.sav",
            DataFileHandlerService::Crypt(
                Layout("1.0.0", Json::Array({Hero("1.0", Json::Array({"1.0"}), Held(Q0killboars), Json::Array())}))
                    .Dump()));
        playtest::Driver game(InFolder(folder));
        game.Start();
        game.Wait(1);
        row.spoil(Storage().Model());
        Storage().Save(true);
        try {
            game.Step();
            ADD_FAILURE() << "the driver played on";
        } catch (const playtest::Failure& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(row.failure));
        }
    }
}

}  // namespace
}  // namespace game
