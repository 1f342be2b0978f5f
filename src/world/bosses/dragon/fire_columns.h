#pragma once

#include <vector>

#include "world/bosses/strikes.h"

namespace game::dragon {

class DragonBoss;

class FireColumnAttack : public MagicStrike {
public:
    void DisableCollider() const { SetHarmful(false); }

private:
    void OnEnable() override { SetHarmful(true); }
};

/// A vent in the arena's floor, which smoulders and then erupts.
class FireColumn : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Routine DoAttack();
    /// Ends a warning or an eruption at once.
    void Calm();

    float indicationTime = 3, attackTime = 1.5f;
    engine::Handle<DragonBoss> Boss;

private:
    engine::Handle<engine::GameObject> _fireStart;
    engine::Handle<FireColumnAttack> _fireColumn;
};

/// The row of fire columns, from left to right, and its two patterns. The last five, under the dragon, join every wave.
class FireColumnsController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetBoss(DragonBoss& boss);
    /// Alternating threes, in three waves.
    engine::Routine Dance();
    /// One sweep along the floor.
    engine::Routine FlyingAttackSupplement();
    void Calm() const;

    std::vector<engine::Handle<FireColumn>> columns;
    /// Seconds between two waves of the dance.
    float baseRotationTick = 0;

private:
    void Erupt(std::size_t index) const;
    void EruptUnderDragon() const;
    void EruptWave(std::size_t parity) const;
};

}  // namespace game::dragon
