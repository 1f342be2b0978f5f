/*
 * Fills a scene character's stats from an asset or from a list of runtime values, then lets the
 * primary stats derive their bonuses. The stats must all be in place before that last step,
 * because a primary stat looks up its targets in the same map.
 */
#include "economy/stats/character_stats_collection.h"

#include "economy/stats/base_stats_collection.h"
#include "economy/stats/primary_stats.h"

namespace game {

void CharacterStatsCollection::Describe(engine::Fields& fields) {
    fields("capStats", capStats);
    fields("moveSpeedCap", moveSpeedCap);
    fields("attackSpeedCap", attackSpeedCap);
}

void CharacterStatsCollection::SetStats(const BaseStatsCollection& baseStats) {
    // A new map is made instead of clearing the old one, so whoever still shares the old one, such
    // as an attack under way, keeps its values.
    _stats = std::make_shared<StatMap<Stat>>();
    for (Stat stat : engine::EnumValues<Stat>()) AddStat(stat, baseStats.GetValue(stat));
    if (capStats) {
        // Set while the stats are new, before a read can cache an uncapped value.
        _stats->At(Stat::MoveSpeed).cap = moveSpeedCap;
        _stats->At(Stat::AtkSpd).cap = attackSpeedCap;
    }
    ReCalcStats();
}

void CharacterStatsCollection::SetStats(const engine::OrderedMap<Stat, float>& runtimeStats) {
    _stats = std::make_shared<StatMap<Stat>>();
    for (const auto& [stat, value] : runtimeStats) AddStat(stat, value);
    ReCalcStats();
}

void CharacterStatsCollection::ReCalcStats() {
    CalculateSecondaryStats(*_stats);
}

void CharacterStatsCollection::AddStat(Stat stat, float baseValue) {
    // Only the hero gathers.
    const bool isProficiency = stat == Stat::MiningProficiency || stat == Stat::WoodcuttingProficiency;
    _stats->Set(stat, isProficiency ? std::make_unique<CharacterStat>(baseValue) : CreateStat(stat, baseValue));
}

}  // namespace game
