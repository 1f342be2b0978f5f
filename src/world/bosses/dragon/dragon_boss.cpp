/*
 * Sets up the dragon, guards its health and ends its fight. Awake links it with the arena's fire
 * columns, Start puts it into IdleState, and from there the states take over.
 */
#include "world/bosses/dragon/dragon_boss.h"

#include "engine/scene/world.h"
#include "world/bosses/dragon/states.h"

namespace game::dragon {

void DragonBoss::Describe(engine::Fields& fields) {
    BossBase::Describe(fields);
    fields.Required("meleeRange", meleeRange);
    fields.Required("rangeRange", rangeRange);
    fields.Required("clawAttack", clawAttack);
    fields.Required("fireBreathAttack", fireBreathAttack);
}

void DragonBoss::Awake() {
    BossBase::Awake();
    // The scene must hold a controller by now, as the next line uses it.
    columnsController = engine::World::FindFirst<FireColumnsController>();
    columnsController->SetBoss(*this);
}

void DragonBoss::Start() {
    BossBase::Start();
    SwitchTo<IdleState>(*this);
}

void DragonBoss::TakeDamage(float damage) {
    // The flag is up from take-off until after landing, so hits in between are dropped.
    if (!invincible) BossBase::TakeDamage(damage);
}

engine::Routine DragonBoss::AnimateDeath() {
    // Nothing of the fight may hurt the hero past its end.
    groundAttack.Stop();
    // This works only after the stop above, since a running attack could switch its strike on
    // again.
    clawAttack->SetActive(false);
    fireBreathAttack->GetObject().SetActive(false);
    columnsController->Calm();
    Animator->SetBool(HashAnimatorParams::IsDead, true);
    co_await engine::Seconds(DeathSeconds);
}

}  // namespace game::dragon
