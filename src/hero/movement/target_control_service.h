#pragma once

#include <optional>
#include <string>

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "hero/movement/interaction_control.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
class InputAction;
class InputActionAsset;
}  // namespace engine

namespace game {

class HeroService;
class PlayerCharacter;
class PlayerMeleeSwing;
class TargetArrowService;

/// Turns taps into targets, walks the hero to its target and starts using it once it is in reach.
class TargetControlService : public engine::Service, public engine::Published<TargetControlService> {
public:
    TargetControlService(engine::InputActionAsset& actions, TargetArrowService& targetArrowService,
                         HeroService& heroService);

    /// Whether touches are heard.
    void Enable();
    void Disable();
    /// The hero service calls it every frame.
    void Update();

    /// An automatic choice never replaces a character, a portal or the like that the player chose.
    void SetTarget(IInteractable* target, bool automatic);
    /// Drops every target and stops the hero, even on a ladder.
    void Clear();
    /// What a tap at that point of the world takes, if anything: an object under it, else the one whose name is there,
    /// else the nearest enemy within a fingertip's width.
    static const engine::Collider* ObjectTappedAt(engine::Vec2 point);
    /// The name of the tutorial marker on the target, if it has one.
    std::optional<std::string> GetTargetFairyName() const;

    engine::Handle<IInteractable> InteractionTarget;
    /// Raised on each frame in which the hero is sent towards a cell.
    engine::Event<> ChangedTarget;

private:
    struct Touch {
        double time;
        engine::Vec2 position;
        /// A press on the guidance hand means what the hand points at then, though the hand, which follows a moving
        /// target or view, may have left the finger by the release.
        bool onHand = false;
        engine::Handle<const engine::Collider> pointedAt;
    };

    void HandlePlayerViewBind(PlayerCharacter& view);
    void OnPressStarted();
    void OnPressCanceled();
    void HandleTap(engine::Vec2 point);
    bool TrySelectObjectAt(engine::Vec2 point);
    void WalkToGroundAt(engine::Vec2 point);
    /// Whether there was any to pick up.
    bool CollectLootUnderFinger();
    /// Where to walk, if anywhere. A target in reach is used instead.
    std::optional<engine::Cell> GetTarget();
    bool CanHit() const;
    void Interact();
    void Stop(bool force);
    void MovementControlOnArrived();

    HeroService& _heroService;
    TargetArrowService& _targetArrowService;
    engine::InputAction& _pressAction;
    engine::InputAction& _positionAction;
    InteractionControl _interactionControl;
    engine::Handle<PlayerMeleeSwing> _playerMeleeSwing;
    engine::Handle<engine::BoxCollider> _playerCollider;
    /// The weapon's reach for a target that is fought, else 0.
    float _interactionDistance = 0;
    engine::Handle<engine::Collider> _interactionTargetCollider;
    engine::Handle<engine::GameObject> _targetTransform;
    std::optional<engine::Cell> _movementTarget;
    std::optional<Touch> _touchStart;
    /// A tapped world point. It waits for `Update`: a physics step in between would count as having arrived.
    std::optional<engine::Vec2> _pendingTap;
    /// The touch has picked up loot, and is spent on it.
    bool _touchTookLoot = false;
};

}  // namespace game
