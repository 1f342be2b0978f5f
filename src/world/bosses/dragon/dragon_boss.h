#pragma once

#include "world/bosses/boss_base.h"
#include "world/bosses/dragon/fire_columns.h"

namespace game::dragon {

class ClawAttack : public PhysicalStrike {};

/// Claws, breathes and calls up its arena's fire columns. In the air it cannot be hurt, and sweeps over the arena.
class DragonBoss : public BossBase {
public:
    void Describe(engine::Fields& fields) override;

    void TakeDamage(float damage) override;
    bool PlayerInMelee() const { return HeroTouches(*meleeRange); }
    bool PlayerInRange() const { return HeroTouches(*rangeRange); }

    engine::Handle<engine::Collider> meleeRange, rangeRange;
    engine::Handle<FireColumnsController> columnsController;
    engine::Handle<engine::GameObject> clawAttack;
    engine::Handle<Firebreath> fireBreathAttack;
    bool invincible = false;
    /// Since the last take-off.
    int flyingAttacks = 0;
    /// The routine of the attack on the ground, which its death breaks off.
    engine::RoutineHandle groundAttack;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override {}
    engine::Routine AnimateDeath() override;
};

}  // namespace game::dragon
