#pragma once

#include <optional>

#include "engine/physics/collider.h"

/// Tests on convex shapes in world units.
namespace engine::geometry {

Rect Bounds(const Collider::Shape& shape);
Collider::Shape Box(const Rect& box);
Collider::Shape Circle(Vec2 center, float radius);
/// Whether they overlap, or are at most `gap` apart.
bool Touch(const Collider::Shape& a, const Collider::Shape& b, float gap = 0);
/// How far along a unit direction a ray from outside first meets the shape.
std::optional<float> Raycast(const Collider::Shape& shape, Vec2 origin, Vec2 direction);

}  // namespace engine::geometry
