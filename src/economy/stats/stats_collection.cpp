/*
 * Keeps a set of stats whose derived part is worked out lazily. Each change goes to the stat
 * itself and then to OnChanged, which marks the set dirty; the next read through GetAllStats
 * recalculates once. An index from source to stats lets a source be removed everywhere without
 * searching the whole set.
 */
#include "economy/stats/stats_collection.h"

#include <algorithm>

namespace game {

template <class T>
const std::shared_ptr<StatMap<T>>& StatsCollection<T>::GetAllStats() {
    if (_dirty) {
        // The flag is still set here, so ReCalcStats must work on `_stats` directly; calling
        // GetAllStats or GetValue from it would recurse without end.
        ReCalcStats();
        _dirty = false;
    }
    return _stats;
}

template <class T>
float StatsCollection<T>::GetValue(T stat, bool ignoreBuffs) {
    CharacterStat& found = GetAllStats()->At(stat);
    return ignoreBuffs ? found.GetValueWithoutBuffs() : found.Value();
}

template <class T>
void StatsCollection<T>::AddModifier(T stat, const StatModifier& modifier) {
    _stats->At(stat).AddModifier(modifier);
    // The list gets one entry per modifier, so a stat appears twice after two modifiers from one
    // source, and RemoveModifier takes out just one entry.
    _sourceToStats[modifier.Source].push_back(stat);
    OnChanged(stat);
}

template <class T>
void StatsCollection<T>::RemoveModifier(T stat, const StatModifier& modifier) {
    // The argument may be the very element that is about to be erased.
    const ModifierSource source = modifier.Source;
    _stats->At(stat).RemoveModifier(modifier);
    OnChanged(stat);
    std::vector<T>& touched = _sourceToStats.at(source);
    if (const auto found = std::ranges::find(touched, stat); found != touched.end()) touched.erase(found);
    if (touched.empty()) _sourceToStats.erase(source);
}

template <class T>
void StatsCollection<T>::RemoveAllModifiersFromSource(T stat, const ModifierSource& source) {
    _stats->At(stat).RemoveAllModifiersFromSource(source);
    OnChanged(stat);
}

template <class T>
void StatsCollection<T>::RemoveAllModifiersFromSource(const ModifierSource& source) {
    // Taken out first, since the listeners may add and remove modifiers themselves.
    const auto entry = _sourceToStats.extract(source);
    if (entry.empty()) return;
    // The extracted node owns the list and the key during the loop, even if a listener registers
    // the same source again.
    for (T stat : entry.mapped()) RemoveAllModifiersFromSource(stat, entry.key());
}

// The member bodies are visible only in this file, so a further stat type needs its own
// instantiation here.
template class StatsCollection<Stat>;
template class StatsCollection<AccountStat>;
template class StatsCollection<EventStat>;

}  // namespace game
