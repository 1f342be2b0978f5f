#pragma once

#include <map>

#include "economy/stats/stat_map.h"

namespace game {

/// A set of stats that remembers which source touched which of them, and keeps derived modifiers up to date.
/// Reading or changing a stat that it does not hold throws.
template <class T>
class StatsCollection {
public:
    virtual ~StatsCollection() = default;

    const std::shared_ptr<StatMap<T>>& GetAllStats();
    float GetValue(T stat, bool ignoreBuffs = false);

    void AddModifier(T stat, const StatModifier& modifier);
    void RemoveModifier(T stat, const StatModifier& modifier);
    void RemoveAllModifiersFromSource(T stat, const ModifierSource& source);
    void RemoveAllModifiersFromSource(const ModifierSource& source);

protected:
    virtual void ReCalcStats() {}
    /// Sets `_dirty` and tells the listeners.
    virtual void OnChanged(T stat) = 0;

    std::shared_ptr<StatMap<T>> _stats = std::make_shared<StatMap<T>>();
    bool _dirty = true;

private:
    std::map<ModifierSource, std::vector<T>> _sourceToStats;
};

extern template class StatsCollection<Stat>;
extern template class StatsCollection<AccountStat>;
extern template class StatsCollection<EventStat>;

}  // namespace game
