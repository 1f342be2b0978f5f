#pragma once

#include <string>

#include "engine/scene/prefab.h"

namespace engine {
class Sprite;
}

namespace game {

class GrowthRate;
class Spell;

/// One talent spell's tuning. Every curve is read at the spell's total level.
class SpellData : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    std::string spellName;
    engine::Template<Spell> spellPrefab;
    /// Which of the four skill buttons shows it.
    int skillBtnId = 0;
    engine::Sprite* icon = nullptr;
    bool ignoredByAuto = false;
    bool isMagic = false;
    GrowthRate* manaCost = nullptr;
    GrowthRate* cooldown = nullptr;
    /// Flat damage, or the strength of a buff.
    GrowthRate* baseValue = nullptr;
    /// 1 is 100 % of the hero's attack.
    GrowthRate* percentDamage = nullptr;
    GrowthRate* duration = nullptr;
    GrowthRate* range = nullptr;
    GrowthRate* speed = nullptr;
    /// With this curve, an automatic cast waits for an enemy within `range`.
    GrowthRate* maxTargets = nullptr;
};

/// The curve's value at a spell level; 0 without a curve.
float AtLevel(const GrowthRate* curve, int level);

}  // namespace game
