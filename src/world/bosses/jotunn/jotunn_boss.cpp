/*
 * Sets the Jotunn up, passes animation flags to his body and shoulders, and drains him once both
 * arms are dead. Each arm's OnDeath leads to ArmOnDeath, which starts DeathPhase at the second
 * death. The attacks are left to the states, beginning with IdleState.
 */
#include "world/bosses/jotunn/jotunn_boss.h"

#include "world/bosses/jotunn/states.h"

namespace game::jotunn {

namespace {
constexpr float DrainInterval = 1.5f;
}

void JotunnBoss::Describe(engine::Fields& fields) {
    BossBase::Describe(fields);
    fields.Required("healthbarUI", HealthbarUI);
    fields.Required("leftArm", _leftArm);
    fields.Required("rightArm", _rightArm);
    fields.Required("leftArmRange", _leftArmRange);
    fields.Required("rightArmRange", _rightArmRange);
    fields.Required("breathRange", _breathRange);
    fields.Required("leftSwingRange", _leftSwingRange);
    fields.Required("rightSwingRange", _rightSwingRange);
    fields.Required("breathAttack", BreathAttack);
    fields.Required("laserMover", LaserMover);
    fields("breathInDuration", BreathInDuration);
    fields("fistSlamDuration", FistSlamDuration);
    fields("fistStuckDuration", FistStuckDuration);
    fields("fistSwingDuration", FistSwingDuration);
    fields("laserChargeDuration", LaserChargeDuration);
    fields("laserAttackDuration", LaserAttackDuration);
    fields("deathPhaseDuration", DeathPhaseDuration);
    // Any duration above 0 rounds up to at least one tick, so ArmOnDeath can't divide by zero.
    fields.Check(DeathPhaseDuration > 0, "deathPhaseDuration must be above 0");
}

void JotunnBoss::OnEnable() {
    for (const auto& arm : {_leftArm, _rightArm}) arm->OnDeath.Subscribe(this, &JotunnBoss::ArmOnDeath);
}

void JotunnBoss::OnDisable() {
    for (const auto& arm : {_leftArm, _rightArm}) {
        // An arm may already be gone when the boss is torn down.
        if (arm) arm->OnDeath.Unsubscribe(this);
    }
}

void JotunnBoss::Start() {
    BossBase::Start();
    SwitchTo<IdleState>(*this);
    Colliders.clear();  // Keeps the hero's automatic targeting off the body.
}

void JotunnBoss::SetAnimatorsState(const char* flag, bool on) {
    // A state that ends after his death must not disturb the animators any more.
    if (!alive) return;
    Animator->SetBool(flag, on);
    _leftArm->shoulderAnimator->SetBool(flag, on);
    _rightArm->shoulderAnimator->SetBool(flag, on);
}

void JotunnBoss::UpdateHealthBar() {
    HealthbarUI->BossBar.UpdateHealthBar(CurrentHealth / FullHealth());
}

void JotunnBoss::ArmOnDeath() {
    // Die clears alive before it raises the event, so the second call finds both arms dead.
    if (_leftArm->alive || _rightArm->alive) return;
    // A duration of 10 gives 6.67, so 7 ticks; with 700 health left at this moment, each takes
    // 100.
    const int ticks = engine::CeilToInt(DeathPhaseDuration / DrainInterval);
    StartRoutine(DeathPhase(CurrentHealth / static_cast<float>(ticks)));
}

engine::Routine JotunnBoss::DeathPhase(float tickDamage) {
    // It runs until he is dead and doesn't count ticks, so a rounding remainder can't keep him
    // alive.
    while (alive) {
        co_await engine::Seconds(DrainInterval);
        TakeDamage(tickDamage);
    }
    _leftArm->GetObject().SetActive(false);
    _rightArm->GetObject().SetActive(false);
}

}  // namespace game::jotunn
