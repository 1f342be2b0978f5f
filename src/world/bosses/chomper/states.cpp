/*
 * Chooses and performs the Chomper's attacks. Idle draws the next state, and each attack state
 * starts a routine on the boss in its constructor. Bite and roots end by switching back to idle,
 * and spit leads to gas. Gas has no end of its own and lasts until another state replaces it, as
 * when the spit guy dies.
 */
#include "world/bosses/chomper/states.h"

#include "economy/stats/character_stats_collection.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "hero/hero_service.h"

namespace game::chomper {

namespace {

using engine::Routine;
using engine::Seconds;

Routine Chomp(ChomperBoss* boss) {
    constexpr float WindUp = 0.909f, Lunge = 0.504f, Stuck = 1.182f;
    engine::GameObject& warning = boss->chompAnimator->GetObject();
    boss->BossAnimator().SetTrigger("Chomp-Start");
    warning.SetActive(true);
    // With a chompTime of 2 this waits 2.405 seconds, and the lunge below adds 0.504, so the bite
    // lands 2.909 seconds after the start: chompTime plus WindUp.
    co_await Seconds(boss->chompTime + WindUp - Lunge);
    boss->BossAnimator().SetTrigger("Chomp-Attack");
    boss->chompAnimator->SetTrigger("Stop");
    co_await Seconds(Lunge);
    warning.SetActive(false);
    boss->chomperHead->EnableColliders(true);
    // The head can be hit for as long as the bite's collider is on: 3.182 seconds with a stuckTime
    // of 2.
    co_await ActivateFor(&boss->chompCollider->GetObject(), boss->stuckTime + Stuck);
    boss->chomperHead->EnableColliders(false);
    // The head's colliders are off again, so the hero must not go on attacking it.
    DropHeroTarget(*boss->chomperHead);
    boss->BossAnimator().SetTrigger("Chomp-Unstuck");
    SwitchTo<IdleState>(*boss);
}

void RaiseRoots(ChomperBoss& boss) {
    // Read once for all three roots, so the hero can leave the spot during the warning.
    const engine::Vec2 hero = HeroService::Instance->Position();
    const float left = engine::Random::Range(boss.rootDistance.x, boss.rootDistance.y);
    const float right = engine::Random::Range(boss.rootDistance.x, boss.rootDistance.y);
    // The two sides are drawn separately. With the hero at x 5, a left of 2 and a right of 1.5,
    // the roots rise at 5, 3 and 6.5.
    for (const float offset : {0.f, -left, right}) {
        RootAttack& root = boss.rootAttack.Instantiate({hero.x + offset, hero.y});
        root.SetCharacterStatsCollection(*boss.StatCollection);
        // On the root itself, so that a root taken away takes its strike along.
        root.StartRoutine(root.DoAttack(boss.rootTelegraph));
    }
}

Routine Roots(ChomperBoss* boss) {
    RaiseRoots(*boss);
    // As long as a root's own warning and strike, 3.273 seconds for a telegraph of 2, so idle
    // returns about when the roots vanish.
    co_await Seconds(boss->rootTelegraph + RootAttack::StrikeSeconds);
    SwitchTo<IdleState>(*boss);
}

Routine Spit(ChomperBoss* boss) {
    boss->BossAnimator().SetTrigger("Spit");
    co_await Seconds(1);
    SpitBall& ball = boss->spitball.Instantiate({8, -1.5f});
    ball.SetCharacterStatsCollection(*boss->StatCollection);
    auto& body = ball.RequireComponent<engine::Rigidbody>();
    body.AddImpulse({-9, 9});
    body.AddAngularImpulse(6);
    // The gas starts after this fixed time, whether or not the ball has landed.
    co_await Seconds(0.364f);
    SwitchTo<GasState>(*boss);
}

}  // namespace

void IdleState::Update() {
    BossState::Update();
    if (!IdleIsOver(TimeInState)) return;
    StateChoice choice;
    // Has no condition, so there is a choice even when the hero is out of reach and spit is
    // barred.
    choice.Add<IdleState>(Boss, 10);
    choice.Add<ChompState>(Boss, 40, Boss.PlayerInMelee());
    // Idle is not recorded as the last attack, so a second spit needs a bite or roots in between,
    // however many idles pass.
    choice.Add<SpitState>(Boss, 20, !Boss.LastMeaningState || *Boss.LastMeaningState != typeid(SpitState));
    choice.Add<RootState>(Boss, 40, Boss.PlayerInRange());
    choice.Take();
    // Take may have replaced this state already; the copy held in BossBase::Update keeps it alive
    // for these lines.
    const BossState& taken = *Boss.CurrentState;
    if (typeid(taken) != typeid(IdleState)) Boss.LastMeaningState = &typeid(taken);
}

ChompState::ChompState(ChomperBoss& boss) : PlainBossState(boss), _chomp(boss.StartRoutine(Chomp(&boss))) {}

// A stopped routine never reaches its closing lines, so what they would have put away is put away
// here, at whatever point the bite was.
void ChompState::Interrupt() {
    _chomp.Stop();
    Boss.chompAnimator->GetObject().SetActive(false);
    Boss.chompCollider->GetObject().SetActive(false);
    Boss.chomperHead->EnableColliders(false);
    DropHeroTarget(*Boss.chomperHead);
}

RootState::RootState(ChomperBoss& boss) : PlainBossState(boss), _roots(boss.StartRoutine(Roots(&boss))) {}

SpitState::SpitState(ChomperBoss& boss) : PlainBossState(boss), _spit(boss.StartRoutine(Spit(&boss))) {}

GasState::GasState(ChomperBoss& boss)
    : PlainBossState(boss), _gas(boss.StartRoutine(boss.gasAttackController->SpawnGas())) {}

void GasState::OnExit() {
    // SpawnGas runs on the boss, out of reach of the StopAllRoutines in DespawnGas. Left running,
    // it would bring in more clouds after the clearing.
    _gas.Stop();
    Boss.gasAttackController->DespawnGas();
}

}  // namespace game::chomper
