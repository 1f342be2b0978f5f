#include "world/events/anniversary.h"

#include "economy/loot/event_loot_service.h"
#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "world/enemies/enemy_spawner.h"

namespace game {

using namespace engine;

AnniversaryEvent* AnniversaryEvent::Running() {
    return dynamic_cast<AnniversaryEvent*>(EventLootService::Instance->ActiveEvent());
}

void AnniversaryEvent::Describe(Fields& f) {
    SeasonalEventConfig::Describe(f);
    f.Required("phases", phases);
}

void AnniversaryEvent::SetState(PhaseState state) {
    CurrentPhaseState = std::max(CurrentPhaseState, state);
}

void AnniversaryEvent::IncrementPhase() {
    if (!IsLastPhase()) ++Phase;
    CurrentPhaseState = PhaseState::CollectingInstalls;
}

void AnniversaryStatue::Describe(Fields& f) {
    OpenableNpcContoller::Describe(f);
    f.Required("phaseControllers", phaseControllers);
    f.Required("spawner", spawner);
    f("bugsToSpawn", bugsToSpawn);
    f("shineCooldown", shineCooldown);
    f.Check(bugsToSpawn > 0 && shineCooldown > 0, "bugsToSpawn and shineCooldown must be above 0");
}

void AnniversaryStatue::Start() {
    _anniversaryEvent = AnniversaryEvent::Running();
    if (!_anniversaryEvent) return GetObject().Destroy();
    SetState(_anniversaryEvent->Phase);
}

void AnniversaryStatue::OnEnable() {
    _shining = StartRoutine(Shine());
}

Routine AnniversaryStatue::Shine() {
    while (true) {
        co_await Seconds(static_cast<float>(shineCooldown));
        RequireComponent<Animator>().SetTrigger("Shine");
    }
}

void AnniversaryStatue::SetState(int phase) {
    RequireComponent<Animator>().SetController(phaseControllers.at(phase));
}

void AnniversaryStatue::Spawn() {
    _killCount = 0;
    spawner->StartSpawning(bugsToSpawn);
    RequireComponent<Collider>().SetEnabled(false);
    StopInteraction();
}

void AnniversaryStatue::GlitchKilled() {
    if (++_killCount >= bugsToSpawn) Success();
}

void AnniversaryStatue::Success() {
    _anniversaryEvent->SetState(AnniversaryEvent::PhaseState::BugsFixed);
    RequireComponent<Collider>().SetEnabled(true);
}

void GlitchEnemy::Describe(Fields& f) {
    EnemyNpcController::Describe(f);
    f("minGlitchCooldown", minGlitchCooldown);
    f("maxGlitchCooldown", maxGlitchCooldown);
}

void GlitchEnemy::Update() {
    EnemyNpcController::Update();
    if (!alive) return;
    _glitchCooldown -= Time::Delta();
    if (_glitchCooldown > 0) return;
    _glitchCooldown = Random::Range(minGlitchCooldown, maxGlitchCooldown);
    Animator->SetTrigger("Glitch");
}

void GlitchEnemy::OnDeath() {
    auto* statue = World::FindFirst<AnniversaryStatue>();
    if (!statue) return Log::Error("Statue not found");
    statue->GlitchKilled();
}

}  // namespace game
