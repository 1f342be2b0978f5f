#pragma once

#include "world/bosses/boss_base.h"
#include "world/bosses/mammoth/icicles.h"
#include "world/bosses/strikes.h"

namespace game {
class GrowthRate;
}

namespace game::mammoth {

/// The trunk itself does no harm; the ice that it throws up does.
class PunchAttack : public Strike {
public:
    std::shared_ptr<Attack> CreateAttack() override { return std::make_shared<PhysicalAttack>(_stats, 0, -0.5f); }
};

class PunchAoe : public BurstStrike {
public:
    void Describe(engine::Fields& fields) override;

private:
    void StartCast() override;

    std::vector<engine::Handle<engine::Animator>> _animators;
};

class SlamAttack : public PercentStrike {
public:
    SlamAttack() : PercentStrike(0.9f) {}
};

class RunningAttack : public PercentStrike {
public:
    RunningAttack() : PercentStrike(1.1f) {}
};

/// Stands at the right of its arena. Its slam leaves ice veins, whose bolts are the only way to end its roar or to stop
/// its charge.
class MammothBoss : public BossBase {
public:
    void Describe(engine::Fields& fields) override;

    std::string_view ContactTag() const override { return {}; }
    void OnTriggerEnter(engine::Collider& other) override;
    void ReceiveAttack(const std::shared_ptr<Attack>& attack) override;
    void TakeDamage(float damage) override;
    bool PlayerInMelee() const { return HeroTouches(*meleeRange); }
    bool PlayerInRange() const { return HeroTouches(*rangeRange); }

    engine::Handle<engine::Collider> meleeRange, rangeRange;
    engine::Handle<engine::GameObject> tuskAttack;
    engine::Handle<PunchAoe> punchAoeAttack;
    engine::Handle<PunchAttack> punchAttack;
    engine::Handle<SlamAttack> slamAttack;
    engine::Handle<RunningAttack> runningAttack;
    engine::Handle<IcicleController> icicleController;
    /// The veins that the hero is reckoned to have left. A roar or a stamp needs two, and uses one.
    int availableNodes = 0;
    bool invincible = false;
    /// The roar's damage by the number of its tick, from 0.
    GrowthRate* chillDamageRate = nullptr;
    /// What a punch and a slam leave running on the boss after their state has ended.
    engine::RoutineHandle punchCast, iceFall;

private:
    void Start() override;
    void FixedUpdate() override {}
    engine::Routine AnimateDeath() override;
};

}  // namespace game::mammoth
