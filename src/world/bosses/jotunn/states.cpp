/*
 * Chooses the Jotunn's attacks and plays them out. IdleState picks the next state by where the
 * hero stands; that state times itself in Update or starts a routine that ends by switching back
 * to IdleState. A slam takes two states, and the first hands its arm to the second so that both
 * move the same fist. The routines for the breath and the laser run on the boss, those for the
 * fists on the arm.
 */
#include "world/bosses/jotunn/states.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "hero/hero_service.h"

namespace game::jotunn {

namespace {

using engine::Routine;
using engine::Seconds;

constexpr float MoveDuration = 0.833f;

/// A fist's slam clips draw it on its object, and all the others this far to the side, where it rests.
float RestOffset(const JotunnBoss& boss, const JotunnArm& arm) {
    return &arm == &boss.LeftArm() ? -13.f : 13.f;
}

template <class Attack>
engine::GameObject* StrikeOf(const JotunnArm& arm) {
    return &arm.Fist().GetComponentInChildren<Attack>(true)->GetObject();
}

Routine Breathe(JotunnBoss* boss) {
    co_await Seconds(0.2f);
    co_await ActivateFor(&boss->BreathAttack->GetObject(), 0.8f);
    SwitchTo<IdleState>(*boss);
}

Routine Laser(JotunnBoss* boss, engine::Vec2 attackPos) {
    boss->SetAnimatorsState("IsLaserCharge", true);
    co_await Seconds(boss->LaserChargeDuration);
    boss->SetAnimatorsState("IsLaserCharge", false);
    boss->SetAnimatorsState("IsLaserFire", true);
    // The spot was taken before the charge, so the burn starts where the hero stood then, not
    // where he is now.
    boss->LaserMover->Enable(attackPos);
    co_await Seconds(boss->LaserAttackDuration);
    boss->LaserMover->Disable();
    boss->SetAnimatorsState("IsLaserFire", false);
    SwitchTo<IdleState>(*boss);
}

// Runs beside Return. The colliders open after the 0.1 second strike and Return shuts them after
// FistStuckDuration, which has to be longer if the fist is to be hit at all.
Routine Slam(JotunnArm* arm) {
    co_await ActivateFor(StrikeOf<SlamAttack>(*arm), 0.1f);
    arm->Fist().RequireComponent<JotunnFist>().EnableColliders(true);
}

Routine Return(JotunnBoss* boss, JotunnArm* arm) {
    constexpr float UnstuckTime = 0.833f, ReturnTime = 0.5f;
    const engine::Handle<JotunnFist> fist = arm->Fist().GetComponent<JotunnFist>();
    // Taking the rest offset out keeps the fist in place on screen when the clips change. A left
    // fist that landed at x = 4 starts from 4 + 13 = 17, and the idle clip draws it 13 to the
    // left, at 4 again.
    const engine::Vec2 start{fist->GetObject().LocalPosition().x - RestOffset(*boss, *arm), 0};
    co_await Seconds(boss->FistStuckDuration);
    fist->EnableColliders(false);
    // With its colliders off the fist can't be hit, so the hero must let go of it as a target.
    fist->Stop();
    arm->Fist().SetBool("IsSlamOut", false);
    co_await Seconds(UnstuckTime);
    arm->Fist().SetTrigger("Idle");
    const engine::Affine frame = arm->GetObject().WorldTransform();
    // The glide is given world points, so the arm's transform turns the local start into one. It
    // ends on the arm's origin, where the idle clip draws the fist at rest.
    co_await Glide(&fist->GetObject(), frame * start, frame.origin, ReturnTime);
    SwitchTo<IdleState>(*boss);
}

Routine Swing(JotunnBoss* boss, JotunnArm* arm) {
    constexpr float SwingDuration = 1.833f, LeadIn = 0.25f, Swipe = 0.75f;
    const engine::Handle<engine::SpriteRenderer> sprite = arm->Fist().GetComponent<engine::SpriteRenderer>();
    // Raised by one for the swing and lowered by one at its end; the two have to stay paired, or
    // the order would creep up.
    ++sprite->sortingOrder;
    arm->Fist().SetTrigger("SwingIn");
    co_await Seconds(boss->FistSwingDuration);
    arm->Fist().SetTrigger("SwingOut");
    co_await Seconds(LeadIn);
    co_await ActivateFor(StrikeOf<SwipeAttack>(*arm), Swipe);
    // The rest of the clip: 1.833 - 0.25 - 0.75 = 0.833 seconds.
    co_await Seconds(SwingDuration - LeadIn - Swipe);
    --sprite->sortingOrder;
    SwitchTo<IdleState>(*boss);
}

}  // namespace

void IdleState::Update() {
    BossState::Update();
    if (!IdleIsOver(TimeInState)) return;
    StateChoice choice;
    choice.Add<FistSlamInState>(Boss, 150, Boss.PlayerInLeftArmRange() || Boss.PlayerInRightArmRange());
    choice.Add<FistSwingState>(Boss, 100, Boss.PlayerInLeftSwingRange() || Boss.PlayerInRightSwingRange());
    choice.Add<BreathInState>(Boss, 100, Boss.PlayerInBreathRange());
    // The laser and idling have no condition, so there is something to take even when the hero is
    // out of every range.
    choice.Add<LaserAttackState>(Boss, 100);
    choice.Add<IdleState>(Boss, 1);
    choice.Take();
}

void BreathInState::Update() {
    BossState::Update();
    if (TimeInState >= Boss.BreathInDuration) SwitchTo<BreathOutState>(Boss);
}

BreathOutState::BreathOutState(JotunnBoss& boss) : BodyState(boss, "IsBreathOut") {
    boss.StartRoutine(Breathe(&boss));
}

LaserAttackState::LaserAttackState(JotunnBoss& boss) : PlainBossState(boss) {
    boss.StartRoutine(Laser(&boss, HeroService::Instance->Position()));
}

// The left arm goes first when the hero is in reach of both.
FistSlamInState::FistSlamInState(JotunnBoss& boss)
    : PlainBossState(boss),
      _arm(boss.PlayerInLeftArmRange() ? boss.LeftArm() : boss.RightArm()),
      _attackPos{HeroService::Instance->Position().x, 0} {
    // The slam clips draw the fist on its object, so the object has to move to the resting place
    // first, or the fist would jump.
    _arm.Fist().GetObject().SetLocalPosition({RestOffset(boss, _arm), 0});
    _arm.Fist().SetBool("IsSlamIn", true);
}

void FistSlamInState::Update() {
    BossState::Update();
    if (TimeInState < MoveDuration) {
        engine::GameObject& fist = _arm.Fist().GetObject();
        // Each frame covers a share of the distance still left, and the share grows with time:
        // halfway through MoveDuration it is half of the rest. The fist therefore closes in sooner
        // than on an even glide.
        fist.SetLocalPosition(engine::Lerp(fist.LocalPosition(), _attackPos, TimeInState / MoveDuration));
    }
    if (TimeInState >= Boss.FistSlamDuration + MoveDuration) SwitchTo<FistSlamOutState>(Boss, _arm);
}

void FistSlamInState::OnExit() {
    _arm.Fist().SetBool("IsSlamIn", false);
}

FistSlamOutState::FistSlamOutState(JotunnBoss& boss, JotunnArm& arm) : PlainBossState(boss) {
    arm.Fist().SetBool("IsSlamOut", true);
    arm.StartRoutine(Slam(&arm));
    // Kept for Interrupt, since this is the routine that would later switch the boss to idle.
    _return = arm.StartRoutine(Return(&boss, &arm));
}

FistSwingState::FistSwingState(JotunnBoss& boss) : PlainBossState(boss) {
    std::vector<JotunnArm*> arms;
    if (boss.PlayerInLeftSwingRange()) arms.push_back(&boss.LeftArm());
    if (boss.PlayerInRightSwingRange()) arms.push_back(&boss.RightArm());
    // With no arm in reach _swinging stays false, and the first Update goes back to idle.
    if (arms.empty()) return;
    JotunnArm* arm = arms[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arms.size())))];
    arm->StartRoutine(Swing(&boss, arm));
    _swinging = true;
}

void FistSwingState::Update() {
    BossState::Update();
    if (!_swinging) SwitchTo<IdleState>(Boss);
}

}  // namespace game::jotunn
