/*
 * Times the Chomper's roots and gas by routines that switch harm on and off. A root destroys
 * itself after its strike, while clouds are only deactivated and can come again.
 */
#include "world/bosses/chomper/attacks.h"

#include "engine/animation/animator.h"

namespace game::chomper {

engine::Routine RootAttack::DoAttack(float telegraphTimer) {
    co_await engine::Seconds(telegraphTimer);
    GetAnimator().SetTrigger("Attack");
    SetHarmful(true);
    co_await engine::Seconds(StrikeSeconds);
    SetHarmful(false);
    GetObject().Destroy();
}

engine::Routine GasCloud::StartAttack() {
    co_await engine::Seconds(0.364f);
    SetHarmful(true);
}

engine::Routine GasCloud::StopAttack() {
    SetHarmful(false);
    GetAnimator().SetTrigger("Stop");
    co_await engine::Seconds(0.909f);
    GetObject().SetActive(false);
}

void GasAttackController::Describe(engine::Fields& fields) {
    fields.Required("gasClouds", _gasClouds);
    fields("baseRotationTick", _baseRotationTick);
}

engine::Routine GasAttackController::SpawnGas() {
    for (const auto& cloud : _gasClouds) {
        cloud->GetObject().SetActive(true);
        StartRoutine(cloud->StartAttack());
        // Staggers the clouds: with a tick of 2, the third starts 4 seconds after the first.
        co_await engine::Seconds(_baseRotationTick);
    }
}

void GasAttackController::DespawnGas() {
    // Must come first, or a StartAttack still waiting could make a cloud harmful again after its
    // StopAttack.
    StopAllRoutines();
    for (const auto& cloud : _gasClouds) {
        if (cloud->GetObject().IsActiveSelf()) StartRoutine(cloud->StopAttack());
    }
}

}  // namespace game::chomper
