/*
 * Checks how stat values are computed, put into text and kept current as modifiers come and go.
 * Tests on a lone CharacterStat and on texts need no game; those on the Stats fixture boot one,
 * since they work through singleton services. There, modifiers enter through StatsManager or worn
 * gear and are read back from hero, account or event stats. The source given with a modifier is
 * the key for taking it off again.
 */
#include "economy/economy_fixture.h"
#include "economy/items/equippable_item.h"
#include "economy/stats/base_stats_collection.h"
#include "economy/stats/character_stats_collection.h"
#include "economy/stats/stat_text_utilities.h"
#include "economy/stats/stats_collection_services.h"
#include "hero/player_class_service.h"

namespace game {
namespace {

using enum StatModType;

const ModifierSource Source(std::string("test"));

TEST(CharacterStat, AppliesModifiersByKindThenRoundsAndCaps) {
    struct Case {
        float base;
        std::vector<std::pair<StatModType, float>> modifiers;
        float expected;
    };
    // Base modifiers join the base before the percentages and Flat ones come after: (10 + 5) * 2 +
    // 5 = 35. PercentAdd values are summed first (10 * 1.3 = 13), PercentMult values multiply one
    // by one (10 * 1.5 * 0.5 = 7.5). Results round to four decimals with ties going to the even
    // digit: 0.03125 gives 0.0312, but 0.09375 gives 0.0938.
    const Case cases[] = {
        {10, {{PercentAdd, 10}, {PercentAdd, 20}}, 13},
        {10, {{PercentMult, 50}, {PercentMult, -50}}, 7.5f},
        {10, {{Flat, 5}, {Base, 5}, {PercentMult, 100}}, 35},
        {0.03125f, {}, 0.0312f},
        {0.09375f, {}, 0.0938f},
        {90, {{Flat, 20}}, 100},
    };
    for (const Case& c : cases) {
        CharacterStat stat(c.base);
        stat.cap = 100;
        for (const auto& [type, value] : c.modifiers) stat.AddModifier(StatModifier(value, type, Source));
        EXPECT_EQ(stat.Value(), c.expected);
    }
}

TEST(CharacterStat, KnowsModifiersByIdentityAndSourcesByValue) {
    CharacterStat stat(100);
    const StatModifier lasting(10, PercentAdd, Stat::Con);
    stat.AddModifier(lasting);
    stat.AddModifier(StatModifier(20, PercentAdd, Source, true));
    EXPECT_EQ(stat.Value(), 130);
    EXPECT_EQ(stat.GetValueWithoutBuffs(), 110);

    // An equal modifier built anew is not found, because removal looks for the object itself.
    EXPECT_FALSE(stat.RemoveModifier(StatModifier(10, PercentAdd, Stat::Con)));
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(Stat::Men));
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(std::string("test")));
    // The stat now holds lasting twice, and RemoveModifier takes off one of the two. The 10% that
    // stays turns the new base of 200 into 220.
    stat.AddModifier(lasting);
    EXPECT_TRUE(stat.RemoveModifier(lasting));
    stat.baseValue = 200;
    EXPECT_EQ(stat.Value(), 220);
}

TEST(StatTexts, ShowSignValueAndUnit) {
    // Chances are stored as fractions and printed times 100, while percent modifiers are already
    // in percent: 0.15 Base and 15 PercentAdd both read +15%.
    const std::pair<StatModification, const char*> cases[] = {
        {{Stat::CritChance, Base, 0.15f}, "+15%"},    {{Stat::PAtk, Base, 12}, "+12"},
        {{Stat::PAtk, PercentAdd, 10}, "+10%"},       {{Stat::MaxHp, PercentMult, -20}, "-x20%"},
        {{Stat::CritDamage, PercentAdd, 15}, "+15%"}, {{Stat::PDef, Base, -3}, "-3"},
    };
    for (const auto& [modification, text] : cases) EXPECT_EQ(StatTextUtilities::ReadableValue(modification, 1), text);

    const std::vector<StatModification> both{{Stat::PAtk, Base, 5}, {EventStat::EasterCritChance, Base, 0.02f}};
    // %n stands for the name and $n for the value of entry n; the event stat's name comes out
    // empty here.
    EXPECT_EQ(StatTextUtilities::GetDescription(both, 1, "", "%0 $0, [%1] $1").Text, "ATK +5, [] +2%");
}

using Stats = EconomyTest;

TEST_F(Stats, PrimaryStatsDeriveOneModifierEachAndFollowTheClass) {
    BootInTown();
    BaseStatsCollection base;
    base.stats = {{Stat::PAtk, 100}, {Stat::Atk, 0.25f}, {Stat::MaxHp, 200}, {Stat::Con, 3}, {Stat::Str, 5}};
    CharacterStatsCollection stats;
    stats.SetStats(base);
    // Atk scales PAtk, 100 * 1.25 = 125, and three points of Con add 30 to MaxHp. Str adds nothing
    // yet.
    EXPECT_EQ(stats.GetValue(Stat::PAtk), 125);
    EXPECT_EQ(stats.GetValue(Stat::MaxHp), 230);

    PlayerClassService::Instance->SetClass(PlayerClass::Warrior, false);
    // A class change alone does not recompute this collection; the next modifier does, even one
    // for PDef. Str then counts, and MaxHp stays at 230 because the Con bonus is not added a
    // second time.
    EXPECT_EQ(stats.GetValue(Stat::PAtk), 125);
    stats.AddModifier(Stat::PDef, StatModifier(1, Base, Source));
    EXPECT_EQ(stats.GetValue(Stat::PAtk), 187.5f);
    EXPECT_EQ(stats.GetValue(Stat::MaxHp), 230);
}

TEST_F(Stats, TheHeroHasEveryStatWithCapsProficienciesAndMultipliers) {
    BootInTown();
    auto& stats = *PlayerStatsCollectionService::Instance;
    for (Stat stat : engine::EnumValues<Stat>()) EXPECT_TRUE(stats.GetAllStats()->Find(stat)) << engine::EnumName(stat);

    const float power = stats.GetValue(Stat::MiningPower);
    for (const StatModification& modification : std::vector<StatModification>{{Stat::MoveSpeed, Flat, 50},
                                                                              {Stat::Str, Base, 7},
                                                                              {Stat::MiningProficiency, Base, 2},
                                                                              {Stat::AllExp, Base, 0.1f},
                                                                              {Stat::MiningExp, Base, 0.2f, true},
                                                                              {AccountStat::SmelterySpeed, Base, 1},
                                                                              {EventStat::EasterDamage, Base, 1}}) {
        StatsManager::AddModifier(modification, Source, 0);
    }
    EXPECT_EQ(stats.GetValue(Stat::MoveSpeed), 10);
    EXPECT_EQ(stats.GetValue(Stat::MiningPower), power + 14);
    // 1 + 0.1 from AllExp + 0.2 from MiningExp. Passing true leaves out the MiningExp part, which
    // was added as a buff.
    EXPECT_FLOAT_EQ(stats.GetTotalExpMultiplierForSkill(SkillName::Mining), 1.3f);
    EXPECT_FLOAT_EQ(stats.GetTotalExpMultiplierForSkill(SkillName::Mining, true), 1.1f);

    StatsManager::RemoveAllModifiersFromSource(Source);
    EXPECT_EQ(stats.GetValue(Stat::MiningPower), power);
    EXPECT_EQ(StatsManager::GetValue(AccountStat::SmelterySpeed), 1);
    EXPECT_EQ(StatsManager::GetValue(EventStat::EasterDamage), 1);
}

TEST_F(Stats, GearCountsOnceAtItsLevelAndOnlyForItsHero) {
    BootInTown(
        {{"Items/Test", R"({"type": "UpgradableItem", "guid": "test", "label": "Tongs", "equipmentType": "Weapon2",
        "primaryStat": {"stat": "PAtk", "baseValue": 10}, "itemStats": [{"stat": "SmelterySpeed", "baseValue": 0.5}],
        "enhanceConfig": {"successChance": {}, "maxLevel": 5,
                          "mainStatGrowthRate": {"linearSlope": 0.5, "linearIntercept": 1}}})"}});
    const TradableDescription description = ItemNamed("Test")->GetDescription(4);
    EXPECT_EQ(description.Name, "Tongs\n+10 ATK");
    EXPECT_EQ(description.Stats, "+50% Smeltery Speed");

    const float attack = StatsManager::GetValue(Stat::PAtk);
    ASSERT_TRUE(Equipment().Equip(std::make_shared<ItemDetail>(ItemNamed("Test"), 1, 4)));
    EXPECT_FALSE(Equipment().Equip(std::make_shared<ItemDetail>(ItemNamed("StarterShield"))));
    // Level 4 multiplies the base of 10 by 1 + 0.5 * 4 = 3, hence 30, while the item stat stays at
    // 0.5. Repeating the check after switches and a restart catches a bonus left behind or applied
    // twice.
    const auto expectWorn = [&](bool worn) {
        EXPECT_EQ(StatsManager::GetValue(Stat::PAtk), attack + (worn ? 30 : 0));
        EXPECT_EQ(StatsManager::GetValue(AccountStat::SmelterySpeed), worn ? 1.5f : 1);
    };
    expectWorn(true);
    SwitchHero(1);
    expectWorn(false);
    SwitchHero(0);
    expectWorn(true);
    Restart();
    expectWorn(true);
}

}  // namespace

}  // namespace game
