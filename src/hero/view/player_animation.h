#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "hero/view/weapon_pose.h"

namespace engine {
class Animator;
}

namespace game {

/// Each is also the name of a state in the hero's controllers.
NAMED_ENUM(HeroAnimation, Run_Unarmed = 0, Attack_Unarmed = 2, Climb_Unarmed = 5, Idle_Unarmed = 6, Die = 8);

/// Drives a hero's body, weapon and wings animators in step.
class PlayerAnimation : public engine::Component {
public:
    using Animation = HeroAnimation;

    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// An uninterruptible state locks out all but forced ones until its clip has played; only then does the pose
    /// become `returnToWeaponType`. Nothing follows `Die`: a resurrected hero gets a new view.
    void Play(Animation state, bool uninterruptable = false, bool forced = false,
              int returnToWeaponType = weapon_pose::Keep);
    /// Call it on each physics step of standing: now and then it also lets the wings taunt.
    void PlayIdle();
    /// Plays the state through in that pose, and then goes back to the present one.
    void PlayWeaponAnimation(Animation state, int weaponType);
    void SetWeaponType(int weaponType);

    bool CanPlay() const { return _canPlay; }
    Animation CurrentAnimationState() const { return _currentAnimationState; }
    int CurrentWeaponType() const { return _currentWeaponType; }

    bool WingsHaveTaunt = false;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Update() override;
    void SortWings(Animation next);
    engine::Routine HoldFor(float seconds, int returnToWeaponType);
    engine::Routine Taunt();

    engine::Handle<engine::Animator> _animator, weaponAnimator, wingsAnimator;
    Animation _currentAnimationState = Animation::Run_Unarmed;
    int _currentWeaponType = weapon_pose::Unarmed;
    int _holdReturnWeaponType = weapon_pose::Keep;
    float _idleTime = 0;
    bool _isTaunting = false;
    bool _canPlay = true;
};

}  // namespace game
