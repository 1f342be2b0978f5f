/*
 * Decides what reaches the Mammoth and ends its fight. Contacts and attacks are ignored during
 * RunState, and damage is ignored while invincible is set; the rest goes on to BossBase. A bolt
 * from a vein is the exception, as it breaks off the current state for StunState.
 */
#include "world/bosses/mammoth/mammoth_boss.h"

#include "foundation/config/growth_rate.h"
#include "world/bosses/mammoth/states.h"

namespace game::mammoth {

void PunchAoe::Describe(engine::Fields& fields) {
    BurstStrike::Describe(fields);
    fields("animators", _animators);
}

void PunchAoe::StartCast() {
    for (const auto& animator : _animators) animator->Restart();
}

void MammothBoss::Describe(engine::Fields& fields) {
    BossBase::Describe(fields);
    fields.Required("meleeRange", meleeRange);
    fields.Required("rangeRange", rangeRange);
    fields.Required("tuskAttack", tuskAttack);
    fields.Required("punchAoeAttack", punchAoeAttack);
    fields.Required("punchAttack", punchAttack);
    fields.Required("slamAttack", slamAttack);
    fields.Required("runningAttack", runningAttack);
    fields.Required("icicleController", icicleController);
    fields("availableNodes", availableNodes);
    fields("invincible", invincible);
    fields.Required("chillDamageRate", chillDamageRate);
}

void MammothBoss::Start() {
    BossBase::Start();
    SwitchTo<IdleState>(*this);
}

void MammothBoss::OnTriggerEnter(engine::Collider& other) {
    // A bolt has to hit before the charge starts. Nothing keeps a handle on the Charge routine, so
    // it would go on moving a stunned boss.
    if (dynamic_cast<RunState*>(CurrentState.get())) return;
    if (other.Tag() == "PlayerBossProjectile") {
        InterruptWith<StunState>(*this);
    } else {
        BossBase::OnTriggerEnter(other);
    }
}

void MammothBoss::ReceiveAttack(const std::shared_ptr<Attack>& attack) {
    // The charge is past the hero's reach, and a blow begun before it must not land on it either.
    if (!dynamic_cast<RunState*>(CurrentState.get())) BossBase::ReceiveAttack(attack);
}

void MammothBoss::TakeDamage(float damage) {
    if (!invincible) BossBase::TakeDamage(damage);
}

engine::Routine MammothBoss::AnimateDeath() {
    // Nothing of the fight may hurt or slow the hero past its end.
    InterruptWith<IdleState>(*this);
    // These two run on the boss and outlive the states that began them, so the interrupt doesn't
    // reach them.
    punchCast.Stop();
    iceFall.Stop();
    // A cast that is stopped midway could leave its area active.
    punchAoeAttack->GetObject().SetActive(false);
    Animator->SetBool(HashAnimatorParams::IsDead, true);
    co_await engine::Seconds(DeathSeconds);
}

}  // namespace game::mammoth
