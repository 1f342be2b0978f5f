#pragma once

#include "engine/physics/collider.h"
#include "hero/damage/attack.h"

namespace engine {
class Animator;
}

namespace game {

class AttackReceiver;
class AutoAttacker;
class DamageFlash;
class MovementControl;
class Nickname;
class PlayerAnimation;
class SkinController;
class WingsController;

/// A hero in a scene, the player's or another's. It holds the hero's other components and takes contact damage.
class PlayerCharacter : public engine::Component, public IDamagable, public engine::IContactListener {
public:
    void Describe(engine::Fields& fields) override;

    SharedStats GetStats() override;
    void TakeDamage(float damage) override;
    void PlayLevelUpAnimation();
    /// 1 faces right, -1 left.
    void Scale(int facing);
    /// Moves all of its layers so that the body is drawn at that order.
    void SetSortingOrder(int order);

    std::string_view ContactTag() const override { return "Hostile"; }
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(engine::Collider& other) override;

    engine::Handle<engine::Collider> mainCollider;
    engine::Handle<AttackReceiver> attackReceiver;
    engine::Handle<DamageFlash> damageFlash;
    engine::Handle<PlayerAnimation> playerAnimation;
    engine::Handle<WingsController> wingsController;
    engine::Handle<SkinController> skinController;
    engine::Handle<engine::Animator> mainAnimator;
    engine::Handle<AutoAttacker> autoAttacker;
    engine::Handle<MovementControl> movementControl;
    engine::Handle<Nickname> nickname;
    bool IsClimbing = false;

    engine::Event<> Destroyed;

protected:
    void Install() override;
    void OnDestroy() override { Destroyed.Raise(); }

private:
    engine::Routine PlayLevelUpAnimationCoroutine();

    engine::Handle<engine::Animator> levelUpAnimator;
    engine::RoutineHandle _levelUp;
};

/// Starts its scene with auto-fight on.
class AutoFightEnabler : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
