/*
 * Implements the crab's loop: idle for a random time, attack, and idle again. Idle is left by a
 * timer, while the other states are driven by animation events that arrive in TriggerAnimate and
 * return to idle on End. DamageState is entered from CrabBoss::TakeDamage and can cut into the
 * others, so what a state switched on is undone in its OnExit.
 */
#include "world/bosses/crab/states.h"

#include "economy/stats/character_stats_collection.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "hero/hero_service.h"

namespace game::crab {

using HashAnimatorParams::FromAnyState;
using HashAnimatorParams::ReadyBash;

void IdleState::OnEnter() {
    CrabBossState::OnEnter();
    TimeInState = 0;
    // Drawn again on each entry, so a new phase's interval counts from the next idle on.
    _idleTime = engine::Random::Range(Boss->currentPhaseCrab.MinAtkInterval, Boss->currentPhaseCrab.MaxAtkInterval);
}

void IdleState::Update() {
    BossState::Update();
    if (TimeInState < _idleTime) return;
    // A bash needs both a phase that allows it and a hero in reach. In a phase without it, even a
    // close hero gets a geyser.
    if (Boss->currentPhaseCrab.BashAtk && Boss->PlayerInMelee()) {
        Boss->SetState<ShieldBashState>();
    } else {
        Boss->SetState<PickState>();
    }
}

void PickState::TriggerAnimate(FlowAnimate flow) {
    if (flow == FlowAnimate::Begin) {
        AnimatorAttackLauncher& geyser = Boss->GeyserLauncher.Instantiate(HeroService::Instance->Position());
        // Drops the handles of geysers that are gone, so the list does not grow through a long
        // fight.
        std::erase_if(Boss->Geysers, [](const auto& raised) { return !raised; });
        Boss->Geysers.emplace_back(&geyser);
        geyser.SetCharacterStatsCollection(*Boss->StatCollection);
        geyser.CastAttack(Boss->currentPhaseCrabLevel);
    } else if (flow == FlowAnimate::End) {
        Boss->SetState<IdleState>();
    }
}

void ShieldBashState::OnEnter() {
    // Cleared ahead of the base call, so that the bash begins with the flag down.
    SetFlag(ReadyBash, false);
    CrabBossState::OnEnter();
}

void ShieldBashState::OnExit() {
    CrabBossState::OnExit();
    SetFlag(ReadyBash, false);
    // Needed here and not just on End, as a phase change can break off the bash while the strike
    // is on.
    Boss->ShieldAttack->GetObject().SetActive(false);
}

void ShieldBashState::TriggerAnimate(FlowAnimate flow) {
    switch (flow) {
        case FlowAnimate::Begin: Boss->ShieldAttack->GetObject().SetActive(true); break;
        case FlowAnimate::End: Boss->SetState<IdleState>(); break;
        case FlowAnimate::SpecAct1:
            // Holds the ready pose for the time the current phase sets, then raises the flag.
            engine::Tween::Delay(Boss, Boss->currentPhaseCrab.TimeOfIdleBashAtk, [this] { SetFlag(ReadyBash, true); });
            break;
    }
}

void DamageState::OnExit() {
    CrabBossState::OnExit();
    // Restores the flag that Begin lowered, whichever way the state is left.
    SetFlag(FromAnyState, true);
}

void DamageState::TriggerAnimate(FlowAnimate flow) {
    if (flow == FlowAnimate::Begin) SetFlag(FromAnyState, false);
    if (flow == FlowAnimate::End) Boss->SetState<IdleState>();
}

}  // namespace game::crab
