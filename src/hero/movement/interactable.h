#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/maths.h"

namespace game {

class Attack;

/// A component that the hero walks up to and uses. To be tapped, its object needs a collider and the layer "NPC" or
/// "Enemy".
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// Whether `Interact` is called again on each frame in reach, or only once.
    virtual bool AllowMultipleIntreaction() const { return false; }
    virtual void Interact() = 0;
    /// The hero has turned away.
    virtual void StopInteraction() = 0;
    /// How far along x it will have moved after that many seconds.
    virtual float MovementOffset(float /*time*/) const { return 0; }

    /// Raised by the object when it is done with the hero.
    engine::Event<> InteractionComplete;
};

/// A component that the hero swings a weapon or a tool at.
class IAutoAttackable {
public:
    virtual ~IAutoAttackable() = default;

    /// The attack is null for a tool: a node works out its own damage.
    virtual void ReceiveAttack(const std::shared_ptr<Attack>& attack) = 0;
    /// The point to aim at.
    virtual engine::Vec2 Position() const = 0;
};

}  // namespace game
