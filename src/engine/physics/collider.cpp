/*
 * Places convex shapes in the world and answers touch questions about them. Each subclass gives
 * its outline in the object's own units through LocalShape. WorldShape transforms that outline
 * anew on every call, and Bounds, OverlapPoint and IsTouching build on the result. Enabling a
 * collider registers it with Physics, and disabling it takes it out again.
 */
#include "engine/physics/collider.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::Describe(Fields& fields) {
    fields("offset", offset);
    fields("isTrigger", isTrigger);
}

Collider::Shape Collider::WorldShape() const {
    const Affine transform = GetObject().WorldTransform();
    Shape shape = LocalShape();
    for (int i = 0; i < shape.count; ++i) shape.points[i] = transform * shape.points[i];
    // The radius is a single number, so under uneven scaling the longer axis decides: 0.5 under a
    // scale of 2 by 1 becomes 1, and the circle stays a circle.
    if (shape.radius > 0) shape.radius *= std::max(transform.xAxis.Length(), transform.yAxis.Length());
    return shape;
}

Rect Collider::Bounds() const {
    return geometry::Bounds(WorldShape());
}

bool Collider::OverlapPoint(Vec2 point) const {
    return IsActiveAndEnabled() && geometry::Touch(WorldShape(), geometry::Circle(point, 0));
}

bool Collider::IsTouching(const Collider& other) const {
    // A body at rest floats this far above the ground.
    const float gap = isTrigger || other.isTrigger ? 0 : Physics::RestingGap;
    return IsActiveAndEnabled() && other.IsActiveAndEnabled() && geometry::Touch(WorldShape(), other.WorldShape(), gap);
}

void Collider::OnEnable() {
    Physics::Instance->Add(*this);
}

void Collider::OnDisable() {
    Physics::Instance->Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
    fields.Check(size.x > 0 && size.y > 0, "a box needs a size above 0");
}

Collider::Shape BoxCollider::LocalShape() const {
    return geometry::Box(Rect::Between(offset - size / 2, offset + size / 2));
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

Collider::Shape CircleCollider::LocalShape() const {
    return geometry::Circle(offset, radius);
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Required("points", points);
    fields.Check(points.size() >= 3 && points.size() <= Shape().points.size(), "a polygon needs 3 to 8 points");
}

Collider::Shape PolygonCollider::LocalShape() const {
    Shape shape;
    // The points can also be set without passing through Describe, so the count is held to the
    // array's size and further points are left out.
    shape.count = static_cast<int>(std::min(points.size(), shape.points.size()));
    for (int i = 0; i < shape.count; ++i) shape.points[i] = points[i] + offset;
    return shape;
}

}  // namespace engine
