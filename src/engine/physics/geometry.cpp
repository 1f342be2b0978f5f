/*
 * Measures convex outlines that are grown by a radius: their bounding box, whether two touch, and
 * where a ray meets one. A circle is a single point with a radius. Touch leaves the distance to
 * Box2D, while Raycast solves circles and edges itself.
 */
#include "engine/physics/geometry.h"

#include <box2d/b2_distance.h>

namespace engine::geometry {
namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The proxy points into the storage instead of copying it, so the array must outlive the distance
// query.
void SetProxy(b2DistanceProxy& proxy, const Collider::Shape& shape, std::array<b2Vec2, 8>& storage) {
    for (int i = 0; i < shape.count; ++i) storage[i].Set(shape.points[i].x, shape.points[i].y);
    proxy.Set(storage.data(), shape.count, shape.radius);
}

}  // namespace

Rect Bounds(const Collider::Shape& shape) {
    Vec2 min = shape.points[0], max = min;
    for (int i = 1; i < shape.count; ++i) {
        min = {std::min(min.x, shape.points[i].x), std::min(min.y, shape.points[i].y)};
        max = {std::max(max.x, shape.points[i].x), std::max(max.y, shape.points[i].y)};
    }
    const Vec2 rim{shape.radius, shape.radius};
    return Rect::Between(min - rim, max + rim);
}

Collider::Shape Box(const Rect& box) {
    // The corners go round the outline in order, since Raycast takes each point and the next as an
    // edge.
    return {{box.Min(), Vec2{box.Max().x, box.y}, box.Max(), Vec2{box.x, box.Max().y}}, 4};
}

Collider::Shape Circle(Vec2 center, float radius) {
    return {{center}, 1, radius};
}

bool Touch(const Collider::Shape& a, const Collider::Shape& b, float gap) {
    std::array<b2Vec2, 8> pointsA, pointsB;
    b2DistanceInput input;
    SetProxy(input.proxyA, a, pointsA);
    SetProxy(input.proxyB, b, pointsB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Box2D has already taken off both radii and gives 0 for an overlap. The small extra absorbs
    // rounding.
    return output.distance <= gap + 1e-5f;
}

std::optional<float> Raycast(const Collider::Shape& shape, Vec2 origin, Vec2 direction) {
    if (shape.count == 1) {
        const Vec2 toCenter = shape.points[0] - origin;
        const float along = Dot(toCenter, direction), aside = Cross(toCenter, direction);
        if (along < 0 || std::abs(aside) > shape.radius) return std::nullopt;
        // Steps back from the point nearest the centre by half the chord. With radius 5 and a
        // centre 10 ahead and 3 aside, that is 10 - 4 = 6.
        return along - std::sqrt(shape.radius * shape.radius - aside * aside);
    }
    std::optional<float> nearest;
    for (int i = 0; i < shape.count; ++i) {
        const Vec2 start = shape.points[i] - origin;
        const Vec2 edge = shape.points[(i + 1) % shape.count] - shape.points[i];
        const float slant = Cross(direction, edge);
        if (slant == 0) continue;
        // Solves origin + distance * direction = start + share * edge. From (0, 0) along (1, 0),
        // an edge from (2, -1) to (2, 1) gives slant 2, distance 2 and share 0.5, so it is hit
        // halfway along.
        const float distance = Cross(start, edge) / slant, share = Cross(start, direction) / slant;
        if (distance >= 0 && share >= 0 && share <= 1 && (!nearest || distance < *nearest)) nearest = distance;
    }
    return nearest;
}

}  // namespace engine::geometry
