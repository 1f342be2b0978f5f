#pragma once

#include "economy/stats/stat.h"
#include "engine/assets/asset.h"

namespace game {

/// The base values of a character's stats, in display order: `"stats": {"MaxHp": 40, "PAtk": 3}`.
class BaseStatsCollection : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    /// 0 when the stat is not listed.
    float GetValue(Stat stat) const { return stats.GetOr(stat); }

    engine::OrderedMap<Stat, float> stats;
};

}  // namespace game
