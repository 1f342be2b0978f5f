/*
 * Maps world points to screen pixels and back, eases the view after a target, and paints the sky
 * and then the renderers into one part of the canvas. The viewport's pixel size is worked out
 * afresh from the screen on each call, and both conversions, the visible area and the drawing
 * build on it. Enabling and disabling keep one list shared by all cameras, whose end is the main
 * one.
 */
#include "engine/render/camera.h"

#include "engine/core/frame_time.h"
#include "engine/render/canvas.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

Camera* Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("skyTop", skyTop);
    fields("skyBottom", skyBottom);
    fields("followOffset", followOffset);
    fields("damping", damping);
    fields("confiner", confiner);
    fields.Check(orthographicSize > 0, "a camera needs a size above 0");
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Runtime::Instance->ScreenSize();
    // At least one pixel each way, since HalfSize and ScreenToWorld divide by the height.
    return {viewport.x * screen.x, viewport.y * screen.y, std::max(1.f, viewport.width * screen.x),
            std::max(1.f, viewport.height * screen.y)};
}

Vec2 Camera::HalfSize() const {
    const Rect pixels = PixelRect();
    return {orthographicSize * pixels.width / pixels.height, orthographicSize};
}

Rect Camera::VisibleArea() const {
    return Rect::Between(Position() - HalfSize(), Position() + HalfSize());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Rect pixels = PixelRect();
    return pixels.Center() + (point - Position()) * (pixels.height / (2 * orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Rect pixels = PixelRect();
    return Position() + (point - pixels.Center()) * (2 * orthographicSize / pixels.height);
}

void Camera::Follow(GameObject* target) {
    _target = target;
    if (target) SetPosition(Confined(target->Position() + followOffset));
}

Vec2 Camera::Confined(Vec2 center) const {
    if (!confiner) return center;
    const Vec2 low = confiner->Min() + HalfSize(), high = confiner->Max() - HalfSize();
    // A view wider than the box is centred on it; a taller one keeps to its floor.
    return {low.x > high.x ? confiner->Center().x : Clamp(center.x, low.x, high.x),
            std::max(low.y, std::min(center.y, high.y))};
}

void Camera::LateUpdate() {
    if (!_target) return;
    // The share follows the elapsed time, so the pace does not depend on the frame rate: with a
    // damping of 0.25, a sixtieth of a second closes about 6% of the gap.
    const float share = damping > 0 ? 1 - std::exp(-Time::Delta() / damping) : 1;
    // The goal is confined before easing, so the view never heads for a place it may not show. The
    // result is confined too, as the view may have started outside the box.
    SetPosition(Confined(Lerp(Position(), Confined(_target->Position() + followOffset), share)));
}

void Camera::Draw(Canvas& canvas) {
    Rect area = PixelRect();
    // Screen y grows upwards and canvas y downwards, so the area's upper edge becomes its top.
    area.y = canvas.Size().y - area.Max().y;
    if (viewport != Rect{0, 0, 1, 1}) canvas.Fill(Rect::Between({}, canvas.Size()), Color::Hex(0));
    canvas.PushClip(area);

    constexpr int Bands = 90;
    for (int band = 0; band < Bands; ++band) {
        // Neighbouring bands share an edge, so rounding to pixels leaves no gap between them.
        const auto edge = [&](int index) { return area.y + area.height * index / Bands; };
        canvas.Fill(Rect::Between({area.x, edge(band)}, {area.Max().x, edge(band + 1)}),
                    Lerp(skyTop, skyBottom, band / (Bands - 1.f)));
    }

    Renderer::DrawAll(canvas, View::Of(Position(), orthographicSize, area));
    canvas.PopClip();
    effects.Apply(canvas);
}

}  // namespace engine
