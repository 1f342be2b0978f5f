#include <fmt/ranges.h>

#include "economy/currencies/currency_service.h"
#include "economy/items/equippable_item.h"
#include "economy/skills/player_skills_service.h"
#include "economy/storages/player_equipment_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/trading/trader.h"
#include "engine/assets/resources.h"
#include "foundation/fixtures.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quests_service.h"
#include "server/database.h"

// Every record of a rich played save is spoiled in each way that no writer produces, as the device's copy and as the
// cloud's, and played through the real start. Either the copy is refused, kept as it was and the player told, and the
// other copy plays; or it plays. Either way no progress is lost, and saving goes on.
namespace game {
namespace {

using engine::Json;
using engine::Resources;

enum class Copy { Local, Cloud };
enum class Spoil { Remove, Null, Empty, WrongType, FarAbove, FarBelow };

/// What the player has earned, as the game holds it once it plays.
struct Progress {
    float gold = 0, gems = 0;
    std::vector<int> skillLevels;
    std::string heroClass, talents, worn, bag, quests;

    bool operator==(const Progress&) const = default;
};

std::string Listed(const auto& map) {
    return engine::ToJson(map).Dump();
}

Progress ProgressNow() {
    const HeroModel& hero = Storage().CurrentHero();
    Progress now{.gold = CurrencyService::Instance->Get(CurrencyType::Gold),
                 .gems = CurrencyService::Instance->Get(CurrencyType::Gem),
                 .heroClass = engine::EnumName(hero.HeroClass),
                 .talents = Listed(hero.Enhancements) + Listed(Storage().Model().ProgressProfile.Enhancements),
                 .quests = Listed(hero.Progress.completedQuests) + Listed(hero.Progress.activeQuests)};
    for (const SkillName skill : engine::EnumValues<SkillName>())
        now.skillLevels.push_back(PlayerSkillsService::Instance->GetLevelBySkillName(skill));
    const auto describe = [](const std::shared_ptr<ItemDetail>& stack) {
        return stack && stack->Item
                   ? fmt::format("{}x{}+{} ", stack->Item->guid, stack->Amount, stack->EnhancementLevel)
                   : std::string("- ");
    };
    for (const EquipmentType slot : engine::EnumValues<EquipmentType>())
        now.worn += describe(PlayerEquipmentService::Instance->Get(slot));
    for (const auto& stack : PlayerInventoryService::Instance->Items()) now.bag += describe(stack);
    return now;
}

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << fmt::format("gold {} gems {} skills {} class {} talents {} quests {}\nworn {}\nbag {}", progress.gold,
                        progress.gems, fmt::join(progress.skillLevels, ","), progress.heroClass, progress.talents,
                        progress.quests, progress.worn, progress.bag);
}

/// A hero in town with gold, gems, skill levels, a class and talents, worn gear, a bag of goods and finished quests.
void PlayARichGame(playtest::Driver& game) {
    game.Start();
    game.GoTo("1.0");
    CurrencyService::Instance->Add(CurrencyType::Gold, 500, true);
    CurrencyService::Instance->Add(CurrencyType::Gem, 30, true);
    PlayerSkillsService& skills = *PlayerSkillsService::Instance;
    for (const SkillName skill : engine::EnumValues<SkillName>()) {
        for (float step = 10; skills.GetLevelBySkillName(skill) < 12; step *= 1.05f) skills.AddExpByName(skill, step);
    }
    game.GoTo("1.0");  // Where the levels' talent reset takes place, before any talent is learned.
    // Fewer talents than the levels have earned points for, or the next load takes them back.
    int learned = 0;
    for (auto* talent : Resources::LoadAll<EnhancementConfig>("Talents")) {
        const std::string name = talent->AssetName();
        if (name == "class_1_warrior" || (name.starts_with("warrior") && learned++ < 2))
            Trader::Add(Grant{{talent, 1.f}}, false);
    }
    std::map<EquipmentType, UpgradableItem*> gear;
    for (UpgradableItem* item : Resources::LoadAll<UpgradableItem>("Items"))
        gear.try_emplace(item->equipmentType, item);
    for (const auto& [slot, item] : gear) {
        PlayerEquipmentService::Instance->Equip(std::make_shared<ItemDetail>(item, 1, 2), true);
    }
    const std::vector<Item*> items = Resources::LoadAll<Item>("Items");
    for (std::size_t i = 0; i < 24; i += 3) {
        PlayerInventoryService::Instance->Add(std::make_shared<ItemDetail>(items[i], items[i]->stackable ? 5 : 1));
    }
    for (int done = 0; done < 2; ++done) {
        const auto active = QuestsService::Instance->ActiveQuests();
        ASSERT_FALSE(active.empty());
        ASSERT_TRUE(active[0]->Name());
        QuestsService::Instance->RemoveQuest(*active[0]->Name(), true);
    }
    game.Quit();
}

server::Database ServerOf(const std::string& dataFolder) {
    return server::Database(dataFolder + "/server", server::Durability::ProcessCrash);
}

/// Records whose keys are the player's own things rather than fields: an entry that is gone, or a slot that is empty,
/// is what a writer emits for a player who has less.
bool IsMap(std::string_view key) {
    static constexpr std::string_view Maps[] = {
        "Enhancements",          "equipment",         "activeQuests",      "killStatistics",    "cards",
        "vendorBoughtItemsList", "AchievementStates", "ConditionProgress", "ActiveDailyQuests", "outputCount"};
    return std::ranges::find(Maps, key) != std::end(Maps);
}

/// Lists that a player may well have empty, and the figure that they then hold nothing of.
bool MayBeEmpty(const std::string& path) {
    static constexpr std::string_view Lists[] = {
        "Currency.Currencies", "Heroes.Heroes.0.Enhancements", "ProgressProfile.Enhancements",
        "Heroes.Heroes.0.Progress.completedQuests", "Heroes.Heroes.0.Progress.activeQuests"};
    return std::ranges::find(Lists, path) != std::end(Lists);
}

struct Target {
    std::string path;
    std::vector<std::string> steps;
    bool isField;  // A field of a record, rather than an entry of a map.
};

/// Every field of every record. Of a list or a map, the first element that is a record stands for the rest, and the
/// first entry of a map for its entries.
void Collect(const Json& json, std::vector<std::string>& steps, bool isMap, std::vector<Target>& targets) {
    if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) {
            steps.push_back(key);
            targets.push_back({fmt::format("{}", fmt::join(steps, ".")), steps, !isMap});
            Collect(value, steps, !isMap && IsMap(key), targets);
            steps.pop_back();
            if (isMap) break;
        }
    } else if (json.IsArray()) {
        const auto first = std::ranges::find_if(json.Items(), [](const Json& item) { return item.IsObject(); });
        if (first == json.Items().end()) return;
        steps.push_back(std::to_string(first - json.Items().begin()));
        Collect(*first, steps, false, targets);
        steps.pop_back();
    }
}

/// What is spoiled and how; false when that way does not apply to the value.
bool Apply(Json& save, const Target& target, Spoil spoil) {
    Json* parent = &save;
    for (std::size_t i = 0; i + 1 < target.steps.size(); ++i) {
        parent = parent->IsArray() ? &parent->Items().at(std::stoul(target.steps[i])) : parent->Find(target.steps[i]);
    }
    const std::string& key = target.steps.back();
    Json& value = *parent->Find(key);
    switch (spoil) {
        case Spoil::Remove:
        case Spoil::Null:
        case Spoil::Empty:
            // An entry that is gone, null or empty is a player who has less.
            if (!target.isField) return false;
            if (spoil == Spoil::Remove) parent->Remove(key);
            if (spoil == Spoil::Null) value = Json();
            if (spoil == Spoil::Empty) {
                if (value.IsObject())
                    value = Json::Object();
                else if (value.IsArray())
                    value = Json::Array();
                else if (value.IsString())
                    value = "";
                else
                    return false;
            }
            return true;
        case Spoil::WrongType:
            if (value.IsNull()) return false;
            value = value.IsBool() ? Json("yes") : Json(true);
            return true;
        case Spoil::FarAbove:
        case Spoil::FarBelow:
            if (!value.IsNumber()) return false;
            value = spoil == Spoil::FarAbove ? 1e300 : -1e300;
            return true;
    }
    return false;
}

constexpr const char* SpoilNames[] = {"removed", "null", "empty", "of the wrong type", "far above", "far below"};

struct Sound {
    std::string folder, local, cloud;
    Progress progress;
};

float GoldIn(PlayerDataModel& save) {
    const auto& currencies = save.Heroes.CurrentHero().Currencies;
    const auto gold = std::ranges::find(currencies, CurrencyType::Gold, &CurrencyData::name);
    return gold == currencies.end() ? 0 : (*gold)->current;
}

void Restore(const Sound& sound) {
    for (const auto& entry : std::filesystem::directory_iterator(sound.folder)) {
        const std::string name = entry.path().filename();
        if (name.starts_with("data.sav.")) std::filesystem::remove(entry.path());
    }
    engine::WriteFileSafely(sound.folder + "/data.sav", sound.local);
    ASSERT_EQ(ServerOf(sound.folder).Run("UPDATE user_data SET value = ? WHERE key = 'PlayerData'", {sound.cloud}), 1);
}

/// Plays one spoiled copy through the real start and checks the outcome; false when that way does not apply.
bool PlaySpoiled(const Sound& sound, Copy copy, const Target& target, Spoil spoil) {
    const bool local = copy == Copy::Local;
    Json save = Json::Parse(local ? DataFileHandlerService::UnCrypt(sound.local) : sound.cloud);
    // Whichever copy is spoiled is the one that the start would choose.
    Json& lastUpdated = *save.Find("Meta")->Find("lastUpdated");
    lastUpdated = lastUpdated.AsInt64() + (local ? 30 : 10) * engine::TimeSpan::TicksPerSecond;
    if (!Apply(save, target, spoil)) return false;
    SCOPED_TRACE(fmt::format("{} {} in the {} copy", target.path, SpoilNames[static_cast<int>(spoil)],
                             local ? "device's" : "cloud's"));
    Restore(sound);
    const std::string text = local ? DataFileHandlerService::Crypt(save.Dump()) : save.Dump();
    if (local) {
        engine::WriteFileSafely(sound.folder + "/data.sav", text);
    } else {
        EXPECT_EQ(ServerOf(sound.folder).Run("UPDATE user_data SET value = ? WHERE key = 'PlayerData'", {text}), 1);
    }

    playtest::Options options;
    options.dataFolder = sound.folder;
    playtest::Driver game(options);
    game.Until("the title", [&] { return game.IsShown("tap-awaiter") || game.IsShown("new-game-button"); });
    const std::string told = game.IsShown("error-msg") ? game.TextOf("error-msg") : "";
    game.Start(playtest::SaveChoice::LocalIfAsked);

    const std::string keptAs = sound.folder + (local ? "/data.sav.damaged" : "/data.sav.cloud");
    const bool refused = engine::FileExists(keptAs);
    if (refused) {
        EXPECT_EQ(engine::ReadFile(keptAs), text) << "kept byte for byte";
        EXPECT_THAT(told, testing::HasSubstr("could not be read, and is kept as " + keptAs));
    }
    Progress expected = sound.progress;
    const Progress now = ProgressNow();
    if (!refused && spoil == Spoil::Empty && MayBeEmpty(target.path)) {
        // What the player then has of it is nothing; all else is as it was.
        if (target.path == "Currency.Currencies") expected.gems = now.gems;
        if (target.path.ends_with("Enhancements")) expected.talents = now.talents;
        if (target.path.find("Quests") != std::string::npos) expected.quests = now.quests;
    }
    EXPECT_EQ(now, expected) << (refused ? "refused" : "played");

    // Saving goes on, and holds what plays.
    game.Pause();
    game.Until("the cloud write", [] { return !Storage().Saving(); });
    const auto file = SavedIn(sound.folder);
    EXPECT_TRUE(file && GoldIn(*file) == now.gold) << "the file holds what plays";
    EXPECT_EQ(GoldIn(*PlayerDataModel::FromJson(
                  *ServerOf(sound.folder).Text("SELECT value FROM user_data WHERE key = 'PlayerData'"))),
              now.gold);
    return true;
}

/// The account's records, the hero slots and the hero's records with its progress are spoiled in every way.
bool IsOfTheAccountOrTheHero(const Target& target) {
    const auto& steps = target.steps;
    const bool ofHero = steps.size() >= 4 && steps[0] == "Heroes" && steps[1] == "Heroes";
    return steps.size() == 1 || (steps.size() == 2 && steps[0] == "Heroes") ||
           (ofHero && (steps.size() == 4 || (steps.size() == 5 && steps[3] == "Progress")));
}

/// Deeper fields stand for many alike, so only one way in so many of spoiling them is played, in turn in each copy; and
/// under the sanitizers, which are slower, the records too take turns between the copies. This keeps the sweep to a few
/// minutes.
#if defined(__SANITIZE_ADDRESS__)
constexpr int RecordStride = 2, DeepStride = 16;
#else
constexpr int RecordStride = 1, DeepStride = 4;
#endif

class SaveSweep : public testing::TestWithParam<Copy> {};

TEST_P(SaveSweep, EverySpoiledRecordIsRefusedOrPlaysWithAllTheProgress) {
    const support::TemporaryFolder folder;
    Sound sound{.folder = folder.Path()};
    {
        playtest::Driver game(InFolder(folder));
        ASSERT_NO_FATAL_FAILURE(PlayARichGame(game));
    }
    sound.local = *engine::ReadFile(folder.Path() + "/data.sav");
    sound.cloud = *ServerOf(folder.Path()).Text("SELECT value FROM user_data WHERE key = 'PlayerData'");
    {
        // As the sound save plays after a restart: the baseline.
        playtest::Driver game(InFolder(folder));
        game.Start();
        sound.progress = ProgressNow();
        ASSERT_GT(sound.progress.gold, 0);
        ASSERT_EQ(sound.progress.heroClass, "Warrior");
        ASSERT_NE(sound.progress.quests.find("[\""), std::string::npos) << "some quests are done";
        game.Quit();
    }
    sound.local = *engine::ReadFile(folder.Path() + "/data.sav");
    sound.cloud = *ServerOf(folder.Path()).Text("SELECT value FROM user_data WHERE key = 'PlayerData'");

    std::vector<Target> targets;
    std::vector<std::string> steps;
    Collect(Json::Parse(GetParam() == Copy::Local ? DataFileHandlerService::UnCrypt(sound.local) : sound.cloud), steps,
            false, targets);
    // A number far out of range is one way of spoiling it; each copy takes it on one side.
    const Spoil farOut = GetParam() == Copy::Local ? Spoil::FarBelow : Spoil::FarAbove;
    const bool second = GetParam() == Copy::Cloud;
    int records = 0, deep = 0, played = 0;
    for (const Target& target : targets) {
        for (const Spoil spoil : {Spoil::Remove, Spoil::Null, Spoil::Empty, Spoil::WrongType, farOut}) {
            const bool whole = IsOfTheAccountOrTheHero(target);
            const int stride = whole ? RecordStride : DeepStride;
            if ((whole ? records : deep)++ % stride != (second ? stride / 2 : 0)) continue;
            played += PlaySpoiled(sound, GetParam(), target, spoil);
            if (HasFatalFailure()) return;
        }
    }
    RecordProperty("played", played);
}

INSTANTIATE_TEST_SUITE_P(Copies, SaveSweep, testing::Values(Copy::Local, Copy::Cloud),
                         [](const testing::TestParamInfo<Copy>& copy) {
                             return copy.param == Copy::Local ? "OfTheDevice" : "OfTheCloud";
                         });

}  // namespace
}  // namespace game
