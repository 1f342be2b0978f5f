#pragma once

#include <variant>

#include "economy/stats/stat.h"
#include "engine/core/fields.h"

namespace game {

class GrowthRate;

NAMED_ENUM(UnifiedStatType, CharacterStat, AccountStat, EventStat);

/// Names a stat of any of the three sets. Content writes just the stat's name, which is unique among them.
struct UnifiedStat {
    UnifiedStat() = default;
    UnifiedStat(Stat stat);
    UnifiedStat(AccountStat stat);
    UnifiedStat(EventStat stat);

    /// Throws when `SelectedStat` is no stat of that set.
    std::variant<Stat, AccountStat, EventStat> GetEnum() const;
    std::string GetDescription() const;
    std::string GetUnit() const;
    bool operator==(const UnifiedStat&) const = default;

    UnifiedStatType StatType = UnifiedStatType::CharacterStat;
    std::string SelectedStat;
};

/// A change of a stat as content configures it: `{"stat": "PAtk", "modificationType": "PercentAdd", "baseValue": 5}`.
struct StatModification {
    void Describe(engine::Fields& fields);
    /// The curve's value, or `BaseValue` without a curve.
    float GetValueAtLevel(int level) const;
    float GetValue() const { return GetValueAtLevel(1); }

    UnifiedStat Stat;
    StatModType ModificationType = StatModType::Base;
    float BaseValue = 0;
    bool isBuff = false;
    GrowthRate* GrowthValue = nullptr;
};

}  // namespace game

template <>
struct engine::Codec<game::UnifiedStat> {
    static void Read(const Json& json, game::UnifiedStat& value, const ReadOptions& options);
};
