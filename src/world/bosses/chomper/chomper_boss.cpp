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

void ChomperHead::Describe(engine::Fields& f) {
    EnemyNpcController::Describe(f);
    f.Required("boss", _boss);
}

void ChomperHead::Start() {
    EnemyNpcController::Start();
    StatCollection = _boss->StatCollection;
}

void ChomperHead::TakeDamage(float damage) {
    if (_boss->alive) _boss->TakeDamage(damage);
}

void ChomperHeadAttackReceiver::Describe(engine::Fields& f) {
    AttackReceiver::Describe(f);
    f("damageMultiplier", damageMultiplier);
}

float ChomperHeadAttackReceiver::CalculateDamage(HitResult hitResult, const Attack& attack) {
    return AttackReceiver::CalculateDamage(hitResult, attack) * damageMultiplier;
}

void ChomperBoss::Describe(engine::Fields& f) {
    BossBase::Describe(f);
    f("chompTime", chompTime);
    f("stuckTime", stuckTime);
    f("spitGuyAttackCd", spitGuyAttackCd);
    f("rootTelegraph", rootTelegraph);
    f.Required("rootDistance", rootDistance);
    f.Required("gasAttackController", gasAttackController);
    f.Required("spitball", spitball);
    f.Required("chompCollider", chompCollider);
    f.Required("chompAnimator", chompAnimator);
    f.Required("chomperHead", chomperHead);
    f.Required("rootAttack", rootAttack);
    f.Required("meleeRange", meleeRange);
    f.Required("rangeRange", rangeRange);
}

void ChomperBoss::Start() {
    BossBase::Start();
    SwitchTo<IdleState>(*this);
}

void ChomperBoss::SpitGuyDead() {
    SwitchTo<IdleState>(*this);
}

engine::Routine ChomperBoss::AnimateDeath() {
    InterruptWith<IdleState>(*this);
    Animator->SetTrigger("Death");
    gasAttackController->DespawnGas();
    DestroyAll<SpitBall>();
    DestroyAll<SpitProjectile>();
    DestroyAll<SpitGuy>();
    co_await engine::Seconds(DeathSeconds);
}

}  // namespace game::chomper
