#pragma once

#include "engine/ui/element.h"

namespace engine {
class GameObject;
}

// Elements that only show something.
namespace engine::ui {

/// An element for a drawing, which is fitted into it. Its size comes from the style alone.
class Image : public Element {
public:
    explicit Image(const Sprite* sprite = nullptr, std::string_view classes = {});
};

/// A path through points in the element's own space, stroked in the style's `color`. It never takes the pointer.
class Stroke : public Element {
public:
    explicit Stroke(std::vector<Vec2> points = {}, float width = 4, std::string_view classes = {});

private:
    void DrawContent(Painter& painter, const Rect& box) override;

    std::vector<Vec2> _points;
    float _width;
};

/// Shows a part of the world, wherever the camera is: one object with all that is under it, or else everything there.
class WorldView : public Element {
public:
    void SetTarget(GameObject* target);
    void ReadAttributes(Attributes& attributes) override;

    /// The point in the middle: from the target's position, or from the world's origin without one.
    Vec2 center{0, 1};
    /// Half of the height that shows, in world units.
    float halfHeight = 1.5f;

private:
    void DrawContent(Painter& painter, const Rect& box) override;

    Handle<GameObject> _target;
};

}  // namespace engine::ui
