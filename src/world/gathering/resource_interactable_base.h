#pragma once

#include "engine/scene/component.h"
#include "hero/movement/interactable.h"

namespace game {

/// Something in the scene that the hero can tap, walk up to and hit.
class ResourceInteractableBase : public engine::Component, public IInteractable, public IAutoAttackable {
public:
    engine::Vec2 Position() const override { return Component::Position(); }
};

}  // namespace game
