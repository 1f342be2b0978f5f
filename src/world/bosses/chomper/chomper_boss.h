#pragma once

#include <typeinfo>

#include "hero/damage/attack_receiver.h"
#include "world/bosses/boss_base.h"
#include "world/bosses/chomper/attacks.h"
#include "world/bosses/chomper/spit.h"

namespace game::chomper {

class ChomperBoss;

/// The weak point, which can be hit only while the Chomper is stuck. Its damage goes to the boss.
class ChomperHead : public EnemyNpcController {
public:
    void Describe(engine::Fields& fields) override;

    void TakeDamage(float damage) override;

private:
    void Start() override;
    void InitHealth() override {}

    engine::Handle<ChomperBoss> _boss;
};

class ChomperHeadAttackReceiver : public AttackReceiver {
public:
    void Describe(engine::Fields& fields) override;
    float CalculateDamage(HitResult hitResult, const Attack& attack) override;

    float damageMultiplier = 1;
};

/// A rooted plant that bites, sends up roots, and spits a seedling whose gas lasts as long as it lives.
class ChomperBoss : public BossBase {
public:
    void Describe(engine::Fields& fields) override;

    bool PlayerInMelee() const { return HeroTouches(*meleeRange); }
    bool PlayerInRange() const { return HeroTouches(*rangeRange); }
    void SpitGuyDead();

    float chompTime = 2, stuckTime = 2, spitGuyAttackCd = 2, rootTelegraph = 2;
    /// The least (x) and the most (y) that a side root is away from the hero.
    engine::Vec2 rootDistance;
    engine::Handle<GasAttackController> gasAttackController;
    engine::Template<SpitBall> spitball;
    engine::Handle<engine::Collider> chompCollider;
    /// The bite's warning.
    engine::Handle<engine::Animator> chompAnimator;
    engine::Handle<ChomperHead> chomperHead;
    engine::Template<RootAttack> rootAttack;
    engine::Handle<engine::Collider> meleeRange, rangeRange;
    /// The type of the last attack.
    const std::type_info* LastMeaningState = nullptr;

private:
    void Start() override;
    void FixedUpdate() override {}
    engine::Routine AnimateDeath() override;
};

}  // namespace game::chomper
