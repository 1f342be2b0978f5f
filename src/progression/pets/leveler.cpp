/*
 * Turns incoming experience into levels, writing through references into the pet's saved record,
 * so that record must outlive the counter. AddExp climbs one level at a time through the virtual
 * SetLevel, which lets a derived counter react to a step.
 */
#include "progression/pets/leveler.h"

#include "foundation/config/growth_rate.h"
#include "foundation/save/account_models.h"

namespace game {

Leveler::Leveler(int& level, float& xp, const GrowthRate& growthRate, int maxLevel)
    : _level(level), _xp(xp), _growthRate(growthRate), _maxLevel(maxLevel) {}

float Leveler::ExpToNextLevel() const {
    return _growthRate.GetGrowthValue(static_cast<float>(_level), true);
}

bool Leveler::AddExp(float amount) {
    const bool canGrow = _level < _maxLevel;
    _xp = canGrow ? _xp + amount : 0;
    OnExperienceChanged.Raise();

    const int before = _level;
    while (_level < _maxLevel && _xp >= ExpToNextLevel()) {
        // The cost comes off before the level moves, because the threshold depends on the current
        // level. With 250 experience and costs of 100 and then 120, two levels are gained and 30
        // is left.
        _xp -= ExpToNextLevel();
        SetLevel(_level + 1);
    }
    if (_level != before) OnLevelChanged.Raise();
    return canGrow;
}

PetLeveler::PetLeveler(PetSaveData& state, const GrowthRate& growthRate, int maxLevel)
    : Leveler(state.level, state.currentXp, growthRate, maxLevel) {}

void PetLeveler::SetLevel(int level) {
    Leveler::SetLevel(level);
    if (level == MaxLevel()) SetCurrentXp(0);
    OnLevelChanged.Raise();
}

PetTierLeveler::PetTierLeveler(PetSaveData& state, const GrowthRate& growthRate, int maxTier)
    : Leveler(state.tier, state.tierXp, growthRate, maxTier) {}

}  // namespace game
