/*
 * Drives the dragon's phases, its flight and the draugr that ends it. A hit leads to the phase
 * check, and a newly applied phase raises `NeedChangePhase` to ask for a flight. `SpawnDraugr`
 * starts listening for kills, and the draugr's death moves the dragon to `HoverState`, switches on
 * the phase's objects and recalculates the movement zones. The pillars are told to hide when the
 * dragon dies.
 */
#include "world/bosses/blue_dragon/blue_dragon_boss.h"

#include "economy/stats/base_stats_collection.h"
#include "economy/stats/character_stats_collection.h"
#include "engine/core/frame_time.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/components/activators.h"
#include "hero/movement/path_finder_service.h"
#include "progression/cards/enemy_card.h"
#include "world/bosses/blue_dragon/states.h"

namespace game::blue_dragon {

CharacterStatsCollection& Draugr::Stats() const {
    return RequireComponent<CharacterStatsCollection>();
}

void Draugr::OnDeath() {
    Animator->SetTrigger(HashAnimatorParams::IsDead);
}

void DragonPillar::Validate(engine::Problems& problems) {
    GetAnimator().RequireEvents(problems, {"Risen", "Hiding"});
}

// The animation decides when the pillar hurts and when it is destroyed, which is why `Validate`
// demands both events.
void DragonPillar::Awake() {
    MagicStrike::Awake();
    GetAnimator().On("Risen").Subscribe(this, [this] { SetHarmful(true); });
    GetAnimator().On("Hiding").Subscribe(this, [this] { GetObject().Destroy(); });
}

// Starts the closing animation; the object itself goes at the "Hiding" event.
void DragonPillar::Hide() {
    GetAnimator().SetTrigger(HashAnimatorParams::IsDead);
}

void PhaseBlueDragon::Describe(engine::Fields& fields) {
    fields("healthEndPercent", HealthEndPercent);
    fields("minSecondsForPhase", MinSecondsForPhase);
    fields("minIdleSeconds", MinIdleSeconds);
    fields("maxIdleSeconds", MaxIdleSeconds);
    fields("intervalActivator", IntervalActivator);
    fields.Required("groundPoint", GroundPoint);
    fields.Required("flyPoint", FlyPoint);
    fields.Required("draugrSpawnPoint", DraugrSpawnPoint);
    fields("gosForEnable", GOsForEnable);
}

// Both limits are strict. With 0.5 and 20 seconds, health 0.4 at 21 seconds ends the phase, but
// not at 15 seconds, nor does health of exactly 0.5. `ApplyPhase` does not reset `TimeOfLife`, so
// a later phase's seconds also count from the start of the fight.
bool BlueDragonPhaseController::HasEnded(const PhaseBlueDragon& phase) const {
    return phase.HealthEndPercent > _enemy->GetPercentHp() &&
           _enemy->TimeOfLife > static_cast<float>(phase.MinSecondsForPhase);
}

void BlueDragonBoss::Describe(engine::Fields& fields) {
    PhasedBoss::Describe(fields);
    fields.Required("phaseController", _phaseController);
    fields.Required("clawAttack", clawAttack);
    fields.Required("firebreath", firebreath);
    fields.Required("hoverSpeed", _hoverSpeed);
    fields.Required("draugrPrefab", _draugrPrefab);
    fields.Required("draugrConfig", _draugrConfig);
    fields.Required("draugrStats", _draugrStats);
    fields("dragonPillars", _dragonPillars);
}

void BlueDragonBoss::Validate(engine::Problems& problems) {
    RequireComponent<engine::Animator>().RequireEvents(problems, {"Begin", "End"});
    firebreath->GetAnimator().RequireEvents(problems, {"StartAttack", "EndAttack"});
    if (!_draugrPrefab->giveRewardsOnDeath) problems.Add("the draugr must give rewards, or the dragon never lands");
}

void BlueDragonBoss::Awake() {
    PhasedBoss::Awake();
    _phaseController.SetEnemy(*this);
    // Lowered after the controller is set up, so a phase applied during setup does not call for a
    // flight.
    NeedChangePhase = false;
}

void BlueDragonBoss::Start() {
    PhasedBoss::Start();
    SetState<IdleState>();
}

void BlueDragonBoss::Update() {
    PhasedBoss::Update();
    if (alive) TimeOfLife += engine::Time::Delta();
}

void BlueDragonBoss::ApplyPhase(const PhaseBlueDragon& phase, int index) {
    CurrentPhase = phase;
    CurrentPhaseLevel = index;
    NeedChangePhase = true;
}

// An invincible dragon skips the phase check too. Otherwise the check follows the damage, so it
// sees the reduced health; time running out does not end a phase until the next hit.
void BlueDragonBoss::TakeDamage(float damage) {
    if (invincible) return;
    PhasedBoss::TakeDamage(damage);
    _phaseController.CheckEndCondition();
}

void BlueDragonBoss::TriggerFromAnimate(FlowAnimate flow) {
    PhasedBoss::TriggerFromAnimate(flow);
    // The same "End" event closes ordinary animations, so the sprite is hidden only once the
    // dragon is dead.
    if (flow == FlowAnimate::End && !alive) _renderer->SetVisible(false);
}

// The draugr is given its stats and config here, and the config's unique name is what
// `OnMonsterKilled` later looks for.
void BlueDragonBoss::SpawnDraugr() {
    Draugr& draugr = _draugrPrefab.Instantiate(CurrentPhase.DraugrSpawnPoint->Position());
    draugr.StatCollection = &draugr.Stats();
    draugr.config = _draugrConfig;
    draugr.Stats().SetStats(*_draugrStats);
    OnMonsterKill.Subscribe(this, &BlueDragonBoss::OnMonsterKilled);
    if (CurrentPhase.IntervalActivator) CurrentPhase.IntervalActivator->NextStep(0);
}

void BlueDragonBoss::OnMonsterKilled(const std::string& uniqueName) {
    // Kills of other monsters arrive here too and must not end the flight. Unsubscribing on the
    // match keeps a later kill of the same name from ending it again.
    if (uniqueName != _draugrConfig->UniqueName()) return;
    OnMonsterKill.Unsubscribe(this, &BlueDragonBoss::OnMonsterKilled);
    SetState<HoverState>();
    for (const auto& object : CurrentPhase.GOsForEnable) object->SetActive(true);
    // Comes after the objects are switched on, so the zones are calculated with them active.
    UpdatePaths();
}

// Scaling by frame time keeps the speed even: at speed 5, a frame of 0.02 seconds covers at most
// 0.1 units.
void BlueDragonBoss::FlyTowards(const engine::GameObject& point) {
    SetPosition(engine::MoveTowards(Position(), point.Position(), _hoverSpeed * engine::Time::Delta()));
}

void BlueDragonBoss::UpdatePaths() {
    PathFinderService::Instance->CalculateMovementZones();
}

// Pillars start hiding before the wait, so they close while the death animation plays.
engine::Routine BlueDragonBoss::AnimateDeath() {
    for (const auto& pillar : _dragonPillars) pillar->Hide();
    Animator->SetBool(HashAnimatorParams::IsDead, true);
    co_await engine::Seconds(DeathSeconds);
}

}  // namespace game::blue_dragon
