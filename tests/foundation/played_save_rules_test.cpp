#include <filesystem>
#include <set>

#include "economy/production/recipe.h"
#include "engine/assets/resources.h"
#include "engine/core/fields.h"
#include "foundation/config/database_registry.h"
#include "foundation/fixtures.h"
#include "foundation/rich_save.h"
#include "foundation/save/played_save_check.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quest_database.h"

// Each way in which a played save was once read as less than it held, on the rich save that the game wrote: the copy
// is refused, and the log says why. Of the rich save, the second hero is the one selected and the first is another.
namespace game {
namespace {

using engine::Json;

Json& HeroAt(Json& save, int index) {
    return save.Find("Heroes")->Find("Heroes")->Items().at(index);
}
/// The first hero, played but not selected.
Json& Other(Json& save) {
    return HeroAt(save, 0);
}
Json& Selected(Json& save) {
    return HeroAt(save, 1);
}
Json& Pet(Json& save) {
    return save.Find("Pets")->Find("petSaveData")->Items().at(0);
}
/// The second pet, which has had a stat rerolled.
Json& RerolledPet(Json& save) {
    return save.Find("Pets")->Find("petSaveData")->Items().at(1);
}
Json& ClaimedAchievement(Json& save) {
    for (auto& [id, state] : save.Find("Achievement")->Find("AchievementStates")->Members()) {
        if (!state["claimedTiers"].Items().empty()) return state;
    }
    throw std::logic_error("the rich save claims no achievement tier");
}
Json& RecordOf(Json& hero, std::string_view list, std::string_view key, int value) {
    for (Json& record : hero.Find(list)->Items()) {
        if (record[key].AsInt64() == value) return record;
    }
    throw std::logic_error("no such record");
}
Json& Gold(Json& hero) {
    return RecordOf(hero, "Currencies", "name", static_cast<int>(CurrencyType::Gold));
}
Json& Skill(Json& hero, SkillName skill) {
    return RecordOf(hero, "skillModels", "ESkill", static_cast<int>(skill));
}
/// A queue of the smeltery at work, as the game saves one while it runs; the rich save has finished its own.
Json& RunningQueue(Json& save) {
    Json& collection = save.Find("ProcessingData")->Find("queuesCollections")->Items().at(0);
    const Json queue = Json::Object({{"recipeGuid", engine::Resources::Require<Recipe>("Craft/CopperBar").guid},
                                     {"activeProcess", Json::Object({{"startTime", save["Meta"]["lastUpdated"]}})},
                                     {"queuedProcessesCount", 3}});
    Json& queues = *collection.Find("productionQueues");
    queues.Push(queue);
    return queues.Items().back();
}
void Repeat(Json& record, const std::string& key, Json first) {
    auto& members = record.Members();
    members.insert(std::ranges::find(members, key, &Json::Member::key), {key, std::move(first)});
}

/// The hero without any mark of play, in scene "0" and without a currency: one mark given back makes it played.
Json& Stripped(Json& hero) {
    Json& progress = *hero.Find("Progress");
    progress.Set("scene", "0");
    progress.Set("visitedScenes", Json::Array());
    progress.Set("activeQuests", Json::Object());
    progress.Set("completedQuests", Json::Array());
    progress.Set("killStatistics", Json::Object());
    hero.Set("HeroClass", static_cast<int>(PlayerClass::Novice));
    hero.Set("Currencies", Json::Array());
    return hero;
}
/// The hero stripped, but for what its progress holds under the key, which the rich save fills.
void StrippedButItsOwn(Json& hero, const char* key) {
    const Json own = hero["Progress"][key];
    ASSERT_NE(own.Dump().size(), 2u) << key << " holds nothing to keep";
    Stripped(hero).Find("Progress")->Set(key, own);
}
constexpr char PlayedWithoutCurrency[] = "Heroes.Heroes.0.Currencies: a played hero lacks the record of TalentPoint";

struct Row {
    const char* what;
    std::function<void(Json& save)> spoil;
    /// What the refusal says.
    const char* refusal;
};

const Row Rows[] = {
    // No version: a stamped save read as one from before every release would run the old migrations over it.
    {"no version", [](Json& save) { save.Find("Meta")->Remove("version"); }, "Meta.version: is missing"},
    {"an empty version", [](Json& save) { save.Find("Meta")->Set("version", ""); }, "Meta.version: is missing"},
    {"no version and no pets", [](Json& save) { save.Find("Meta")->Remove("version"), save.Remove("Pets"); },
     "Meta.version: is missing"},
    // Either half of the Meta marks the save as played.
    {"only the version", [](Json& save) { save.Find("Meta")->Remove("lastUpdated"); }, "Meta.lastUpdated: is missing"},
    {"only the stamp, on a version of no text", [](Json& save) { save.Find("Meta")->Set("version", ""); },
     "Meta.version: is missing from a save that is stamped"},
    {"neither, with heroes that have played", [](Json& save) { save.Set("Meta", Json::Object()); },
     "Meta: holds no version or stamp"},
    {"a hero without its progress in a save from before the first release",
     [](Json& save) { save.Find("Meta")->Set("version", "0.150"), Other(save).Remove("Progress"); },
     "a hero's record holds no Progress with its scene"},
    // Records that every writer emits.
    {"no endless tower", [](Json& save) { save.Remove("InfinityTower"); }, "InfinityTower: is missing"},
    {"no endless tower in a save of the first release, named by two numbers",
     [](Json& save) { save.Find("Meta")->Set("version", "1.0"), save.Remove("InfinityTower"); },
     "InfinityTower: is missing"},
    {"no endless tower level", [](Json& save) { save.Find("InfinityTower")->Remove("currentLevel"); },
     "InfinityTower.currentLevel: is missing"},
    {"a pet without its level", [](Json& save) { Pet(save).Remove("level"); }, "petSaveData.0.level: is missing"},
    {"a pet without its tier", [](Json& save) { Pet(save).Remove("tier"); }, "petSaveData.0.tier: is missing"},
    {"a pet without its experience", [](Json& save) { Pet(save).Remove("currentXp"); },
     "petSaveData.0.currentXp: is missing"},
    {"an achievement without its claimed tiers", [](Json& save) { ClaimedAchievement(save).Remove("claimedTiers"); },
     "claimedTiers: is missing"},
    {"an achievement without its progress", [](Json& save) { ClaimedAchievement(save).Remove("ConditionProgress"); },
     "ConditionProgress: is missing"},
    {"no unlocked skins", [](Json& save) { save.Find("Pets")->Remove("unlockedSkinGuids"); },
     "Pets.unlockedSkinGuids: is missing"},
    {"no vendor purchases", [](Json& save) { save.Find("Currency")->Remove("vendorBoughtItemsList"); },
     "Currency.vendorBoughtItemsList: is missing"},
    // Heroes other than the one played.
    {"another hero without skills", [](Json& save) { Other(save).Set("skillModels", Json::Array()); },
     "Heroes.Heroes.0.skillModels: a played hero lacks the record of Combat"},
    {"another hero without currencies", [](Json& save) { Other(save).Remove("Currencies"); },
     "Heroes.Heroes.0.Currencies: is missing"},
    {"another hero with no currency", [](Json& save) { Other(save).Set("Currencies", Json::Array()); },
     "Heroes.Heroes.0.Currencies: a played hero lacks the record of TalentPoint"},
    {"another hero without equipment", [](Json& save) { Other(save).Set("equipment", Json::Object()); },
     "Heroes.Heroes.0.equipment: a played hero's equipment lacks the slot Helmet"},
    {"another hero with a null bag", [](Json& save) { Other(save).Set("inventory", Json()); },
     "Heroes.Heroes.0.inventory: is null"},
    {"another hero of a class without talents", [](Json& save) { Other(save).Set("Enhancements", Json::Object()); },
     "Heroes.Heroes.0.Enhancements: a hero of a class holds no talent"},
    {"another hero put back in scene 0 without currencies",
     [](Json& save) { Other(save).Find("Progress")->Set("scene", "0"), Other(save).Set("Currencies", Json::Array()); },
     "Heroes.Heroes.0.Currencies: a played hero lacks the record of TalentPoint"},
    // Any one mark of play makes a hero played, wherever it stands; a hero only created stands in scene "0" with none.
    {"another hero beyond the first scene with nothing else and no currency",
     [](Json& save) { Stripped(Other(save)).Find("Progress")->Set("scene", "1.0"); }, PlayedWithoutCurrency},
    {"the selected hero in scene 0 with nothing else and no currency", [](Json& save) { Stripped(Selected(save)); },
     "Heroes.Heroes.1.Currencies: a played hero lacks the record of TalentPoint"},
    {"another hero in scene 0 with only its class and no currency",
     [](Json& save) { Stripped(Other(save)).Set("HeroClass", static_cast<int>(PlayerClass::Warrior)); },
     PlayedWithoutCurrency},
    {"another hero in scene 0 with only a visit and no currency",
     [](Json& save) { Stripped(Other(save)).Find("Progress")->Set("visitedScenes", Json::Array({"1.0"})); },
     PlayedWithoutCurrency},
    {"another hero in scene 0 with only an active quest and no currency",
     [](Json& save) { StrippedButItsOwn(Other(save), "activeQuests"); }, PlayedWithoutCurrency},
    {"another hero in scene 0 with only a completed quest and no currency",
     [](Json& save) { StrippedButItsOwn(Other(save), "completedQuests"); }, PlayedWithoutCurrency},
    {"another hero in scene 0 with only a kill and no currency",
     [](Json& save) {
         Stripped(Other(save)).Find("Progress")->Set("killStatistics", Json::Object({{"boar", 3}}));
     },
     PlayedWithoutCurrency},
    {"a fourth hero nowhere without visited scenes",
     [](Json& save) {
         Json fourth = Other(save);
         fourth.Find("Progress")->Set("scene", "0");
         fourth.Find("Progress")->Set("visitedScenes", Json::Array());
         save.Find("Heroes")->Find("Heroes")->Items().push_back(std::move(fourth));
     },
     "Heroes.Heroes.3.Progress.visitedScenes: a hero who has played has visited no scene"},
    {"another hero nowhere without visited scenes",
     [](Json& save) {
         Other(save).Find("Progress")->Set("scene", "0");
         Other(save).Find("Progress")->Set("visitedScenes", Json::Array());
     },
     "Heroes.Heroes.0.Progress.visitedScenes: a hero who has played has visited no scene"},
    {"another hero without quests",
     [](Json& save) {
         Json& progress = *Other(save).Find("Progress");
         progress.Set("activeQuests", Json::Object()), progress.Set("completedQuests", Json::Array());
     },
     "Heroes.Heroes.0.Progress.activeQuests: a hero who has played holds no quest"},
    {"another hero without a name", [](Json& save) { Other(save).Remove("Name"); }, "Heroes.Heroes.0.Name: is missing"},
    {"the selected hero without a bag", [](Json& save) { Selected(save).Remove("inventory"); },
     "the selected hero has no bag"},
    {"the selected hero with a bag of no slots", [](Json& save) { Selected(save).Set("inventory", Json::Array()); },
     "Heroes.Heroes.1.inventory: the selected hero has no bag"},
    // The account's records, which every load fills before any save.
    {"the account with no currency", [](Json& save) { save.Find("Currency")->Set("Currencies", Json::Array()); },
     "Currency.Currencies: the account lacks the record of EventTicket"},
    {"the account without its event tickets",
     [](Json& save) {
         auto& records = save.Find("Currency")->Find("Currencies")->Items();
         std::erase_if(records, [](const Json& record) {
             return record["name"].AsInt64() == static_cast<int>(CurrencyType::EventTicket);
         });
         ASSERT_FALSE(records.empty()) << "the account keeps its other currencies";
     },
     "Currency.Currencies: the account lacks the record of EventTicket"},
    {"no mark of the first event tickets", [](Json& save) { save.Find("Events")->Remove("harvestEventData"); },
     "Events.harvestEventData: is missing"},
    {"the first event tickets still to come",
     [](Json& save) { save.Find("Events")->Find("harvestEventData")->Set("isFirstDay", true); },
     "Events.harvestEventData.isFirstDay: the first event tickets are marked as still to be given"},
    {"no days of the gem card", [](Json& save) { save.Find("Currency")->Remove("dailyGemCardDuration"); },
     "Currency.dailyGemCardDuration: is missing"},
    {"a stash without slots", [](Json& save) { save.Find("InventoryProfile")->Set("stash", Json::Array()); },
     "InventoryProfile.stash: the stash has no slots"},
    {"no record of the cosmetics owned", [](Json& save) { save.Find("Purchases")->Remove("MtxIds"); },
     "Purchases.MtxIds: is missing"},
    // A null in a list of records.
    {"the played hero's gold as null", [](Json& save) { Gold(Selected(save)) = Json(); },
     "Heroes.Heroes.1.Currencies.3: is null"},
    {"a pet as null", [](Json& save) { Pet(save) = Json(); }, "Pets.petSaveData.0: is null"},
    {"another hero's skill as null", [](Json& save) { Skill(Other(save), SkillName::Mining) = Json(); },
     "Heroes.Heroes.0.skillModels.1: is null"},
    // Numbers that no writer emits, where bounding them would lose what they stood for.
    {"the played hero's gold at -1", [](Json& save) { Gold(Selected(save)).Set("current", -1); },
     "current: -1 is below what paying leaves"},
    {"combat at level 0", [](Json& save) { Skill(Selected(save), SkillName::Combat).Set("currentLevel", 0); },
     "currentLevel: 0 is outside what a writer emits"},
    {"combat at level -3", [](Json& save) { Skill(Other(save), SkillName::Combat).Set("currentLevel", -3); },
     "currentLevel: -3 is outside what a writer emits"},
    {"mining at level 0", [](Json& save) { Skill(Selected(save), SkillName::Mining).Set("currentLevel", 0); },
     "currentLevel: 0 is outside what a writer emits"},
    {"combat at level 2^31",
     [](Json& save) { Skill(Selected(save), SkillName::Combat).Set("currentLevel", std::int64_t{1} << 31); },
     "currentLevel: the number is out of range"},
    {"a kill count of -7",
     [](Json& save) {
         Selected(save).Find("Progress")->Set("killStatistics", Json::Object({{"boar", -7}}));
     },
     "killStatistics.boar: -7 is outside"},
    {"a card count of -4", [](Json& save) { save.Find("Currency")->Find("cards")->Members().at(0).value = -4; },
     "is outside what a writer emits"},
    {"a pet at level -2", [](Json& save) { Pet(save).Set("level", -2); }, "level: -2 is outside"},
    {"another hero's kills while away at -7",
     [](Json& save) { Other(save).Find("OfflineProgress")->Set("KillsPerHour", -7); },
     "Heroes.Heroes.0.OfflineProgress.KillsPerHour: -7 is outside"},
    {"another hero's experience while away at -7",
     [](Json& save) { Other(save).Find("OfflineProgress")->Set("XpPerHour", -7); },
     "Heroes.Heroes.0.OfflineProgress.XpPerHour: -7 is outside"},
    {"a pet's reroll of a stat before the first",
     [](Json& save) { RerolledPet(save).Find("RerolledStat")->Set("StatIndex", -1); },
     "Pets.petSaveData.1.RerolledStat.StatIndex: -1 is outside"},
    {"tower tickets -5", [](Json& save) { save.Find("Tower")->Set("entranceTickets", -5); },
     "entranceTickets: -5 is outside"},
    {"an endless tower level -9", [](Json& save) { save.Find("InfinityTower")->Set("currentLevel", -9); },
     "currentLevel: -9 is outside"},
    {"a quest's progress -5",
     [](Json& save) { Selected(save).Find("Progress")->Find("activeQuests")->Members().at(0).value = "-5"; },
     "Heroes.Heroes.1.Progress.activeQuests."},
    {"another hero's quest progress that is no count",
     [](Json& save) { Other(save).Find("Progress")->Find("activeQuests")->Members().at(0).value = "16 of 18"; },
     "\"16 of 18\" is no count that a writer emits"},
    {"a daily quest's progress that is no count",
     [](Json& save) { save.Find("Achievement")->Find("ActiveDailyQuests")->Members().at(0).value = "1e3"; },
     "Achievement.ActiveDailyQuests."},
    {"achievement progress -5",
     [](Json& save) { ClaimedAchievement(save).Find("ConditionProgress")->Members().at(0).value = -5; },
     "is outside what a writer emits"},
    {"an achievement that lost its claimed tier",
     [](Json& save) { ClaimedAchievement(save).Set("claimedTiers", Json::Array()); },
     "claimedTiers: the tier 0 is passed but not claimed"},
    {"a tier claimed thrice",
     [](Json& save) {
         ClaimedAchievement(save).Set("claimedTiers", Json::Array({0, 0, 0}));
     },
     "claimedTiers: the tier 0 is claimed twice"},
    {"a claimed tier of -1",
     [](Json& save) {
         ClaimedAchievement(save).Set("claimedTiers", Json::Array({0, -1}));
     },
     "claimedTiers.1: -1 is outside"},
    {"a running smeltery queue of no bars", [](Json& save) { RunningQueue(save).Set("queuedProcessesCount", 0); },
     "queuedProcessesCount: 0 is outside"},
    {"a million bought pet slots", [](Json& save) { save.Find("Pets")->Set("PetsBoughtSlots", 1'000'000); },
     "PetsBoughtSlots: 1000000 is outside"},
    // A repeated key.
    {"the played hero's currencies twice, the empty list first",
     [](Json& save) { Repeat(Selected(save), "Currencies", Json::Array()); },
     "Heroes.Heroes.1: the key \"Currencies\" is repeated"},
    {"another hero's currencies twice", [](Json& save) { Repeat(Other(save), "Currencies", Json::Array()); },
     "Heroes.Heroes.0: the key \"Currencies\" is repeated"},
    {"the account's records twice", [](Json& save) { Repeat(save, "Pets", Json::Object()); },
     "the key \"Pets\" is repeated"},
    {"a map's entry twice", [](Json& save) { Repeat(*save.Find("Currency")->Find("cards"), "card-of-the-boar", 0); },
     "the key \"card-of-the-boar\" is repeated"},
};

class PlayedSaveRule : public testing::TestWithParam<Row> {};

TEST_P(PlayedSaveRule, RefusesTheCopy) {
    const RichSave& rich = TheRichSave();
    playtest::Driver reading;  // For the items.
    for (const bool cloud : {false, true}) {
        SCOPED_TRACE(cloud ? "the cloud's copy" : "the device's copy");
        Json save = cloud ? Json::Parse(rich.cloud) : rich.model;
        ASSERT_NO_THROW(PlayerDataModel::FromJson(save.Dump()));
        GetParam().spoil(save);
        try {
            PlayerDataModel::FromJson(save.Dump());
            ADD_FAILURE() << "read";
        } catch (const engine::JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().refusal));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OfTheRichSave, PlayedSaveRule, testing::ValuesIn(Rows), [](const auto& row) {
    std::string name;
    for (const char c : std::string_view(row.param.what)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

/// A breach that an older build could leave, and whose repair loses nothing: the read makes the save whole, says so
/// once, and what it made reads back unmended.
struct MendRow {
    const char* what;
    std::function<void(Json& save)> spoil;
    const char* rule;
    std::function<void(const PlayerDataModel& model)> expect;
};

bool Holds(const std::vector<std::string>& list, const std::string& value) {
    return std::ranges::find(list, value) != list.end();
}

/// The quests before the one that the hero holds first are all completed, the earliest first.
void CompletedUpTo(const HeroModel& hero) {
    const auto* quests = DatabaseRegistry::Get<QuestDatabase>();
    const QuestConfig* held = quests->GetByGuid(hero.Progress.activeQuests.begin()->first);
    ASSERT_TRUE(held);
    std::vector<std::string> before;
    for (const QuestConfig* quest = quests->GetByQuestName("Q0killboars"); quest && quest != held;
         quest = quest->nextQuest)
        before.push_back(quest->Guid);
    EXPECT_EQ(hero.Progress.completedQuests, before);
}

const MendRow Mends[] = {
    {"another hero without completed quests",
     [](Json& save) { Other(save).Find("Progress")->Set("completedQuests", Json::Array()); }, "QuestsFollowTheStory",
     [](const PlayerDataModel& model) { CompletedUpTo(*model.Heroes.Heroes.at(0)); }},
    {"the played hero without completed quests",
     [](Json& save) { Selected(save).Find("Progress")->Set("completedQuests", Json::Array()); }, "QuestsFollowTheStory",
     [](const PlayerDataModel& model) { CompletedUpTo(*model.Heroes.Heroes.at(1)); }},
    {"another hero in its scene without visited scenes",
     [](Json& save) { Other(save).Find("Progress")->Set("visitedScenes", Json::Array()); }, "AnotherHasVisitedItsScene",
     [](const PlayerDataModel& model) {
         const ProgressModel& progress = model.Heroes.Heroes.at(0)->Progress;
         EXPECT_THAT(progress.visitedScenes, testing::ElementsAre(progress.scene));
     }},
    {"the skins that the pets wear lost",
     [](Json& save) { save.Find("Pets")->Set("unlockedSkinGuids", Json::Array()); }, "EveryWornPetSkinIsOwned",
     [](const PlayerDataModel& model) {
         ASSERT_FALSE(model.Pets.petSaveData.empty());
         for (const auto& pet : model.Pets.petSaveData) EXPECT_TRUE(Holds(model.Pets.unlockedSkinGuids, pet->skinGuid));
     }},
    {"a worn cosmetic that the account lacks", [](Json& save) { save.Find("Purchases")->Set("MtxIds", Json::Array()); },
     "EveryWornCosmeticIsOwned",
     [](const PlayerDataModel& model) { EXPECT_THAT(model.Purchases.MtxIds, testing::ElementsAre("icy-wings")); }},
    {"a cosmetic that the account lacks, worn by the selected hero",
     [](Json& save) { Selected(save).Set("EquippedMtx", Json::Array({"luna-skin"})); }, "EveryWornCosmeticIsOwned",
     [](const PlayerDataModel& model) { EXPECT_TRUE(Holds(model.Purchases.MtxIds, "luna-skin")); }},
};

class PlayedSaveMend : public testing::TestWithParam<MendRow> {};

TEST_P(PlayedSaveMend, MakesTheCopyWholeOnce) {
    const RichSave& rich = TheRichSave();
    playtest::Driver reading;  // For the items.
    for (const bool cloud : {false, true}) {
        SCOPED_TRACE(cloud ? "the cloud's copy" : "the device's copy");
        Json save = cloud ? Json::Parse(rich.cloud) : rich.model;
        GetParam().spoil(save);
        std::vector<std::string> mended;
        const auto model = PlayerDataModel::FromJsonMended(save.Dump(), mended);
        ASSERT_THAT(mended, testing::Not(testing::IsEmpty()));
        for (const std::string& line : mended)
            EXPECT_THAT(line, testing::HasSubstr(fmt::format("({}), made whole", GetParam().rule)));
        GetParam().expect(*model);
        PlayerDataModel::FromJsonMended(model->ToJson(), mended);
        EXPECT_THAT(mended, testing::IsEmpty()) << "what was made whole stays so";
    }
}

INSTANTIATE_TEST_SUITE_P(OfTheRichSave, PlayedSaveMend, testing::ValuesIn(Mends), [](const auto& row) {
    std::string name;
    for (const char c : std::string_view(row.param.what)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

/// Every rule of the table is held to its kind by a row above: each that refuses refuses a spoil of the rich save, and
/// each that makes whole mends one. A rule of the wrong kind, or one that finds nothing, fails here.
TEST(PlayedSaveRules, EachRuleOfTheTableIsShownAtWork) {
    const RichSave& rich = TheRichSave();
    playtest::Driver reading;
    std::set<std::string> refusedBy, mendedBy;
    for (const Row& row : Rows) {
        Json save = rich.model;
        row.spoil(save);
        try {
            PlayerDataModel::FromJson(save.Dump());
        } catch (const engine::JsonError& error) {
            for (const SaveRule& rule : SaveRules()) {
                if (std::string_view(error.what()).find(fmt::format("({})", rule.name)) != std::string_view::npos)
                    refusedBy.insert(std::string(rule.name));
            }
        }
    }
    for (const MendRow& row : Mends) {
        Json save = rich.model;
        row.spoil(save);
        std::vector<std::string> mended;
        EXPECT_NO_THROW(PlayerDataModel::FromJsonMended(save.Dump(), mended)) << row.what;
        if (!mended.empty()) mendedBy.insert(row.rule);
    }
    for (const SaveRule& rule : SaveRules()) {
        SCOPED_TRACE(rule.name);
        const bool refuses = rule.kind == SaveRuleKind::Refuse;
        EXPECT_EQ(refusedBy.contains(std::string(rule.name)), refuses);
        EXPECT_EQ(mendedBy.contains(std::string(rule.name)), !refuses);
    }
}

/// A save from before the first release could name a slot both by its name and by its number. Each of the two helmets
/// is kept exactly once: the later worn, the earlier waiting for room in the bag.
TEST(PlayedSaveRules, ASlotNamedTwiceInAnOldSaveKeepsEachOfItsItemsOnce) {
    Json save = TheRichSave().model;
    playtest::Driver reading;
    save.Find("Meta")->Set("version", "0.150");
    Json& equipment = *Other(save).Find("equipment");
    const Json helmet = equipment["Helmet"];
    Json earlier = helmet, later = helmet;
    earlier.Set("EnhancementLevel", 1);
    later.Set("EnhancementLevel", 7);
    equipment.Set("Helmet", earlier);
    equipment.Members().push_back({"0", later});
    const auto model = PlayerDataModel::FromJson(save.Dump());
    const HeroModel& hero = *model->Heroes.Heroes.at(0);
    std::vector<int> levels;
    for (const auto* stacks : {&hero.inventory, &hero.tempStorage}) {
        for (const auto& stack : *stacks) {
            if (stack && stack->itemGuid == helmet["itemGuid"].AsString()) levels.push_back(stack->EnhancementLevel);
        }
    }
    ASSERT_TRUE(hero.equipment.At(EquipmentType::Helmet));
    EXPECT_EQ(hero.equipment.At(EquipmentType::Helmet)->EnhancementLevel, 7);
    EXPECT_THAT(levels, testing::ElementsAre(1)) << "the earlier helmet waits once, and the worn one is not copied";
}

/// A save from before the first release is read leniently, and may lack a record that every load now gives the account
/// before any save: the event tickets' beside their mark, the gem card's days, the stash's slots, or that of a cosmetic
/// that a hero wears or of a skin that a pet wears. The load fills them
/// in, so that the save it writes is read as strictly as any played save.
TEST(PlayedSaveRules, AnOldSaveWithoutTheAccountsRecordsIsWrittenWhole) {
    Json pets = TheRichSave().model["Pets"];
    std::vector<std::string> worn;
    for (const Json& pet : pets["petSaveData"].Items()) worn.push_back(pet["skinGuid"].AsString());
    pets.Set("unlockedSkinGuids", Json::Array());
    const support::TemporaryFolder folder;
    Json save = Json::Parse(AsPlayed(R"({
        "Heroes": {"Heroes": [{"Name": "Wren", "EquippedMtx": ["icy-wings"],
                               "Progress": {"scene": "1.0", "visitedScenes": ["1.0"]}}]},
        "Meta": {"version": "0.150", "lastUpdated": 5250765618427387905}})"));
    save.Find("Currency")->Set("Currencies", Json::Array());
    save.Find("Currency")->Remove("dailyGemCardDuration");
    save.Find("InventoryProfile")->Set("stash", Json::Array());
    save.Set("Pets", pets);
    folder.Write("data.sav", DataFileHandlerService::Crypt(save.Dump()));
    playtest::Driver game(InFolder(folder));
    game.Start();
    Storage().Save(true);
    const auto written = SavedIn(folder.Path());
    ASSERT_TRUE(written);
    EXPECT_THAT(written->Purchases.MtxIds, testing::ElementsAre("icy-wings"));
    EXPECT_THAT(written->Pets.unlockedSkinGuids, testing::UnorderedElementsAreArray(worn));
    const auto& records = written->Currency.Currencies;
    const auto tickets = std::ranges::find(records, CurrencyType::EventTicket, &CurrencyData::name);
    ASSERT_NE(tickets, records.end());
    EXPECT_EQ((*tickets)->current, 0.f) << "the record holds what the save held: none";
}

/// A save from before the first release is read leniently, and a quest's progress there may be no count: the hero not
/// played, and a quest that the game no longer knows, must be written as counts as well, since the next start reads
/// the save as strictly as any played one.
TEST(PlayedSaveRules, AnOldSavesQuestProgressIsWrittenAsCountsForEveryHero) {
    const RichSave& rich = TheRichSave();
    Json save = rich.model;
    save.Find("Meta")->Set("version", "0.150");
    Json& lastUpdated = *save.Find("Meta")->Find("lastUpdated");
    lastUpdated = lastUpdated.AsInt64() + 30 * engine::TimeSpan::TicksPerSecond;  // Newer than the cloud's.
    Json::Member& other = Other(save).Find("Progress")->Find("activeQuests")->Members().at(0);
    Json::Member& daily = save.Find("Achievement")->Find("ActiveDailyQuests")->Members().at(0);
    other.value = "seven";
    daily.value = "-2";
    Selected(save).Find("Progress")->Find("activeQuests")->Set("a-quest-that-is-gone", "some");
    const std::string otherQuest = other.key, dailyQuest = daily.key;
    const support::TemporaryFolder folder;
    std::filesystem::copy(rich.folder, folder.Path(), std::filesystem::copy_options::recursive);
    engine::WriteFileSafely(folder.Path() + "/data.sav", DataFileHandlerService::Crypt(save.Dump()));
    playtest::Driver game(InFolder(folder));
    game.Start(playtest::SaveChoice::LocalIfAsked);
    ASSERT_FALSE(engine::FileExists(folder.Path() + "/data.sav.damaged"));
    Storage().Save(true);
    std::shared_ptr<PlayerDataModel> written;
    ASSERT_NO_THROW(written = SavedIn(folder.Path()));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Heroes.Heroes.at(0)->Progress.activeQuests.GetOr(otherQuest), "0");
    EXPECT_EQ(written->Heroes.Heroes.at(1)->Progress.activeQuests.GetOr("a-quest-that-is-gone"), "0");
    EXPECT_THAT(written->Achievement.ActiveDailyQuests.GetOr(dailyQuest), testing::MatchesRegex("[0-9]+"))
        << "counted on from 0 by the minute of play";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// A record with a field that writers emit since 1.2.
struct Grown {
    int old = 0, added = 0;
    std::optional<int> choice;
    void Describe(engine::Fields& fields) {
        fields("old", old);
        fields.Since(engine::Version{{1, 2, -1, -1}}, "added", added);
        fields("choice", choice);
    }
};

/// In a complete source a field is needed from the version that brings it, an absent choice is none, and a null or a
/// repeated key is damage; a source from before 1.0 keeps the defaults.
TEST(PlayedSaveRules, AFieldIsNeededFromTheVersionThatBringsIt) {
    const auto read = [](std::string_view text, std::optional<engine::Version> version) {
        Grown grown;
        engine::ReadOptions options;
        if (version) options = {.complete = true, .version = *version};
        engine::FromJson(Json::Parse(text), grown, options);
        return grown;
    };
    const engine::Version first{{1, 0, 0, -1}}, later{{1, 2, 0, -1}};
    EXPECT_EQ(read(R"({"old": 3})", first).old, 3);
    EXPECT_THROW(read(R"({"old": 3})", later), engine::JsonError);
    EXPECT_EQ(read(R"({"old": 3, "added": 4})", later).added, 4);
    EXPECT_THROW(read(R"({"added": 4})", first), engine::JsonError);
    EXPECT_THROW(read(R"({"old": 3, "choice": null})", first), engine::JsonError);
    EXPECT_THROW(read(R"({"old": 3, "old": 3})", first), engine::JsonError);
    EXPECT_NO_THROW(read(R"({"old": null, "old": 5})", std::nullopt));
    EXPECT_EQ(read(R"({})", std::nullopt).old, 0);
}

/// "read", or why the save is refused.
std::string Reading(const Json& save) {
    try {
        PlayerDataModel::FromJson(save.Dump());
        return "read";
    } catch (const engine::JsonError& error) {
        return error.what();
    }
}

// A save from before the first release is read leniently, but not one that names a record twice.
TEST(PlayedSaveRules, ASaveReadLenientlyNamesEachRecordOnce) {
    playtest::Driver reading;
    Json save = Json::Object({{"Meta", Json::Object()}, {"Pets", Json::Object()}});
    EXPECT_EQ(Reading(save), "read");
    save.Members().push_back({"Pets", Json::Object()});
    EXPECT_EQ(Reading(save), "the key \"Pets\" is repeated");
}

/// The story's chains were reordered between releases, so a hero may hold a quest whose forerunner of today it has not
/// completed; one before it is enough, or one before it still held. Holding the first quest, a hero has completed none.
/// A hero who holds a quest with none before it reached is past them all: the read marks them done.
TEST(PlayedSaveRules, AHeroHoldsAQuestOnlyWithOneBeforeItReached) {
    Json save = TheRichSave().model;
    playtest::Driver reading;
    const auto* quests = DatabaseRegistry::Get<QuestDatabase>();
    const QuestConfig* first = quests->GetByQuestName("Q0killboars");
    ASSERT_TRUE(first && first->nextQuest && first->nextQuest->nextQuest);
    const QuestConfig& second = *first->nextQuest;
    const QuestConfig& third = *second.nextQuest;
    const auto holding = [&](const QuestConfig& active, Json completed) {
        Json& progress = *Other(save).Find("Progress");
        progress.Set("activeQuests", Json::Object({{active.Guid, "0"}}));
        progress.Set("completedQuests", std::move(completed));
        std::vector<std::string> mended;
        const auto model = PlayerDataModel::FromJsonMended(save.Dump(), mended);
        return std::pair(model->Heroes.Heroes.at(0)->Progress.completedQuests, mended.size());
    };
    using Completed = std::vector<std::string>;
    EXPECT_EQ(holding(third, Json::Array({first->Guid})), std::pair(Completed{first->Guid}, std::size_t{0}));
    EXPECT_EQ(holding(*first, Json::Array()), std::pair(Completed{}, std::size_t{0}));
    EXPECT_EQ(holding(*first, Json::Array({second.Guid})), std::pair(Completed{second.Guid}, std::size_t{0}))
        << "the first held, a later one completed before it, as a reordered chain leaves it";
    EXPECT_EQ(holding(second, Json::Array()), std::pair(Completed{first->Guid}, std::size_t{1}));
    EXPECT_EQ(holding(third, Json::Array()), std::pair(Completed{first->Guid, second.Guid}, std::size_t{1}));
    EXPECT_EQ(holding(third, Json::Array({third.nextQuest->Guid})),
              std::pair(Completed{third.nextQuest->Guid, first->Guid, second.Guid}, std::size_t{1}))
        << "the completed quest after it has the held one before it";
    EXPECT_EQ(holding(*third.nextQuest, Json::Array({third.Guid})),
              std::pair(Completed{third.Guid, first->Guid, second.Guid}, std::size_t{1}))
        << "a completed quest, too, has the quests before it done";
}

/// Every load sets an achievement that the game knows at its first tier not claimed, so a tier is passed only once it
/// is claimed. A record that the game no longer knows (a release may have renamed it) is kept as it was left.
TEST(PlayedSaveRules, AnAchievementHasPassedOnlyTheTiersThatItClaimed) {
    Json save = TheRichSave().model;
    playtest::Driver reading;
    Json& states = *save.Find("Achievement")->Find("AchievementStates");
    states.Set(
        "renamed-long-ago",
        Json::Object({{"currentTier", 2}, {"claimedTiers", Json::Array()}, {"ConditionProgress", Json::Object()}}));
    EXPECT_EQ(Reading(save), "read");
    ClaimedAchievement(save).Set("currentTier", 2);
    EXPECT_THAT(Reading(save), testing::HasSubstr("claimedTiers: the tier 1 is passed but not claimed"));
    ClaimedAchievement(save).Set("currentTier", 1'000'000'000);
    EXPECT_THAT(Reading(save), testing::HasSubstr("the tier 1 is passed")) << "and soon, however far the tier";
}

/// The least of what the game writes is read: a queue smelting its last bar, a quest just accepted, and a quest's
/// progress left empty, as a quest without a script has it and as an earlier release wrote on what an older save held.
TEST(PlayedSaveRules, TheLeastThatAWriterEmitsIsRead) {
    Json save = TheRichSave().model;
    playtest::Driver reading;
    RunningQueue(save).Set("queuedProcessesCount", 1);
    Other(save).Find("Progress")->Find("activeQuests")->Members().at(0).value = "0";
    Selected(save).Find("Progress")->Find("activeQuests")->Members().at(0).value = "";
    save.Find("Achievement")->Find("ActiveDailyQuests")->Members().at(0).value = "";
    EXPECT_EQ(Reading(save), "read");
}

/// Sent to its first scene, the selected hero stands there before the scene has loaded and been counted; an earlier
/// release wrote it so, as a save converted from the old format may be. Another hero was selected and has arrived, and
/// one that stands in its scene without the visit counted has it counted.
TEST(PlayedSaveRules, OnlyTheSelectedHeroMayStandWhereItHasNotArrived) {
    Json save = TheRichSave().model;
    playtest::Driver reading;
    for (Json* hero : {&Selected(save), &Other(save)}) {
        hero->Find("Progress")->Set("scene", "1.2");
        hero->Find("Progress")->Set("visitedScenes", Json::Array());
    }
    Other(save).Find("Progress")->Set("visitedScenes", Json::Array({"1.2"}));
    EXPECT_EQ(Reading(save), "read");
    std::vector<std::string> onItsWay;
    PlayerDataModel::FromJsonMended(save.Dump(), onItsWay);
    EXPECT_THAT(onItsWay, testing::IsEmpty()) << "the selected hero on its way is given no visit";
    Other(save).Set("inventory", Selected(save)["inventory"]);
    save.Find("Heroes")->Set("LastSelectedHero", 0);
    std::vector<std::string> mended;
    const auto model = PlayerDataModel::FromJsonMended(save.Dump(), mended);
    EXPECT_THAT(mended, testing::ElementsAre(testing::HasSubstr("Heroes.Heroes.1.Progress.visitedScenes: a hero")));
    EXPECT_THAT(model->Heroes.Heroes.at(1)->Progress.visitedScenes, testing::ElementsAre("1.2"));
}

/// Before the first release a reroll of a stat before the pet's first was read as replacing none; it is written so, and
/// the next start reads the save as strictly as any played one.
TEST(PlayedSaveRules, AnOldSavesRerollOfNoStatIsWrittenAsNone) {
    Json save = TheRichSave().model;
    playtest::Driver reading;
    save.Find("Meta")->Set("version", "0.150");
    RerolledPet(save).Find("RerolledStat")->Set("StatIndex", -1);
    Json written = Json::Parse(PlayerDataModel::FromJson(save.Dump())->ToJson());
    EXPECT_EQ(written["Pets"]["petSaveData"].Items().at(1).Find("RerolledStat"), nullptr);
    EXPECT_NE(written["Pets"]["petSaveData"].Items().at(1).Find("level"), nullptr);
    written.Find("Meta")->Set("version", "1.0.0");
    EXPECT_EQ(Reading(written), "read");
}

}  // namespace
}  // namespace game
