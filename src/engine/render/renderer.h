#pragma once

#include "engine/scene/component.h"

namespace engine {

class Canvas;

/// How the world appears on a canvas.
struct View {
    /// From world units to canvas pixels.
    Affine toCanvas;
    float pixelsPerUnit = 1;
    /// The part of the world that shows.
    Rect visible;

    /// The view that fills `area` of the canvas with `halfHeight` units above and below `center`.
    static View Of(Vec2 center, float halfHeight, const Rect& area);
};

/// Something drawn in the world. Higher sorting orders are drawn later; equal ones in the order they were enabled.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;
    void SetVisible(bool visible) { SetEnabled(visible); }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Draw(Canvas& canvas, const View& view) = 0;
    /// Draws every enabled renderer, or only those on and under one object.
    static void DrawAll(Canvas& canvas, const View& view, const GameObject* under = nullptr);

    int sortingOrder = 0;
    Color color;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
