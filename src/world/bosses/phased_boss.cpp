/*
 * Measures a boss's melee reach and its distance to the hero, and enters each state it is given.
 */
#include "world/bosses/phased_boss.h"

#include "hero/hero_service.h"

namespace game {

void PhasedBoss::Describe(engine::Fields& fields) {
    BossBase::Describe(fields);
    fields.Required("pointOfMeleeDistance", _pointOfMeleeDistance);
}

void PhasedBoss::Awake() {
    BossBase::Awake();
    // Measured once, so PlayerInMelee keeps this reach when the marker or the boss later moves.
    _meleeDistance = engine::Distance(Position(), _pointOfMeleeDistance->Position());
}

void PhasedBoss::SetState(std::shared_ptr<BossState> state, bool interrupt) {
    BossBase::SetState(state, interrupt);
    state->OnEnter();
}

float PhasedBoss::DistanceToPlayer() const {
    return engine::Distance(Position(), HeroService::Instance->Position());
}

}  // namespace game
