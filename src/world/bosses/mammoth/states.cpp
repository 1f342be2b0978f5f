/*
 * Chooses the Mammoth's moves and times them. Each attack state starts a routine on the boss from
 * its constructor; BreakableState keeps the routine and the strike, so that an interrupt can end
 * both. A slam sets availableNodes to 3, and a roar or a stamp takes one away. The stamp leads on
 * to the charge, the roar lasts until it is interrupted, and the other moves return to idle by
 * themselves.
 */
#include "world/bosses/mammoth/states.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "foundation/config/growth_rate.h"
#include "hero/effects/status_effect_service.h"
#include "progression/bonfire/chill_debuff.h"

namespace game::mammoth {

namespace {

using engine::Routine;
using engine::Seconds;

// The move takes 2.1 + 0.3 + 0.163 = 2.563 seconds.
Routine Tusk(MammothBoss* boss) {
    co_await Seconds(2.1f);
    co_await ActivateFor(boss->tuskAttack, 0.3f);
    co_await Seconds(0.163f);
    SwitchTo<IdleState>(*boss);
}

Routine Punch(MammothBoss* boss) {
    co_await Seconds(2.4f);
    co_await ActivateFor(&boss->punchAttack->GetObject(), 0.1f);
    boss->punchAoeAttack->GetObject().SetActive(true);
    SwitchTo<IdleState>(*boss);
    // Started on the boss and kept in punchCast, so the ice goes on while the boss is already
    // idle. The area has to be active before its cast.
    boss->punchCast = boss->StartRoutine(boss->punchAoeAttack->Cast());
}

Routine Slam(MammothBoss* boss) {
    co_await Seconds(1.8f);
    co_await ActivateFor(&boss->slamAttack->GetObject(), 0.2f);
    // Run on the boss, so that its death can stop the fall through iceFall.
    boss->iceFall = boss->StartRoutine(boss->icicleController->DropIcicles());
    SwitchTo<IdleState>(*boss);
}

Routine Chill(MammothBoss* boss) {
    // There is no way out of the loop; BreakableState::Interrupt stops it. Tick 0 hurts at once,
    // tick 1 after 0.7 seconds, tick 2 after 1.4.
    for (int tick = 0;; ++tick) {
        ChillDebuff::Damage(boss->chillDamageRate->GetGrowthValue(static_cast<float>(tick)));
        co_await Seconds(0.7f);
    }
}

template <class State>
Routine SwitchAfter(MammothBoss* boss, float seconds) {
    co_await Seconds(seconds);
    SwitchTo<State>(*boss);
}

// It leaves to the left, waits out of the way, and comes back in from the right to where it began:
// 2 + 2 + 3 = 7 seconds.
Routine Charge(MammothBoss* boss) {
    const engine::Vec2 home = boss->Position(), farLeft{-30, home.y}, farRight{40, home.y};
    // The body's own strike is off for the run, so the running attack takes its place and doesn't
    // add to it.
    boss->bodyAttack->SetEnabled(false);
    boss->runningAttack->GetObject().SetActive(true);
    co_await Glide(&boss->GetObject(), home, farLeft, 2);
    co_await Seconds(2);
    co_await Glide(&boss->GetObject(), farRight, home, 3);
    boss->bodyAttack->SetEnabled(true);
    boss->runningAttack->GetObject().SetActive(false);
    SwitchTo<IdleState>(*boss);
}

}  // namespace

void IdleState::Update() {
    BossState::Update();
    if (!IdleIsOver(TimeInState)) return;
    StateChoice choice;
    choice.Add<TuskState>(Boss, 100, Boss.PlayerInMelee());
    choice.Add<PunchState>(Boss, 100, Boss.PlayerInRange());
    // Whole-number division makes a slam likelier as the count falls: 3 nodes give 8, 2 give 12, 1
    // gives 20 and 0 gives 60.
    choice.Add<SlamState>(Boss, 60 / (2 * Boss.availableNodes + 1));
    // Only a vein's bolt ends a roar, and the charge or the pickaxe may have used up every vein that the count allows.
    const bool veinLeft = std::ranges::any_of(engine::World::FindAll<IceVein>(), &IceVein::IsUnmined);
    choice.Add<RoarState>(Boss, 40, Boss.availableNodes >= 2 && veinLeft);
    // After a slam the count goes from 3 to 2 to 1, so two roars or stamps can follow before the
    // next slam is needed.
    choice.Add<HoofState>(Boss, 40, Boss.availableNodes >= 2);
    choice.Add<IdleState>(Boss, 40);
    choice.Take();
}

void BreakableState::Interrupt() {
    _routine.Stop();
    // A routine stopped inside ActivateFor no longer turns its strike off. The roar and the stamp
    // have no strike, so it may be null.
    if (_strike) _strike->SetActive(false);
}

TuskState::TuskState(MammothBoss& boss) : BreakableState(boss, "IsTusking") {
    _strike = boss.tuskAttack;
    _routine = boss.StartRoutine(Tusk(&boss));
}

PunchState::PunchState(MammothBoss& boss) : BreakableState(boss, "IsPunching") {
    _strike = &boss.punchAttack->GetObject();
    _routine = boss.StartRoutine(Punch(&boss));
}

SlamState::SlamState(MammothBoss& boss) : BreakableState(boss, "IsSlamming") {
    boss.availableNodes = 3;
    _strike = &boss.slamAttack->GetObject();
    _routine = boss.StartRoutine(Slam(&boss));
}

RoarState::RoarState(MammothBoss& boss) : BreakableState(boss, "IsRoaring") {
    --boss.availableNodes;
    _routine = boss.StartRoutine(Chill(&boss));
    _statusEffect = StatusEffectStorage::GetEffect("MammothSlow", -50);
    StatusEffectService::Instance->AddEffect(_statusEffect, 30, false);
}

void RoarState::OnExit() {
    // The slow must end with the roar, whatever ends it.
    StatusEffectService::Instance->DeleteEffect(_statusEffect);
    BreakableState::OnExit();
}

HoofState::HoofState(MammothBoss& boss) : BreakableState(boss, "IsHoofing") {
    --boss.availableNodes;
    // These 6 seconds are the hero's time to land a bolt, since the charge that follows can't be
    // broken.
    _routine = boss.StartRoutine(SwitchAfter<RunState>(&boss, 6));
}

RunState::RunState(MammothBoss& boss) : PlainBossState(boss, "IsRunning") {
    boss.StartRoutine(Charge(&boss));
}

StunState::StunState(MammothBoss& boss) : PlainBossState(boss, "IsStunned") {
    boss.StartRoutine(SwitchAfter<IdleState>(&boss, 3));
}

}  // namespace game::mammoth
