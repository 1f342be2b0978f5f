#pragma once

#include "economy/stats/stat_modification.h"
#include "economy/stats/stat_modifier.h"

namespace game {

/// Changes and reads the player's stats without the caller knowing which of the three sets holds them.
class StatsManager {
public:
    static void AddModifier(const StatModification& modification, const ModifierSource& source, int level);
    static void AddModifier(const UnifiedStat& stat, const StatModifier& modifier);
    static void RemoveModifier(const UnifiedStat& stat, const StatModifier& modifier);
    static void RemoveAllModifiersFromSource(const UnifiedStat& stat, const ModifierSource& source);
    static void RemoveAllModifiersFromSource(const ModifierSource& source);

    static float GetValue(const UnifiedStat& stat);
    static float GetValue(Stat stat);
    static float GetValue(AccountStat stat);
    static float GetValue(EventStat stat);
};

}  // namespace game
