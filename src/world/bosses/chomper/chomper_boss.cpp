/*
 * Joins the Chomper's parts into one fight. The head shares the boss's stats and passes its damage
 * on, so there is a single health to bring down. The boss starts in idle, returns there when the
 * spit guy dies, and on its own death clears the arena of whatever its attacks left behind.
 */
#include "world/bosses/chomper/chomper_boss.h"

#include "engine/scene/world.h"
#include "world/bosses/chomper/states.h"

namespace game::chomper {

namespace {

template <class T>
void DestroyAll() {
    for (T* component : engine::World::FindAll<T>()) component->GetObject().Destroy();
}

}  // namespace

void ChomperHead::Describe(engine::Fields& fields) {
    EnemyNpcController::Describe(fields);
    fields.Required("boss", _boss);
}

void ChomperHead::Start() {
    EnemyNpcController::Start();
    StatCollection = _boss->StatCollection;
}

void ChomperHead::TakeDamage(float damage) {
    // The head's InitHealth is empty, so damage counts only on the boss, and not after its death.
    if (_boss->alive) _boss->TakeDamage(damage);
}

void ChomperHeadAttackReceiver::Describe(engine::Fields& fields) {
    AttackReceiver::Describe(fields);
    fields("damageMultiplier", damageMultiplier);
}

float ChomperHeadAttackReceiver::CalculateDamage(HitResult hitResult, const Attack& attack) {
    // Scales the finished result: 10 damage at a multiplier of 1.5 becomes 15, and the default of
    // 1 changes nothing.
    return AttackReceiver::CalculateDamage(hitResult, attack) * damageMultiplier;
}

void ChomperBoss::Describe(engine::Fields& fields) {
    BossBase::Describe(fields);
    fields("chompTime", chompTime);
    fields("stuckTime", stuckTime);
    fields("spitGuyAttackCd", spitGuyAttackCd);
    fields("rootTelegraph", rootTelegraph);
    fields.Required("rootDistance", rootDistance);
    fields.Required("gasAttackController", gasAttackController);
    fields.Required("spitball", spitball);
    fields.Required("chompCollider", chompCollider);
    fields.Required("chompAnimator", chompAnimator);
    fields.Required("chomperHead", chomperHead);
    fields.Required("rootAttack", rootAttack);
    fields.Required("meleeRange", meleeRange);
    fields.Required("rangeRange", rangeRange);
}

void ChomperBoss::Start() {
    BossBase::Start();
    SwitchTo<IdleState>(*this);
}

void ChomperBoss::SpitGuyDead() {
    // Leaving GasState runs its OnExit, which clears the gas.
    SwitchTo<IdleState>(*this);
}

engine::Routine ChomperBoss::AnimateDeath() {
    // An interruption rather than a plain switch, so that a running bite is stopped and its
    // colliders and warning are put away. The idle state that takes over is not updated once the
    // boss is no longer alive.
    InterruptWith<IdleState>(*this);
    Animator->SetTrigger("Death");
    gasAttackController->DespawnGas();
    DestroyAll<SpitBall>();
    DestroyAll<SpitProjectile>();
    DestroyAll<SpitGuy>();
    DestroyAll<RootAttack>();
    co_await engine::Seconds(DeathSeconds);
}

}  // namespace game::chomper
