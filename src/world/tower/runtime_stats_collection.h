#pragma once

#include "economy/stats/stat.h"
#include "engine/core/ordered_map.h"

namespace game {

/// Base values of stats that were worked out at run time.
class RuntimeStatsCollection {
public:
    /// 0 when absent.
    float GetValue(Stat stat) const { return _stats.GetOr(stat); }
    void SetValue(Stat stat, float value) { _stats[stat] = value; }
    const engine::OrderedMap<Stat, float>& GetAll() const { return _stats; }

private:
    engine::OrderedMap<Stat, float> _stats;
};

}  // namespace game
