/*
 * Supplies the starting values of the three stat sets and the player's per-skill totals. The
 * player's set is thrown away and rebuilt from the base stats whenever the storage reports a load,
 * while the account's and the events' sets are filled once, on construction. Later modifiers
 * arrive through the shared collection code, which calls the player's ReCalcStats when a changed
 * set is read.
 */
#include "economy/stats/stats_collection_services.h"

#include "economy/stats/base_stats_collection.h"
#include "economy/stats/primary_stats.h"
#include "foundation/save/player_data_storage_service.h"

namespace game {

namespace {

constexpr float MoveSpeedCap = 10, AttackSpeedCap = 100;

struct SkillStats {
    Stat experience, offlineRate;
};

// Maps a skill to the two stats that are specific to it. A skill without a case ends in the throw,
// so a new one needs its pair here.
SkillStats StatsOf(SkillName skill) {
    switch (skill) {
        case SkillName::Combat: return {Stat::CombatExp, Stat::CombatOfflineRate};
        case SkillName::Mining: return {Stat::MiningExp, Stat::MiningOfflineRate};
        case SkillName::Woodcutting: return {Stat::WoodcuttingExp, Stat::WoodcuttingOfflineRate};
    }
    throw std::out_of_range("configSkill");
}

template <class T>
void Fill(StatMap<T>& stats, std::initializer_list<std::pair<T, float>> defaults) {
    for (const auto& [stat, value] : defaults) stats.Set(stat, std::make_unique<CharacterStat>(value));
}

}  // namespace

PlayerStatsCollectionService::PlayerStatsCollectionService(const BaseStatsCollection& baseStats,
                                                           PlayerDataStorageService& storage)
    : _baseStats(baseStats) {
    // This handler has to run before the one that puts the hero's gear on, because ResetToDefault
    // would otherwise wipe out the modifiers the gear has just added.
    storage.Loaded.Subscribe(this, &PlayerStatsCollectionService::ResetToDefault);
}

// Replaces every stat object, so references to the old ones must not be kept across a load. The
// base stats have to include MoveSpeed and AtkSpd, or setting their caps throws.
void PlayerStatsCollectionService::ResetToDefault() {
    _stats->Clear();
    for (const auto& [stat, value] : _baseStats.stats) _stats->Set(stat, CreateStat(stat, value));
    _stats->At(Stat::MoveSpeed).cap = MoveSpeedCap;
    _stats->At(Stat::AtkSpd).cap = AttackSpeedCap;
    // Called directly because nothing in this method sets `_dirty`: with the flag already cleared,
    // the next read would return stats without their derived modifiers.
    ReCalcStats();
}

float PlayerStatsCollectionService::GetTotalExpMultiplierForSkill(SkillName skill, bool ignoreBuffs) {
    const Stat skillExperience = StatsOf(skill).experience;
    // The bonuses add up instead of multiplying each other: a multiplier of 1.5 with 0.2 for all
    // skills and 0.1 for this one gives 1.8.
    return (GetValue(Stat::XpMultiplier, ignoreBuffs) - 1) + 1 + GetValue(Stat::AllExp, ignoreBuffs) +
           GetValue(skillExperience, ignoreBuffs);
}

float PlayerStatsCollectionService::GetTotalOfflineGainsForSkill(SkillName skill, bool ignoreBuffs) {
    return GetValue(Stat::OfflineRate, ignoreBuffs) + GetValue(StatsOf(skill).offlineRate, ignoreBuffs);
}

void PlayerStatsCollectionService::ReCalcStats() {
    CalculateSecondaryStats(*_stats);
}

AccountStatsCollectionService::AccountStatsCollectionService() {
    using enum AccountStat;
    // A stat that is not listed here is not in the set, and reading or modifying it throws, so
    // each new AccountStat in use needs a starting value.
    Fill(*_stats, {{BonfireFuelEfficiency, 1},
                   {AshChanceT1, 1},
                   {BonfireHeatIncrease, 0},
                   {AshDiscount, 0},
                   {BonfireMaxFuel, 0},
                   {RiVavorDiscountPerDay, 0},
                   {SmelteryCapacity, 2},
                   {SmelterySpeed, 1},
                   {SmelteryMulticraft, 1},
                   {HunterCostReduction, 1}});
}

EventStatsCollectionService::EventStatsCollectionService() {
    using enum EventStat;
    Fill(*_stats, {{EasterDamage, 1},
                   {EasterASpd, 1},
                   {EasterCritChance, 0.05f},
                   {EasterCritDamage, 1.5f},
                   {EasterDropRate, 0},
                   {EasterAdditionalTime, 0},
                   {EasterMovespeed, 5},
                   {EasterBossDamage, 1},
                   {EasterSpawnRate, 1},
                   {EasterEnemyBuffHp, 1},
                   {EasterEnemyBuffDrop, 1},
                   {SummerAddedTime, 0},
                   {SummerFastSpawnAmount, 0},
                   {SummerHpReduction, 0},
                   {SummerRespawnChance, 0},
                   {SummerSpawnRate, 0}});
}

}  // namespace game
