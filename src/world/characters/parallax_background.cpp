/*
 * Each late update moves the object by the camera's shift since the last one, scaled per axis:
 * with a multiplier of 0.5, a camera step of 2 moves the layer by 1.
 */
#include "world/characters/parallax_background.h"

#include "engine/render/camera.h"

namespace game {

void ParallaxBackground::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("parallaxEffectMultiplier", parallaxEffectMultiplier);
}

void ParallaxBackground::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec2 position = camera->Position();
    // On the first run there is no earlier position, so the shift comes out as zero and the layer
    // stays where the scene put it.
    const engine::Vec2 moved = position - _lastCameraPosition.value_or(position);
    GetObject().Translate({moved.x * parallaxEffectMultiplier.x, moved.y * parallaxEffectMultiplier.y});
    _lastCameraPosition = position;
}

}  // namespace game
