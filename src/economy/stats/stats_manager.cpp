/*
 * Sends each call to whichever of the three stat sets holds the stat. A UnifiedStat is first
 * resolved by GetEnum to a typed enum value, std::visit passes that on, and the overloads of
 * CollectionOf pick the set by its type. The class keeps no state, but all three services must
 * exist before a call that reaches them.
 */
#include "economy/stats/stats_manager.h"

#include "economy/stats/stats_collection_services.h"

namespace game {

namespace {

// Only the argument's type matters: it selects the set at compile time, and the value is ignored.
StatsCollection<Stat>& CollectionOf(Stat) {
    return *PlayerStatsCollectionService::Instance;
}

StatsCollection<AccountStat>& CollectionOf(AccountStat) {
    return *AccountStatsCollectionService::Instance;
}

StatsCollection<EventStat>& CollectionOf(EventStat) {
    return *EventStatsCollectionService::Instance;
}

}  // namespace

void StatsManager::AddModifier(const StatModification& modification, const ModifierSource& source, int level) {
    // The value is fixed at this level. When the level changes, the old modifier has to be removed
    // and a new one added.
    const float value = modification.GetValueAtLevel(level);
    AddModifier(modification.Stat, StatModifier(value, modification.ModificationType, source, modification.isBuff));
}

void StatsManager::AddModifier(const UnifiedStat& stat, const StatModifier& modifier) {
    // GetEnum throws on an unknown name before any set is touched, so a failed call changes
    // nothing.
    std::visit([&](auto name) { CollectionOf(name).AddModifier(name, modifier); }, stat.GetEnum());
}

void StatsManager::RemoveModifier(const UnifiedStat& stat, const StatModifier& modifier) {
    std::visit([&](auto name) { CollectionOf(name).RemoveModifier(name, modifier); }, stat.GetEnum());
}

void StatsManager::RemoveAllModifiersFromSource(const UnifiedStat& stat, const ModifierSource& source) {
    std::visit([&](auto name) { CollectionOf(name).RemoveAllModifiersFromSource(name, source); }, stat.GetEnum());
}

// One source may have changed stats in several sets, so all three are asked. A set that has no
// entry for the source returns at once.
void StatsManager::RemoveAllModifiersFromSource(const ModifierSource& source) {
    PlayerStatsCollectionService::Instance->RemoveAllModifiersFromSource(source);
    AccountStatsCollectionService::Instance->RemoveAllModifiersFromSource(source);
    EventStatsCollectionService::Instance->RemoveAllModifiersFromSource(source);
}

float StatsManager::GetValue(const UnifiedStat& stat) {
    // Each alternative matches a typed overload exactly, which wins over the implicit conversion
    // to UnifiedStat. Without those overloads this call would resolve to itself and recurse
    // endlessly.
    return std::visit([](auto name) { return GetValue(name); }, stat.GetEnum());
}

float StatsManager::GetValue(Stat stat) {
    return CollectionOf(stat).GetValue(stat);
}

float StatsManager::GetValue(AccountStat stat) {
    return CollectionOf(stat).GetValue(stat);
}

float StatsManager::GetValue(EventStat stat) {
    return CollectionOf(stat).GetValue(stat);
}

}  // namespace game
