#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace engine {
class Collider;
}

namespace game {

/// Where a tap reaches an object of the world, in world units: its collider, the names that stand over the whole it
/// belongs to with a fingertip's width around them, and the room between the two. A tap on a name is a tap on what it
/// names, and so is one just under the guidance hand, which stops over the name.
struct TapArea {
    explicit TapArea(const engine::Collider& collider);

    bool Contains(engine::Vec2 point) const;

    engine::Rect body;
    std::vector<engine::Rect> names;
};

}  // namespace game
