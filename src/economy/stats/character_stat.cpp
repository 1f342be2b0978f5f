/*
 * Computes a stat from its base value and a sorted list of modifiers. Adding or removing a
 * modifier only marks the cached value as stale, and the next read recalculates it.
 */
#include "economy/stats/character_stat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"

namespace game {

float CharacterStat::Value() {
    // `baseValue` is public and can be written without setting the flag, so it is compared as
    // well.
    if (_isDirty || _lastBaseValue != baseValue) {
        _lastBaseValue = baseValue;
        _value = CalculateFinalValue();
        _isDirty = false;
    }
    return _value;
}

void CharacterStat::AddModifier(StatModifier modifier) {
    // The upper bound places a modifier after those of equal order, so equals keep the order in
    // which they were added.
    const auto place = std::ranges::upper_bound(_statModifiers, modifier.Order, {}, &StatModifier::Order);
    _statModifiers.insert(place, std::move(modifier));
    _isDirty = true;
}

bool CharacterStat::RemoveModifier(const StatModifier& modifier) {
    // Only the first equal modifier goes; a duplicate needs another call.
    const auto found = std::ranges::find(_statModifiers, modifier);
    if (found == _statModifiers.end()) return false;
    _statModifiers.erase(found);
    _isDirty = true;
    return true;
}

bool CharacterStat::RemoveAllModifiersFromSource(const ModifierSource& source) {
    const auto removed =
        std::erase_if(_statModifiers, [&](const StatModifier& modifier) { return modifier.Source == source; });
    if (removed > 0) _isDirty = true;
    return removed > 0;
}

// Base 10 with Base 5, PercentAdd 20 and 30, PercentMult 10 and Flat 2, sorted in that order,
// gives (10 + 5) * 1.5 * 1.1 + 2 = 26.75. Two PercentMult modifiers would instead multiply one
// after the other.
float CharacterStat::Calculate(bool withBuffs) const {
    float result = baseValue;
    float percentSum = 0;
    // Adjacent additive percentages act as one factor.
    const auto applyPercentSum = [&] {
        result *= 1 + percentSum;
        percentSum = 0;
    };
    for (const StatModifier& modifier : _statModifiers) {
        if (modifier.isBuff && !withBuffs) continue;
        if (modifier.Type != StatModType::PercentAdd) applyPercentSum();
        switch (modifier.Type) {
            case StatModType::Base:
            case StatModType::Flat: result += modifier.Value; break;
            case StatModType::PercentAdd: percentSum += modifier.Value / 100; break;
            case StatModType::PercentMult: result *= 1 + modifier.Value / 100; break;
        }
    }
    // Additive percentages at the end of the list have no later modifier to trigger them.
    applyPercentSum();
    // Rounds to four decimals, then limits the result from above only, so it may be negative.
    const auto rounded = static_cast<float>(std::nearbyint(static_cast<double>(result) * 10'000) / 10'000);
    return engine::Clamp(rounded, std::numeric_limits<float>::lowest(), cap);
}

}  // namespace game
