/*
 * Plays one state on the body, weapon and wings together and guards which state may replace which.
 * `Play` is the single entry for states: an uninterruptable one clears `_canPlay`, and `HoldFor`
 * sets it again when the clip ends. The weapon type is only stored when set, and `Update` passes
 * it to the animators. Idling is asked for repeatedly through `PlayIdle`, which also times the
 * taunt.
 */
#include "hero/view/player_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using engine::Animator;

namespace {

constexpr float IdleSecondsBeforeTaunt = 6, TauntSeconds = 1.688f;
/// Sorting orders, relative to the body's.
constexpr int WingsInFront = 3, WingsBehind = -1;

// A layer counts only with an active object and a controller; cosmetics can switch off either.
bool IsShown(const engine::Handle<Animator>& animator) {
    return animator && animator->GetObject().IsActive() && animator->Controller();
}

}  // namespace

void PlayerAnimation::Describe(engine::Fields& fields) {
    fields("weaponAnimator", weaponAnimator);
    fields("wingsAnimator", wingsAnimator);
}

void PlayerAnimation::Validate(engine::Problems& problems) {
    // `Play` looks states up by the names of the enum, so the body needs a state for each value.
    for (const Animation state : engine::EnumValues<Animation>()) {
        RequireComponent<Animator>().RequireStates(problems, {engine::EnumName(state)});
    }
}

void PlayerAnimation::Awake() {
    _animator = &RequireComponent<Animator>();
}

void PlayerAnimation::OnDisable() {
    // Hiding the character stops the hold and the taunt for good, so what their ends would do is done now; else a
    // character hidden mid-swing, as other players are at will, would never move or play again.
    _isTaunting = false;
    // Nothing is held, so there is no weapon type to give back.
    if (_canPlay) return;
    SetWeaponType(_holdReturnWeaponType);
    _canPlay = _currentAnimationState != Animation::Die;
}

void PlayerAnimation::Update() {
    for (const auto* animator : {&_animator, &weaponAnimator, &wingsAnimator}) {
        // Comparing each frame lets a layer that was hidden, or has a new controller, pick up the
        // current type once it is shown.
        if (IsShown(*animator) && (*animator)->GetInteger("weaponType") != _currentWeaponType) {
            (*animator)->SetInteger("weaponType", _currentWeaponType);
        }
    }
}

void PlayerAnimation::Play(Animation state, bool uninterruptable, bool forced, int returnToWeaponType) {
    if (!GetObject().IsActive()) return;
    // A forced call may restart the current state and break into a hold; an ordinary one may do
    // neither.
    if (!forced && (state == _currentAnimationState || !_canPlay)) return;
    // Death is final here, even for forced calls; only the weapon type can still change.
    if (_currentAnimationState == Animation::Die) return SetWeaponType(returnToWeaponType);
    _isTaunting = false;
    SortWings(state);

    const std::string name = engine::EnumName(state);
    if (!_animator->HasState(name)) return;
    for (const auto* animator : {&_animator, &weaponAnimator, &wingsAnimator}) {
        if (IsShown(*animator)) (*animator)->Play(name);
    }
    _currentAnimationState = state;

    // An interruptible state has no end to wait for, so the weapon type returns at once. A held
    // one gives it back after the length of the body's clip.
    if (!uninterruptable) return SetWeaponType(returnToWeaponType);
    _canPlay = false;
    _holdReturnWeaponType = returnToWeaponType;
    StartRoutine(HoldFor(_animator->ClipLength(name), returnToWeaponType));
}

engine::Routine PlayerAnimation::HoldFor(float seconds, int returnToWeaponType) {
    co_await engine::Seconds(seconds);
    SetWeaponType(returnToWeaponType);
    // The end of a swing must not raise a hero who has died during it.
    _canPlay = _currentAnimationState != Animation::Die;
}

void PlayerAnimation::SortWings(Animation next) {
    if (!IsShown(wingsAnimator)) return;
    const int body = RequireComponent<engine::SpriteRenderer>().sortingOrder;
    // With the body at 10, the wings draw at 13 while climbing and at 9 otherwise.
    wingsAnimator->RequireComponent<engine::SpriteRenderer>().sortingOrder =
        body + (next == Animation::Climb_Unarmed ? WingsInFront : WingsBehind);
}

void PlayerAnimation::PlayIdle() {
    if (_isTaunting) return;
    if (_currentAnimationState != Animation::Idle_Unarmed) {
        Play(Animation::Idle_Unarmed);
        _idleTime = 0;
    } else if (WingsHaveTaunt) {
        _idleTime += engine::Time::Delta();
        // The draw cannot pass 6 before six idle seconds are over. After that the chance grows
        // with the wait: at 7 seconds, about one frame in seven starts the taunt.
        if (engine::Random::Range(0.f, _idleTime) <= IdleSecondsBeforeTaunt) return;
        _idleTime = 0;
        StartRoutine(Taunt());
    }
}

engine::Routine PlayerAnimation::Taunt() {
    // Holds back `PlayIdle` for the length of the taunt; any state that `Play` accepts clears it
    // early.
    _isTaunting = true;
    if (IsShown(wingsAnimator)) wingsAnimator->SetTrigger("Taunt");
    co_await engine::Seconds(TauntSeconds);
    _isTaunting = false;
}

void PlayerAnimation::PlayWeaponAnimation(Animation state, int weaponType) {
    // Read before the pose replaces it, so that the end of the swing can restore the type held
    // until now.
    const int previous = _currentWeaponType;
    SetWeaponType(weaponType);
    Play(state, true, true, previous);
}

void PlayerAnimation::SetWeaponType(int weaponType) {
    // `Keep` leaves the type alone, which lets callers pass it on without a check.
    if (weaponType != weapon_pose::Keep) _currentWeaponType = weaponType;
}

}  // namespace game
