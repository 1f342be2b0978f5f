#include "world/bosses/mammoth/mammoth_boss.h"

#include "foundation/config/growth_rate.h"
#include "world/bosses/mammoth/states.h"

namespace game::mammoth {

void PunchAoe::Describe(engine::Fields& f) {
    BurstStrike::Describe(f);
    f("animators", _animators);
}

void PunchAoe::StartCast() {
    for (const auto& animator : _animators) animator->Restart();
}

void MammothBoss::Describe(engine::Fields& f) {
    BossBase::Describe(f);
    f.Required("meleeRange", meleeRange);
    f.Required("rangeRange", rangeRange);
    f.Required("tuskAttack", tuskAttack);
    f.Required("punchAoeAttack", punchAoeAttack);
    f.Required("punchAttack", punchAttack);
    f.Required("slamAttack", slamAttack);
    f.Required("runningAttack", runningAttack);
    f.Required("icicleController", icicleController);
    f("availableNodes", availableNodes);
    f("invincible", invincible);
    f.Required("chillDamageRate", chillDamageRate);
}

void MammothBoss::Start() {
    BossBase::Start();
    SwitchTo<IdleState>(*this);
}

void MammothBoss::OnTriggerEnter(engine::Collider& other) {
    if (dynamic_cast<RunState*>(CurrentState.get())) return;
    if (other.Tag() == "PlayerBossProjectile") {
        InterruptWith<StunState>(*this);
    } else {
        BossBase::OnTriggerEnter(other);
    }
}

void MammothBoss::TakeDamage(float damage) {
    if (!invincible) BossBase::TakeDamage(damage);
}

engine::Routine MammothBoss::AnimateDeath() {
    Animator->SetBool(HashAnimatorParams::IsDead, true);
    co_await engine::Seconds(DeathSeconds);
}

}  // namespace game::mammoth
