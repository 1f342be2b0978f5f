#include "world/characters/parallax_background.h"

#include "engine/render/camera.h"

namespace game {

using namespace engine;

void ParallaxBackground::Describe(Fields& f) {
    Component::Describe(f);
    f("parallaxEffectMultiplier", parallaxEffectMultiplier);
}

void ParallaxBackground::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 position = camera->Position();
    const Vec2 moved = position - _lastCameraPosition.value_or(position);
    GetObject().Translate({moved.x * parallaxEffectMultiplier.x, moved.y * parallaxEffectMultiplier.y});
    _lastCameraPosition = position;
}

}  // namespace game
