/*
 * Runs the anniversary's fight and keeps its progress. The statue's Spawn starts a run on its
 * spawner, each dying glitch finds the statue and reports to it, and the last one needed moves the
 * event on to BugsFixed. IncrementPhase then opens the next round of collecting.
 */
#include "world/events/anniversary.h"

#include "economy/loot/event_loot_service.h"
#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "world/enemies/enemy_spawner.h"

namespace game {

AnniversaryEvent* AnniversaryEvent::Running() {
    // Null when no event is active or when the active one is of another kind.
    return dynamic_cast<AnniversaryEvent*>(EventLootService::Instance->ActiveEvent());
}

void AnniversaryEvent::Describe(engine::Fields& fields) {
    SeasonalEventConfig::Describe(fields);
    fields.Required("phases", phases);
}

void AnniversaryEvent::SetState(PhaseState state) {
    // Compares by the order of the enumerators, so they must stay in the order of progress.
    CurrentPhaseState = std::max(CurrentPhaseState, state);
}

void AnniversaryEvent::IncrementPhase() {
    if (!IsLastPhase()) ++Phase;
    // Assigned directly, because SetState would refuse to go back from BugsFixed.
    CurrentPhaseState = PhaseState::CollectingInstalls;
}

void AnniversaryStatue::Describe(engine::Fields& fields) {
    OpenableNpcContoller::Describe(fields);
    fields.Required("phaseControllers", phaseControllers);
    fields.Required("spawner", spawner);
    fields("bugsToSpawn", bugsToSpawn);
    fields("shineCooldown", shineCooldown);
    fields.Check(bugsToSpawn > 0 && shineCooldown > 0, "bugsToSpawn and shineCooldown must be above 0");
}

void AnniversaryStatue::Start() {
    _anniversaryEvent = AnniversaryEvent::Running();
    // Past this line _anniversaryEvent is set, which Success relies on.
    if (!_anniversaryEvent) return GetObject().Destroy();
    SetState(_anniversaryEvent->Phase);
}

void AnniversaryStatue::OnEnable() {
    _shining = StartRoutine(Shine());
}

engine::Routine AnniversaryStatue::Shine() {
    while (true) {
        // Waiting first means that the statue shines only after a full cooldown each time it is
        // enabled.
        co_await engine::Seconds(static_cast<float>(shineCooldown));
        RequireComponent<engine::Animator>().SetTrigger("Shine");
    }
}

void AnniversaryStatue::SetState(int phase) {
    // Throws when there is no controller for the phase, so phaseControllers needs one for each.
    RequireComponent<engine::Animator>().SetController(phaseControllers.at(phase));
}

void AnniversaryStatue::Spawn() {
    _killCount = 0;
    // The same number is the run's budget and the kills that GlitchKilled waits for, so the two
    // must stay equal.
    spawner->StartSpawning(bugsToSpawn);
    RequireComponent<engine::Collider>().SetEnabled(false);
    StopInteraction();
}

void AnniversaryStatue::GlitchKilled() {
    if (++_killCount >= bugsToSpawn) Success();
}

void AnniversaryStatue::Success() {
    _anniversaryEvent->SetState(AnniversaryEvent::PhaseState::BugsFixed);
    RequireComponent<engine::Collider>().SetEnabled(true);
}

void GlitchEnemy::Describe(engine::Fields& fields) {
    EnemyNpcController::Describe(fields);
    fields("minGlitchCooldown", minGlitchCooldown);
    fields("maxGlitchCooldown", maxGlitchCooldown);
}

void GlitchEnemy::Update() {
    EnemyNpcController::Update();
    if (!alive) return;
    _glitchCooldown -= engine::Time::Delta();
    // The cooldown starts at 0, so a glitch plays on the first live update and random waits
    // follow.
    if (_glitchCooldown > 0) return;
    _glitchCooldown = engine::Random::Range(minGlitchCooldown, maxGlitchCooldown);
    Animator->SetTrigger("Glitch");
}

void GlitchEnemy::OnDeath() {
    auto* statue = engine::World::FindFirst<AnniversaryStatue>();
    if (!statue) return engine::Log::Error("Statue not found");
    statue->GlitchKilled();
}

}  // namespace game
