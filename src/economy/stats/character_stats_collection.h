#pragma once

#include "economy/stats/stats_collection.h"
#include "engine/scene/component.h"

namespace game {

class BaseStatsCollection;

/// Stats that live on a scene object.
template <class T>
class StatsCollectionBase : public engine::Component, public StatsCollection<T> {
public:
    /// Shared by all such components. The hero's service has an event of its own.
    static inline engine::Event<T> Changed;

private:
    void OnChanged(T stat) override {
        Changed.Raise(stat);
        this->_dirty = true;
    }
};

/// The stats of an enemy, a boss or a summon. It is empty until `SetStats`.
class CharacterStatsCollection : public StatsCollectionBase<Stat> {
public:
    void Describe(engine::Fields& fields) override;

    /// Holds every stat afterwards, at 0 where the asset has none.
    void SetStats(const BaseStatsCollection& baseStats);
    /// Holds only these afterwards, without caps. A primary stat needs its targets among them.
    void SetStats(const engine::OrderedMap<Stat, float>& runtimeStats);

    bool capStats = false;
    float moveSpeedCap = 0, attackSpeedCap = 0;

private:
    void ReCalcStats() override;
    void AddStat(Stat stat, float baseValue);
};

}  // namespace game
