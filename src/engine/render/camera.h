#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Colour effects over the drawn world. At their defaults they cost nothing.
struct PostEffects {
    /// From -100 to 100.
    float saturation = 0, contrast = 0;
    /// In stops.
    float exposure = 0;

    void Apply(Canvas& canvas) const;
    bool operator==(const PostEffects&) const = default;
};

/// Shows the world around its object, and can follow a target. Screen points are pixels from the lower left.
class Camera : public Component {
public:
    /// The camera enabled last, or null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    /// The viewport in screen pixels.
    Rect PixelRect() const;
    Rect VisibleArea() const;

    /// Jumps to the target, then glides after it. Null stops following.
    void Follow(GameObject* target);
    GameObject* Target() const { return _target.Get(); }

    void Draw(Canvas& canvas);

    /// Half of the height that shows, in world units.
    float orthographicSize = 6;
    /// Fractions of the screen from its lower left. The rest of the screen is black.
    Rect viewport{0, 0, 1, 1};
    Color skyTop = Color::Hex(0x2a2035), skyBottom = Color::Hex(0x2a2035);
    Vec2 followOffset{0, 2};
    /// About how many seconds it lags behind its target.
    float damping = 0.25f;
    /// While following, it shows nothing outside this box.
    std::optional<Rect> confiner;
    PostEffects effects;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    Vec2 HalfSize() const;
    Vec2 Confined(Vec2 center) const;

    Handle<GameObject> _target;
};

}  // namespace engine
