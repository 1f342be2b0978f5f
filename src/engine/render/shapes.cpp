/*
 * Draws two simple shapes of the world, a line through points and a bar that shows a value as a
 * share of its maximum. Both use the view to turn world units into canvas pixels.
 */
#include "engine/render/shapes.h"

#include "engine/render/canvas.h"

namespace engine {

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", points);
    fields("useWorldSpace", useWorldSpace);
    fields("width", width);
}

void LineRenderer::Draw(Canvas& canvas, const View& view) {
    const Affine toCanvas = useWorldSpace ? view.toCanvas : view.toCanvas * GetObject().WorldTransform();
    // Each segment joins a point to the one before it, so fewer than two points draw nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        canvas.DrawLine(toCanvas * points[i - 1], toCanvas * points[i], width * view.pixelsPerUnit, color);
    }
}

void WorldBar::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("size", size);
}

void WorldBar::Draw(Canvas& canvas, const View& view) {
    // Built from the position alone, so the object's rotation and scale do not change the bar.
    const Rect outer = view.toCanvas.Bounds(Rect::Between(Position() - size / 2, Position() + size / 2));
    // A sixth of the height, but at least one pixel: a bar 13 pixels high gets a rim of 2.
    const float rim = std::max(1.f, std::round(outer.height / 6));
    Rect inner = Rect::Between(outer.Min() + Vec2{rim, rim}, outer.Max() - Vec2{rim, rim});
    // Two crossed boxes give the frame its cut corners.
    const Color frame = Color::Hex(0x2b1d2a).WithAlpha(color.a);
    canvas.Fill({outer.x, inner.y, outer.width, inner.height}, frame);
    canvas.Fill({inner.x, outer.y, inner.width, outer.height}, frame);
    // A value of 3 out of 4 narrows 40 pixels to 30; values beyond the maximum stay at full width.
    inner.width *= Clamp01(value / maxValue);
    canvas.Fill(inner, color);
    // The gloss lies on the top third of the filled part only, since `inner` has already been
    // narrowed.
    inner.height /= 3;
    canvas.Fill(inner, Color{1, 1, 1, 0.3f * color.a});
}

}  // namespace engine
