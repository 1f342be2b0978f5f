/*
 * Times the hero's swings and keeps track of the weapon in use and the one to fall back on. A
 * requested swing and an endless series both go through `Swing`, which starts the shared cooldown
 * that `Update` counts down. Stopping has to tidy up by hand, because a stopped routine does not
 * run its last lines.
 */
#include "hero/combat/auto_attacker.h"

#include "economy/stats/stats_manager.h"
#include "engine/core/frame_time.h"
#include "foundation/analytics/crash_reporting.h"
#include "hero/movement/target_control_service.h"
#include "hero/view/player_animation.h"

namespace game {

using engine::Handle;
using engine::Routine;

namespace {

// Seconds from the start of one swing to the next: an attack speed of 4 gives 0.5.
float SwingInterval(float attackSpeed) {
    return 2 / attackSpeed;
}

}  // namespace

void AutoAttacker::Describe(engine::Fields& fields) {
    fields("currentAttack", currentAttack);
    fields("defaultAttack", defaultAttack);
    fields("isEaster", isEaster);
}

void AutoAttacker::Awake() {
    _playerAnimation = GetComponent<PlayerAnimation>();
}

void AutoAttacker::Start() {
    if (currentAttack) return;
    CrashReporting::ReportNonFatal("currentAttack is NULL at Start! Trying fallback.");
    // Prefers the default weapon, then takes whichever weapon is found among the children. If
    // neither exists, `currentAttack` stays empty, and a swing or `AttackRange` needs it set.
    currentAttack = defaultAttack ? defaultAttack.Get() : GetComponentInChildren<WeaponState>();
    if (!currentAttack) CrashReporting::ReportNonFatal("AutoAttacker: No WeaponState found at all!");
}

void AutoAttacker::Update() {
    if (_attackTimer > 0) _attackTimer -= engine::Time::Delta();
    if (AttackTimerByTarget > 0) AttackTimerByTarget -= engine::Time::Delta();
}

void AutoAttacker::ApplyWeapon(std::optional<WeaponType> type) {
    if (!type) return SetDefaultAttack<UnarmedWeapon>();
    switch (*type) {
        case WeaponType::OneHandedSword: return SetDefaultAttack<OneHandSwordWeapon>();
        case WeaponType::Bow: return SetDefaultAttack<BowWeapon>();
        case WeaponType::Staff: return SetDefaultAttack<StaffWeapon>();
        case WeaponType::TwoHandedSword: return SetDefaultAttack<TwoHandSwordWeapon>();
    }
    throw std::out_of_range("No such weapon type: " + engine::EnumName(*type));
}

void AutoAttacker::SetDefaultAttack(WeaponState* weapon) {
    // When the weapon's component is not found among the children, the earlier default stays.
    if (!weapon) return;
    defaultAttack = weapon;
    // A gathering tool stays in hand; the new default comes into use with `ReturnToDefaultAttack`.
    if (!currentAttack.As<GatheringTool>()) SetAttack(weapon);
}

void AutoAttacker::SetAttack(WeaponState* weapon) {
    if (!weapon) return CrashReporting::ReportNonFatal("SetAttack(null) called — skipping!");
    // Set before the animation is looked at, so a missing animation costs only the pose and not
    // the weapon change.
    currentAttack = weapon;
    if (!_playerAnimation) return CrashReporting::ReportNonFatal("AutoAttacker: PlayerAnimation not found");
    _playerAnimation->SetWeaponType(weapon->GetWeaponType());
}

void AutoAttacker::ReturnToDefaultAttack() {
    if (!defaultAttack)
        return CrashReporting::ReportNonFatal("ReturnToDefaultAttack() called but defaultAttack == null!");
    SetAttack(defaultAttack.Get());
}

void AutoAttacker::DoAttack(IAutoAttackable* receiver) {
    if (_attackTimer > 0) {
        // A request that comes too early is dropped, not queued. Targeting is told to pause for
        // the rest of the cooldown.
        AttackTimerByTarget = _attackTimer;
        return;
    }
    // Read afresh for each request, whereas a series keeps the speed it was started with.
    const float speed = isEaster ? StatsManager::GetValue(EventStat::EasterASpd) : StatsManager::GetValue(Stat::AtkSpd);
    _swing = StartRoutine(Swing(receiver, speed));
}

void AutoAttacker::StartAttacking(IAutoAttackable* receiver, float attackSpeed) {
    _coroutine.Stop();
    _coroutine = StartRoutine(SwingForever(receiver, attackSpeed));
}

void AutoAttacker::StopAttacking() {
    if (_swing.IsRunning()) {
        std::exchange(_swing, {}).Stop();
        // The stopped swing never reaches the line that clears this flag.
        IsSwinging = false;
    }
    // Without a series the target is left alone, so stopping a lone swing does not clear it.
    if (!_coroutine.IsRunning()) return;
    std::exchange(_coroutine, {}).Stop();
    IsSwinging = false;
    TargetControlService::Instance->Clear();
}

Routine AutoAttacker::Swing(Handle<IAutoAttackable> receiver, float attackSpeed) {
    IsSwinging = true;
    // Started before the weapon's attack is awaited, so the time the swing takes counts towards
    // the interval.
    _attackTimer = SwingInterval(attackSpeed);
    _playerAnimation->Play(HeroAnimation::Attack_Unarmed, true);
    co_await currentAttack->DoAttack(receiver);
    IsSwinging = false;
}

Routine AutoAttacker::SwingForever(Handle<IAutoAttackable> receiver, float attackSpeed) {
    while (true) {
        // Waits only for what is left: with an interval of 0.5 and a swing of 0.3 seconds, that is
        // 0.2. It also respects the cooldown of an earlier requested swing.
        if (_attackTimer > 0) co_await engine::Seconds(_attackTimer);
        AttackTimerByTarget = SwingInterval(attackSpeed);
        co_await Swing(receiver, attackSpeed);
    }
}

}  // namespace game
