#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps the design's aspect ratio, or within limits shows more of the world, with black bars over the rest.
class CameraScaler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int targetWidth = 1920, targetHeight = 1080;
    int dynamicMaxWidth = 2560, dynamicMaxHeight = 1440;
    bool useDynamicWidth = false, useDynamicHeight = false;

protected:
    void Awake() override;

private:
    void Update() override;

    engine::Vec2 _fittedSize;
    float _orthoSize = 0;
};

/// Always shows 16:9.
class CameraResolution : public engine::Component {
    void Update() override;

    engine::Vec2 _fittedSize;
};

}  // namespace game
