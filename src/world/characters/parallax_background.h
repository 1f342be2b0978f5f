#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace game {

/// Moves a background layer with a share of the camera's movement: 1 fixes it on the screen, 0 in the world.
class ParallaxBackground : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Vec2 parallaxEffectMultiplier;

private:
    /// The camera moves once a frame, so following it at any other rate would make the layer judder.
    void LateUpdate() override;

    std::optional<engine::Vec2> _lastCameraPosition;
};

}  // namespace game
