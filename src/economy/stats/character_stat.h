#pragma once

#include <limits>
#include <vector>

#include "economy/stats/stat_modifier.h"

namespace game {

/// A base value and the modifiers on it. The final value is cached between changes.
class CharacterStat {
public:
    explicit CharacterStat(float value = 0) : baseValue(value) {}
    virtual ~CharacterStat() = default;

    float Value();
    float GetValueWithoutBuffs() { return Calculate(false); }
    float CalculateFinalValue() { return Calculate(true); }

    void AddModifier(StatModifier modifier);
    bool RemoveModifier(const StatModifier& modifier);
    bool RemoveAllModifiersFromSource(const ModifierSource& source);

    float baseValue;
    /// Set it before the first read: changing it does not refresh the cache.
    float cap = std::numeric_limits<float>::max();

private:
    float Calculate(bool withBuffs) const;

    /// Always sorted by their order.
    std::vector<StatModifier> _statModifiers;
    float _value = 0, _lastBaseValue = 0;
    bool _isDirty = true;
};

}  // namespace game
