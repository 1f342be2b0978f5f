/*
 * Drives the dragon's fight on the ground and in the air. A state's constructor sets animator
 * flags and starts a routine, the routine plays the attack out in time, and its last step switches
 * to the next state. Ground attacks keep their routine in groundAttack so that death can stop it.
 * Flight goes from AscendingState to FlyingIdleState, through some sweeps, and back by
 * DescendingState, with the boss invincible from TakeOff until the end of Land.
 */
#include "world/bosses/dragon/states.h"

#include "engine/core/frame_time.h"
#include "hero/movement/target_control_service.h"

namespace game::dragon {

namespace {

using engine::Routine;
using engine::Seconds;
using engine::Vec2;
namespace Params = HashAnimatorParams;

// The arena is laid out around these.
constexpr Vec2 GroundPoint{14.33f, -8}, HoverPoint{14.33f, -2};
// The x values of -30 and 40 are the two ends of the sweep, between which the dragon changes
// sides.
constexpr Vec2 HighLeft{-30, 12}, HighRight{40, 12}, LowLeft{-30, -8}, LevelRight{40, -2};
constexpr float LandingSeconds = 1.5f;

void FlyTowards(DragonBoss& boss, Vec2 target, float speed) {
    // Scaled by the frame's time, so the speed is in units per second. It is meant to be called on
    // every update.
    boss.SetPosition(engine::MoveTowards(boss.Position(), target, speed * engine::Time::Delta()));
}

Routine Claw(DragonBoss* boss) {
    co_await Seconds(1.2f);
    co_await ActivateFor(boss->clawAttack, 0.3f);
    co_await Seconds(0.5f);
    SwitchTo<IdleState>(*boss);
}

Routine Breathe(DragonBoss* boss) {
    co_await Seconds(1);
    boss->fireBreathAttack->GetObject().SetActive(true);
    // The breath runs as a routine of its own, so the state ends half a second after it starts,
    // however long the cast takes.
    boss->StartRoutine(boss->fireBreathAttack->Cast());
    co_await Seconds(0.5f);
    SwitchTo<IdleState>(*boss);
}

Routine Dance(DragonBoss* boss) {
    // Waits for the whole pattern. With a tick of 1.5 seconds that is 3 for the waves and 2 after
    // them, and the line below adds 2 more.
    co_await boss->columnsController->Dance();
    co_await Seconds(2);
    SwitchTo<IdleState>(*boss);
}

Routine TakeOff(DragonBoss* boss) {
    TargetControlService::Instance->Clear();
    boss->invincible = true;
    // Starts the count afresh, which gives landing a weight of zero at the first hover.
    boss->flyingAttacks = 0;
    co_await Seconds(0.6f);
    SwitchTo<FlyingIdleState>(*boss);
}

Routine Sweep(DragonBoss* boss) {
    engine::GameObject* body = &boss->GetObject();
    // Stays off for the whole sweep, including the jumps between the glides, and comes back on
    // just before hovering.
    boss->bodyAttack->SetEnabled(false);
    co_await Glide(body, body->Position(), HighLeft, 2);
    co_await Seconds(1);
    // Each glide names its own start, so the dragon leaves at the upper left and reappears at the
    // upper right.
    co_await Glide(body, HighRight, LowLeft, 2);
    co_await Seconds(1);
    // Swaps the flags that FlyingAttackState left, so the dragon returns in its idle pose.
    boss->BossAnimator().SetBool(Params::IsWalking, false);
    boss->BossAnimator().SetBool(Params::IsIdle, true);
    co_await Glide(body, LevelRight, HoverPoint, 3);
    boss->bodyAttack->SetEnabled(true);
    SwitchTo<FlyingIdleState>(*boss);
}

Routine Land(DragonBoss* boss) {
    // The same time from which DescendingState works out its speed, so the dragon is down when the
    // flag goes up.
    co_await Seconds(LandingSeconds);
    boss->BossAnimator().SetBool(Params::IsDescending, true);
    co_await Seconds(0.5f);
    boss->invincible = false;
    SwitchTo<IdleState>(*boss);
}

}  // namespace

// Picks the next move by weight once the idle time is over. With the hero out of both ranges and
// the boss not in the tower, the weights are 40, 40 and 20, so taking off has a fifth of the
// total. Picking IdleState simply starts another wait.
void IdleState::Update() {
    BossState::Update();
    if (!IdleIsOver(TimeInState)) return;
    StateChoice choice;
    choice.Add<ClawAttackState>(Boss, 100, Boss.PlayerInMelee());
    choice.Add<FireBreathAttackState>(Boss, 100, Boss.PlayerInRange());
    choice.Add<DanceState>(Boss, 40);
    choice.Add<IdleState>(Boss, 40);
    choice.Add<AscendingState>(Boss, 20, !Boss.isInTower);
    choice.Take();
}

ClawAttackState::ClawAttackState(DragonBoss& boss) : PlainBossState(boss, Params::IsClawing) {
    boss.groundAttack = boss.StartRoutine(Claw(&boss));
}

FireBreathAttackState::FireBreathAttackState(DragonBoss& boss) : PlainBossState(boss, Params::IsCasting) {
    boss.groundAttack = boss.StartRoutine(Breathe(&boss));
}

DanceState::DanceState(DragonBoss& boss) : PlainBossState(boss) {
    boss.groundAttack = boss.StartRoutine(Dance(&boss));
}

AscendingState::AscendingState(DragonBoss& boss) : PlainBossState(boss, Params::IsAscending) {
    boss.BossAnimator().SetBool(Params::IsFlying, true);
    boss.StartRoutine(TakeOff(&boss));
}

void AscendingState::Update() {
    BossState::Update();
    // TakeOff leaves the state after 0.6 seconds, so this covers only about 0.6 units.
    // FlyingIdleState flies the rest of the way.
    if (TimeInState >= 0.3f) FlyTowards(Boss, HoverPoint, 2);
}

void FlyingIdleState::Update() {
    BossState::Update();
    FlyTowards(Boss, HoverPoint, 3);
    if (!IdleIsOver(TimeInState)) return;
    StateChoice choice;
    choice.Add<FlyingAttackState>(Boss, 40);
    // After one sweep the weights are even at 40 each. After two, landing has 80 against 40.
    choice.Add<DescendingState>(Boss, 40 * Boss.flyingAttacks);
    choice.Take();
}

FlyingAttackState::FlyingAttackState(DragonBoss& boss) : PlainBossState(boss) {
    boss.BossAnimator().SetBool(Params::IsWalking, true);
    ++boss.flyingAttacks;
    // The two routines run side by side, and only Sweep ends the state.
    boss.StartRoutine(Sweep(&boss));
    boss.StartRoutine(boss.columnsController->FlyingAttackSupplement());
}

// The speed comes from the distance at the start, so that any height takes the same time. From the
// hover point it is 6 units in 1.5 seconds, or 4 per second.
DescendingState::DescendingState(DragonBoss& boss)
    : PlainBossState(boss), _speed(engine::Distance(boss.Position(), GroundPoint) / LandingSeconds) {
    boss.StartRoutine(Land(&boss));
}

void DescendingState::Update() {
    BossState::Update();
    FlyTowards(Boss, GroundPoint, _speed);
}

// Lowers the flag that Land raised and the one that has been up since AscendingState.
void DescendingState::OnExit() {
    Boss.BossAnimator().SetBool(Params::IsDescending, false);
    Boss.BossAnimator().SetBool(Params::IsFlying, false);
}

}  // namespace game::dragon
