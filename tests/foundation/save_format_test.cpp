/*
 * Checks how save text becomes a PlayerDataModel and back, from the scrambling of bytes through
 * key names and bounds on numbers to the conversion of the older format and the migration between
 * versions. Some tests pass strings straight to FromJson, ConvertLegacySave or Migrate. Others
 * first write data.sav or save.quelt into a temporary folder and then build the driver, because
 * the save is read while the driver is constructed, before Start. Results are taken from the live
 * model, the captured log or the file as written.
 */
#include "economy/items/equippable_item.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "foundation/fixtures.h"
#include "foundation/save/legacy/legacy_conversion.h"
#include "foundation/save/version_migration.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/pet_service.h"

namespace game {

namespace {

using engine::DateTime;
using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// Gives the game a helmet and a ring whose guids the tests' saves can name.
playtest::Options WithTestGear(playtest::Options options = {}) {
    options.beforeInstall = [] {
        for (const auto* slot : {"Helmet", "Ring"}) {
            for (UpgradableItem* gear : engine::Resources::LoadAll<UpgradableItem>("Items")) {
                if (engine::EnumName(gear->equipmentType) != slot) continue;
                // The new asset extends the first content item found for the slot and gives it
                // another guid: for "Helmet" it is Items/TestHelmet with the guid "Helmet". The
                // doubled braces are fmt's escape for single ones.
                engine::Resources::Instance->Define(
                    fmt::format("Items/Test{}", slot),
                    fmt::format(R"({{"extends": "{}", "guid": "{}"}})", gear->Path(), slot));
                break;
            }
        }
    };
    return options;
}

TEST(SaveFormat, ScramblesEachByteToTwoDigits) {
    // Each byte is written as its complement in hex: 'a' is 0x61, and 0xFF - 0x61 = 0x9E.
    EXPECT_EQ(DataFileHandlerService::Crypt("abc"), "9E9D9C");
    EXPECT_EQ(DataFileHandlerService::UnCrypt("9e9D9c"), "abc");
    // An odd length, a letter past F, a sign and a space must each throw; lenient number parsing
    // could let the last two through.
    for (const char* broken : {"848", "84G2", "-1", "8 "}) EXPECT_ANY_THROW(DataFileHandlerService::UnCrypt(broken));
}

TEST(SaveFormat, ANewModelHasExactlyTheseKeys) {
    const auto model = PlayerDataModel::FromJson("{}");
    // The result is dropped: the call is made for the hero that it leaves in the model, since "{}"
    // names none.
    model->Heroes.CurrentHero();
    const Json expected = Json::Parse(R"({
        "Heroes": {"LastSelectedHero": 0, "SlotsAvailable": 1, "Heroes": [{
            "Name": "Gamer", "Health": 10.0, "Mana": 10.0, "Enhancements": {}, "Currencies": [], "HeroClass": 0,
            "skillModels": [], "activeEffects": [], "equipment": {}, "inventorySlotsOpened": 0,
            "inventoryWeightAdded": 0, "tempStorage": [],
            "Progress": {"scene": "0", "visitedScenes": [], "activeQuests": {}, "completedQuests": [],
                         "killStatistics": {}},
            "OfflineProgress": {"lastUpdated": 0, "LastSkill": 0},
            "EquippedMtx": [], "talentResetVersion": "0.0.0", "LastVisited": 0}]},
        "InventoryProfile": {"stash": [], "stashSlotsOpened": 0},
        "Currency": {"Currencies": [], "cards": {}, "failstacks": 0, "vendorBoughtItemsList": {}},
        "Meta": {"lastUpdated": 0, "version": "", "timeCheater": false},
        "Events": {"sentEvents": [], "eventLootedToday": 0, "ticketsBoughtToday": 0},
        "Pets": {"PetsBoughtSlots": 0, "petSaveData": [], "lastPetEggUtc": 0, "unlockedSkinGuids": []},
        "Achievement": {"AchievementStates": {}, "ActiveDailyQuests": {}, "CompletedDailyQuests": []},
        "Flags": {"discordBaitedGems": false, "rewards7duration": 7, "rewards7claimed": false,
                  "playerAskedForReview": false, "dailyGemCardClaimed": false, "registrationGemsReceived": false,
                  "offersReceived": []},
        "InfinityTower": {"currentLevel": 0, "currency": 0},
        "Tower": {"lastCompletedFloor": 0, "entranceTickets": 10, "essence": 0.0},
        "ProcessingData": {"queuesCollections": [], "savedSmeltery": {"outputCount": {}}},
        "ProgressProfile": {"thisDayActivity": 0, "thisDayClaimedRewards": 0, "lastAccountOfflineUpdated": 0,
                            "Enhancements": {}},
        "Purchases": {"RiVavorHunterDiscount": 0.0, "MtxIds": [], "purchasedBundles": []},
        "Bonfire": {"burner": {"rate": 0.0, "fuel": 0.0}, "lit": false},
        "Settings": {"mutedFx": false, "mutedSound": false, "tapControls": false, "fps60": false,
                     "hiddenOtherPlayers": false}})");
    EXPECT_EQ(Json::Parse(model->ToJson()).Dump(), expected.Dump());
}

TEST(SaveFormat, AFileWrittenByHandLoadsAndPlays) {
    support::TemporaryFolder folder;
    // The record holds what a load must put up with: a key that the model lacks, a null slot, a
    // stack whose guid no content has, and durability missing from one item and given to another.
    folder.Write("data.sav", DataFileHandlerService::Crypt(AsPlayed(R"({
        "Unknown": 1,
        "Heroes": {"LastSelectedHero": 0, "Heroes": [{
            "Name": "Wren", "HeroClass": 2, "Enhancements": {"class_1_mage": 1}, "talentResetVersion": "1.0.0",
            "Currencies": [{"name": 0, "current": 12.5, "total": 40}],
            "equipment": {"Helmet": {"Amount": 1, "itemGuid": "Helmet", "EnhancementLevel": 2, "Level": 0}, "Boots": null,
                          "Ring": {"Amount": 1, "itemGuid": "Ring", "EnhancementLevel": 0, "Level": 0, "Durability": 37}},
            "tempStorage": [{"Amount": 3, "itemGuid": "retired", "EnhancementLevel": 0, "Level": 0}],
            "Progress": {"scene": "1.3", "visitedScenes": ["1.0", "1.3"]}}]},
        "Meta": {"version": "1.0.0", "lastUpdated": 5250765618427387905}})")));
    playtest::Driver game(WithTestGear(InFolder(folder)));
    EXPECT_THAT(Storage().GetLocalSaveString(), testing::HasSubstr(R"("itemGuid":"retired")"));
    // The number is odd and far above 2 to the 53rd, so it survives only if it is read as a 64-bit
    // integer and never passes through a double.
    EXPECT_EQ(Storage().LocalPlayerDataModel()->Meta.lastUpdated, 5250765618427387905);
    // As read: its talent is then taken back at the start, for want of the points that levels earn.
    EXPECT_EQ(Storage().LocalPlayerDataModel()->Heroes.Heroes.at(0)->HeroClass, PlayerClass::Mage);

    game.Start();
    game.UntilScene("1.3");
    const HeroModel& hero = Storage().CurrentHero();
    EXPECT_EQ(hero.Name, "Wren");
    EXPECT_EQ(hero.Currencies.at(0)->current, 12.5f);
    // The helmet's record gave no durability and ends with 100, while the ring's gave 37 and ends
    // with none.
    EXPECT_EQ(hero.equipment.At(EquipmentType::Helmet)->Durability, 100);
    EXPECT_EQ(hero.equipment.At(EquipmentType::Ring)->Durability, std::nullopt);
}

/// Numbers that no play reaches are bounded where the game would otherwise make an element or a stat for each, or
/// count past the end of an integer.
TEST(SaveFormat, TwoRecordsOfOneCurrencyAddUpToNoMoreThanTheLargestFloat) {
    playtest::Driver game;
    const support::CapturedLog log;
    // 3e38 fits in a float, whose largest value is about 3.4e38, but the sum 6e38 does not and
    // would become infinity, for which JSON has no number.
    const auto model = PlayerDataModel::FromJson(R"({"Heroes": {"Heroes": [{"Currencies": [
        {"name": 0, "current": 3e38, "total": 3e38}, {"name": 0, "current": 3e38, "total": 3e38}]}]}})");
    const auto again = PlayerDataModel::FromJson(model->ToJson());
    for (const auto* read : {model.get(), again.get()}) {
        ASSERT_EQ(read->Heroes.Heroes[0]->Currencies.size(), 1u);
        EXPECT_EQ(read->Heroes.Heroes[0]->Currencies[0]->current, std::numeric_limits<float>::max());
        EXPECT_EQ(read->Heroes.Heroes[0]->Currencies[0]->total, std::numeric_limits<float>::max());
    }
    // Only the first reading found two.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Gold")));
}

TEST(SaveFormat, ImpossibleNumbersAreBoundedAndAnUnknownClassIsDamaged) {
    {
        playtest::Driver game;
        // Both sides of the range are tried; class 2 below is the control that shows the error
        // comes from the number and not from the short text.
        for (const char* hero :
             {R"({"Heroes": {"Heroes": [{"HeroClass": 99}]}})", R"({"Heroes": {"Heroes": [{"HeroClass": -1}]}})"})
            EXPECT_THROW(PlayerDataModel::FromJson(hero), engine::JsonError) << hero;
        EXPECT_NO_THROW(PlayerDataModel::FromJson(R"({"Heroes": {"Heroes": [{"HeroClass": 2}]}})"));
        EXPECT_THROW(ConvertLegacySave(R"({"version": "0.140", "playerClass": 99})"), engine::JsonError);
        EXPECT_NO_THROW(ConvertLegacySave(R"({"version": "0.140", "playerClass": 2})"));

        // The smallest int comes up to level 1, and the older format, which names the skill by its
        // $type, must give the same.
        const auto model = PlayerDataModel::FromJson(
            R"({"Heroes": {"Heroes": [{"skillModels": [{"currentLevel": -2147483648, "ESkill": 1}]}]}})");
        EXPECT_EQ(model->Heroes.CurrentHero().GetSkillModel(SkillName::Mining).currentLevel, 1);
        const auto legacy = ConvertLegacySave(R"({"version": "0.140", "playerSkills": [
            {"$type": "Player.Skills.MiningSkill, Game", "currentLevel": -2147483648, "currentXp": 3}]})");
        EXPECT_EQ(legacy->Heroes.CurrentHero().GetSkillModel(SkillName::Mining).currentLevel, 1);
    }

    // A played save is bounded only where that loses nothing: above any tower, past the highest tier. Any other
    // number outside what a writer emits stands for something lost, and the copy is damaged.
    const struct {
        // Two cases load: a floor of 2,147,483,647 comes down to 1,000,000, while 12 stays as it
        // is. The other four each break one field, with a negative floor, a negative or too large
        // number of bought slots, or a negative tier, so that each bound is tested alone.
        int floor, bought, tier;
        bool plays;
        int expectedFloor = 0, expectedSlots = 0;
    } cases[] = {
        {2'147'483'647, 3, 2'147'483'647, true, 1'000'000, 3},
        {12, 3, 2, true, 12, 3},
        {-2'147'483'647, 0, 2, false},
        {0, -5, 2, false},
        {0, PetService::MostBought + 1, 2, false},
        {0, 0, -2'147'483'647, false},
    };
    for (const auto& [floor, bought, tier, plays, expectedFloor, expectedSlots] : cases) {
        SCOPED_TRACE(fmt::format("floor {}, bought {}, tier {}", floor, bought, tier));
        support::TemporaryFolder folder;
        // The file must exist before the driver is built, for the constructor already reads it.
        // The text goes through fmt, so braces meant for JSON are doubled.
        folder.Write("data.sav", DataFileHandlerService::Crypt(AsPlayed(fmt::format(R"({{
            "Heroes": {{"Heroes": [{{"Name": "Wren", "Progress": {{"scene": "1.0", "visitedScenes": ["1.0"]}}}}]}},
            "Tower": {{"lastCompletedFloor": {}}},
            "Pets": {{"PetsBoughtSlots": {}, "petSaveData": [{{"petName": "Beeb", "level": 1, "currentXp": 0,
                "tier": {}, "tierXp": 0, "locked": false, "characterId": -1, "petSlot": -1, "isUnlocked": true,
                "timedPerks": []}}]}},
            "Meta": {{"version": "1.0.0"}}}})",
                                                                                    floor, bought, tier))));
        support::CapturedLog log;
        playtest::Driver game(InFolder(folder));
        // A refused copy leaves the storage as on a first launch, a data.sav.damaged in the folder
        // and the reason in the log; all three must agree with plays.
        EXPECT_EQ(Storage().IsFirst(), !plays) << testing::PrintToString(log.errors);
        EXPECT_EQ(engine::FileExists(folder.Path() + "/data.sav.damaged"), !plays);
        EXPECT_EQ(log.Contains("is outside what a writer emits"), !plays);
        if (!plays) continue;
        game.Start();
        EXPECT_EQ(Storage().Model().Tower.lastCompletedFloor, expectedFloor);
        EXPECT_EQ(PetService::Instance->TotalPetSlots(), PetService::Instance->Config().basePetSlots + expectedSlots);
        ASSERT_EQ(PetService::Instance->PlayerPets().size(), 1u);
        // The highest tier comes from content, so a saved tier of 2,147,483,647 is held to a range
        // here, and the exact check is kept for tier 2.
        const int shownTier = PetService::Instance->PlayerPets()[0]->Tier().Level();
        EXPECT_GE(shownTier, 0);
        EXPECT_LE(shownTier, PetService::Instance->MaxTier());
        if (tier == 2) {
            EXPECT_EQ(shownTier, 2);
        }
    }
}

// The version is put in as raw JSON, so a caller passes its own quotes or the bare word null. The
// body mixes forms that the converter must take: lists as plain arrays or wrapped in $values, the
// same pet and helmet named more than once, and items that content lacks.
std::string LegacySave(const std::string& version) {
    return R"({"$type": "DataPersistence.GameData, Game", "version": )" + version + R"(,
        "lastUpdated": 638500000000000000, "scene": "1.3", "visitedScenes": ["1.0"], "currencies": [
            {"$type": "CurrencyData, Game", "name": 0, "current": 102694, "total": 513470}, {"name": 4, "current": 7}],
        "talents": [{"Level": 2, "_talentSystemGuid": "fdef63a0-c5d3-487c-9a9d-5e81f3d96ae2"}],
        "enhancements": {"$type": "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]], lib",
                         "retired": 4, "wings0": 1},
        "playerSkills": {"$type": "System.Collections.Generic.List`1[[Skill]], lib", "$values": [
            {"$type": "Player.Skills.MiningSkill, Game", "currentLevel": 6, "currentXp": 3}]},
        "inventory": [null, {"itemGuid": "Helmet", "Amount": 1, "Level": 7}],
        "equipmentItems": [{"itemGuid": "Helmet"}, {"itemGuid": "Helmet"}, {"itemGuid": "retired"}],
        "petSaveData": [{"petName": "Beeb", "tier": 0, "petSlot": -1}, {"petName": "Beeb", "isUnlocked": false}],
        "activePetName": "Beeb"})";
}

TEST(LegacySave, ConvertsAndMigratesFromEveryVersion) {
    playtest::Driver game(WithTestGear());
    // With an offset of zero, local and universal time would be equal, and the check of
    // lastUpdated below could not tell them apart.
    static_cast<engine::ManualClock*>(engine::Clock::Instance)->utcOffset = engine::TimeSpan::FromHours(2);
    const struct {
        const char* version;
        // Each flag changes between two neighbouring versions: wallTime between 0.134 and 0.135,
        // sharesHunterLevel between 0.135 and 0.202.0, movesToHero between 0.203.9 and 0.204. A
        // null version is treated like 0.135.
        bool wallTime, sharesHunterLevel, movesToHero;
    } cases[] = {
        {R"("0.99")", true, true, true},      {R"("0.134")", true, true, true},
        {R"("0.135")", false, true, true},    {"null", false, true, true},
        {R"("0.202.0")", false, false, true}, {R"("0.203.9")", false, false, true},
        {R"("0.204")", false, false, false},  {R"("0.206.0")", false, false, false},
    };
    for (const auto& [version, wallTime, sharesHunterLevel, movesToHero] : cases) {
        SCOPED_TRACE(version);
        const support::CapturedLog log;
        const auto model = ConvertLegacySave(LegacySave(version));
        VersionMigration::Migrate(*model, *VersionMigration::VersionOf(*model));
        HeroModel& hero = model->Heroes.CurrentHero();

        EXPECT_EQ(hero.Name, "Gamer");
        // A wall time from a clock two hours ahead of UTC lies two hours earlier in UTC, hence the
        // -2; the other versions' times are taken as they stand.
        EXPECT_EQ(DateTime::FromBinary(model->Meta.lastUpdated),
                  DateTime{638500000000000000}.AddHours(wallTime ? -2 : 0));
        EXPECT_EQ(model->ProgressProfile.Enhancements.Contains("RiVavor_MoveSpeed"), sharesHunterLevel);
        // The talent of level 2 lands with the hero up to 0.203.9, and with the account from
        // 0.204.
        EXPECT_EQ((movesToHero ? hero.Enhancements : model->ProgressProfile.Enhancements).GetOr("Talent_Health"), 2);
        // Whatever the version, the hero's gold is read where the hero's currencies are kept.
        EXPECT_EQ(hero.Currencies.at(0)->current, 2);
        // The gem, currency 4, stays with the account and keeps its 7, whereas the gold of 102694
        // has become 2.
        EXPECT_EQ(model->Currency.Currencies.back()->current, 7);
        EXPECT_THAT(log.errors, IsEmpty());
        EXPECT_THAT(log.lines, Contains(HasSubstr("retired")));
    }
}

TEST(LegacySave, IsRepairedAndPlayable) {
    support::TemporaryFolder folder;
    Json legacy = Json::Parse(LegacySave(R"("0.140")"));
    // Progress that the old format kept in words is written as the count that it is read as.
    constexpr char FirstQuest[] = "6f29203d-d018-5091-a77d-8c33b80ce3e7";
    legacy.Set("activeQuests", Json::Object({{FirstQuest, "seven"}}));
    folder.Write("save.quelt", legacy.Dump());
    const support::CapturedLog log;
    playtest::Driver game(WithTestGear(InFolder(folder)));
    game.Start();
    game.UntilScene("1.3");

    const auto saved = SavedIn(folder.Path());
    HeroModel& hero = saved->Heroes.CurrentHero();
    EXPECT_EQ(hero.GetSkillModel(SkillName::Mining).currentLevel, 6);
    // The null at the head of the old list keeps its place, so the helmet is still at index 1. Its
    // old Level of 7 reads back as an enhancement level of 2.
    EXPECT_EQ(hero.inventory.at(1)->EnhancementLevel, 2);
    const Json written = Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(folder.Path() + "/data.sav")));
    // The raw JSON is counted, because these are lengths in the file: an inventory of two places
    // is filled up to at least 100, and a stash that the old save does not name to at least 125.
    EXPECT_GE(written["Heroes"]["Heroes"].Items().at(0)["inventory"].Items().size(), 100u);
    EXPECT_GE(written["InventoryProfile"]["stash"].Items().size(), 125u);
    EXPECT_EQ(hero.equipment.At(EquipmentType::Helmet)->itemGuid, "Helmet");
    EXPECT_EQ(hero.Progress.activeQuests.GetOr(FirstQuest), "0");
    EXPECT_FALSE(saved->ProgressProfile.Enhancements.Contains("retired"));
    EXPECT_THAT(saved->Purchases.MtxIds, ElementsAre("icy-wings"));
    // Two records of Beeb become one, whose tier goes from 0 to 5. Being the activePetName, it
    // ends up with the hero at index 0.
    ASSERT_EQ(saved->Pets.petSaveData.size(), 1u);
    EXPECT_EQ(saved->Pets.petSaveData[0]->tier, 5);
    EXPECT_EQ(saved->Pets.petSaveData[0]->characterId, 0);
    // A new model has this off and the old save does not mention it, so it is turned on along the
    // way.
    EXPECT_TRUE(saved->Settings.fps60);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.lines, Contains(HasSubstr("retired")));
}

TEST(LegacySave, FallsBackOnItsBackupOnlyWhenThatIsSound) {
    // A $type that the converter refuses spoils the main file in both rounds; the backup is a
    // sound save in the first and broken JSON in the second.
    const std::string forbidden = R"({"$type": "System.Diagnostics.Process, lib"})";
    for (const std::string backup : {R"({"scene": "1.4"})", "{"}) {
        support::TemporaryFolder folder;
        folder.Write("save.quelt", forbidden);
        folder.Write("save.quelt.bak", backup);
        const support::CapturedLog log;
        playtest::Driver game(InFolder(folder));
        const bool sound = backup != "{";
        if (sound) {
            EXPECT_THAT(log.errors, IsEmpty());
            EXPECT_THAT(log.lines, Contains(EndsWith("save.quelt.bak")));
        } else {
            EXPECT_THAT(log.errors, Contains(EndsWith(folder.Path() + "/save.quelt")));
        }
        EXPECT_EQ(Storage().IsFirst(), !sound);
        // A sound backup takes the main file's place byte for byte; without one the refused file
        // stays as it was.
        EXPECT_EQ(engine::ReadFile(folder.Path() + "/save.quelt"), sound ? backup : forbidden);
    }
}

TEST(VersionMigration, SharesTheHuntersLevelAndSlotsButLeavesNamesAlone) {
    playtest::Driver game;
    const auto model = PlayerDataModel::FromJson(R"({
        "Heroes": {"LastSelectedHero": 1, "Heroes": [{"Name": "Wren", "inventorySlotsOpened": 5}, {"Name": "MainHero"}]},
        "ProgressProfile": {"Enhancements": {"RiVavor_A": 3, "RiVavor_B": 5}}})");
    VersionMigration::Migrate(*model, VersionMigration::Unversioned);
    // The higher of the two levels, 5, goes to both entries and to RiVavor_MoveSpeed, which the
    // save did not have.
    EXPECT_EQ(engine::ToJson(model->ProgressProfile.Enhancements).Dump(),
              R"({"RiVavor_A":5,"RiVavor_B":5,"RiVavor_MoveSpeed":5})");
    EXPECT_EQ(model->Heroes.Heroes[0]->Name, "Wren");
    // The selected hero's record names no opened slots and receives the 5 of the other.
    EXPECT_EQ(model->Heroes.Heroes[1]->inventorySlotsOpened, 5);
}

TEST(VersionMigration, MovesTheHerosCurrenciesToTheHeroWithoutHidingAny) {
    playtest::Driver game;
    const support::CapturedLog log;
    const auto model = PlayerDataModel::FromJson(R"({
        "Heroes": {"Heroes": [{"Currencies": [{"name": 0, "current": 5, "total": 5}]}]},
        "Currency": {"Currencies": [{"name": 0, "current": 7, "total": 9}, {"name": 4, "current": 3, "total": 3}]}})");
    // The second run must change nothing: 5 + 7 gives 12 and 5 + 9 gives 14, and adding once more
    // would give 19 and 23.
    for (int run = 0; run < 2; ++run) VersionMigration::Migrate(*model, VersionMigration::Unversioned);
    const auto& gold = model->Heroes.Heroes[0]->Currencies;
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0]->current, 12);
    EXPECT_EQ(gold[0]->total, 14);
    ASSERT_EQ(model->Currency.Currencies.size(), 1u);
    EXPECT_EQ(model->Currency.Currencies[0]->name, CurrencyType::Gem);
    // The move is told once, as the save is read.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Gold")));
}

}  // namespace

}  // namespace game
