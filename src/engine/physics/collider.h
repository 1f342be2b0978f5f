#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A convex shape on an object, which follows its placement. Every enabled collider is seen by queries and contact
/// listeners; those that are not triggers and whose object is tagged "Ground" also stop falling bodies.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    Rect Bounds() const;
    /// False while disabled.
    bool OverlapPoint(Vec2 point) const;
    bool IsTouching(const Collider& other) const;
    const std::string& Tag() const { return GetObject().Tag(); }

    /// A convex outline of at most eight points in the object's own units, grown by a radius.
    struct Shape {
        std::array<Vec2, 8> points;
        int count = 0;
        float radius = 0;
    };
    virtual Shape LocalShape() const = 0;
    Shape WorldShape() const;

    Vec2 offset;
    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vec2 center, Vec2 size) : size(size) { offset = center; }

    void Describe(Fields& fields) override;
    Shape LocalShape() const override;

    Vec2 size{1, 1};
};

class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape LocalShape() const override;

    float radius = 0.5f;
};

class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape LocalShape() const override;

    std::vector<Vec2> points;
};

/// Implemented by a component that wants to hear, on each fixed step, what touches its object's colliders (and its
/// children's, if the object has a `Rigidbody`). It needs no body, and hears while its object is active, even if the
/// component is disabled. A collider that is created or enabled over another counts as entering.
class IContactListener {
public:
    virtual ~IContactListener() = default;

    /// Hears only of colliders with this tag; empty for all. Name one wherever many listeners crowd together.
    virtual std::string_view ContactTag() const { return {}; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// On every later step of the contact, also at rest.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
