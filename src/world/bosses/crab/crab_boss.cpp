/*
 * Runs the crab boss outside its states: loading its fields, applying the numbers of each health
 * phase, and dying. Damage reaches TakeDamage, which asks the phase controller whether the phase
 * is over and, if so, sends the boss into DamageState. ApplyPhase copies the phase into
 * currentPhaseCrab, where the states read their timings and choices, and turns its bonuses into
 * stat modifiers.
 */
#include "world/bosses/crab/crab_boss.h"

#include "economy/stats/character_stats_collection.h"
#include "world/bosses/crab/states.h"

namespace game::crab {

void PhaseCrab::Describe(engine::Fields& fields) {
    fields("healthEndPercent", healthEndPercent);
    fields("bashAtk", BashAtk);
    fields("timeOfIdleBashAtk", TimeOfIdleBashAtk);
    fields("minAtkInterval", MinAtkInterval);
    fields("maxAtkInterval", MaxAtkInterval);
    fields("damageReduction", damageReduction);
    fields("melAtck", melAtck);
    fields("ranAtck", ranAtck);
}

// The comparison is strict: a phase with an end of 0.5 still holds at exactly 0.5 and ends at
// 0.49.
bool CrabPhaseController::HasEnded(const PhaseCrab& phase) const {
    return phase.healthEndPercent > _enemy->GetPercentHp();
}

void CrabBoss::Describe(engine::Fields& fields) {
    PhasedBoss::Describe(fields);
    fields.Required("geyserLauncherPrefab", GeyserLauncher);
    fields.Required("shieldAttack", ShieldAttack);
    fields.Required("phaseController", _phaseController);
}

// The pick, bash and damage states go back to idle only on End, so an animator without these
// events would leave the boss stuck in them.
void CrabBoss::Validate(engine::Problems& problems) {
    RequireComponent<engine::Animator>().RequireEvents(problems, {"Begin", "End", "SpecAct1"});
}

void CrabBoss::Awake() {
    PhasedBoss::Awake();
    // HasEnded reads the enemy set here, so this has to come before the first check.
    _phaseController.SetEnemy(*this);
    Animator->SetBool(HashAnimatorParams::FromAnyState, true);
}

void CrabBoss::Start() {
    PhasedBoss::Start();
    SetState<IdleState>();
}

void CrabBoss::ApplyPhase(const PhaseCrab& phase, int index) {
    currentPhaseCrab = phase;
    currentPhaseCrabLevel = index;
    Animator->SetInteger(HashAnimatorParams::Phase, index);
    // The old phase's modifiers go first, or the bonuses would pile up: reductions of 10 and then
    // 20 would add up to 30.
    StatCollection->RemoveAllModifiersFromSource(this);
    const auto add = [this](Stat stat, float value) {
        StatCollection->AddModifier(stat, StatModifier(value, StatModType::Base, this, true));
    };
    add(Stat::IncomingDamageReduction, phase.damageReduction);
    add(Stat::PAtk, static_cast<float>(phase.melAtck));
    add(Stat::MAtk, static_cast<float>(phase.ranAtck));
}

void CrabBoss::TakeDamage(float damage) {
    // The base applies the hit first, so that the check sees the health that is left after it.
    PhasedBoss::TakeDamage(damage);
    if (_phaseController.CheckEndCondition()) SetState<DamageState>();
}

void CrabBoss::TriggerFromAnimate(FlowAnimate flow) {
    PhasedBoss::TriggerFromAnimate(flow);
    // Freezes the animator once the death clip has ended.
    if (flow == FlowAnimate::End && _isDeath) Animator->speed = 0;
}

engine::Routine CrabBoss::AnimateDeath() {
    for (const auto& geyser : Geysers) {
        // A geyser may have ended by itself, which leaves its handle empty.
        if (geyser) geyser->GetObject().Destroy();
    }
    ShieldAttack->GetObject().SetActive(false);
    Animator->SetBool(HashAnimatorParams::IsDead, true);
    // The short wait keeps an End event from the clip that was cut off from being taken for the
    // end of the death clip.
    co_await engine::Seconds(0.1f);
    _isDeath = true;
}

}  // namespace game::crab
