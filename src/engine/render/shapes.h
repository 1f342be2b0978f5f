#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A stroked line through points.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas, const View& view) override;

    std::vector<Vec2> points;
    bool useWorldSpace = true;
    float width = 0.1f;
};

/// A small bar in the world, centred on its object, filled in `color` from the left.
class WorldBar : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas, const View& view) override;

    Vec2 size{1.2f, 0.18f};
    float value = 1, maxValue = 1;
};

}  // namespace engine
