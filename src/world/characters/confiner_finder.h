#pragma once

#include "engine/core/published.h"
#include "engine/scene/component.h"

namespace game {

/// Sits on the camera: makes it follow the hero, inside the polygon that the scene tags "CameraConfiner".
class ConfinerFinder : public engine::Component, public engine::Published<ConfinerFinder> {
public:
    void ApplyView(engine::GameObject* view);

private:
    void Awake() override;
    void FindConfiner();
};

}  // namespace game
