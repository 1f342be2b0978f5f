#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/published.h"
#include "engine/physics/collider.h"

namespace engine {

class Rigidbody;

/// Steps the bodies, reports contacts and answers queries. Queries see triggers too, where they are now.
class Physics : public Published<Physics> {
public:
    /// Layer names; none means all.
    using Layers = std::initializer_list<std::string_view>;

    struct Hit {
        Collider* collider = nullptr;
        Vec2 point;
        float distance = 0;
        explicit operator bool() const { return collider != nullptr; }
    };

    static constexpr float Gravity = -9.81f;
    /// Solid colliders this close are touching.
    static constexpr float RestingGap = 0.025f;

    Physics();
    ~Physics();

    /// Nearest first. A collider that contains the origin is hit at distance 0; a zero direction tests only that.
    static std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float distance, Layers layers = {});
    static Hit Raycast(Vec2 origin, Vec2 direction, float distance, Layers layers = {});
    /// These three answer in the order the colliders were enabled.
    static std::vector<Collider*> OverlapPoint(Vec2 point, Layers layers = {});
    static std::vector<Collider*> OverlapCircle(Vec2 center, float radius, Layers layers = {});

    void Step();

    // Called by the scene and the physics components.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void AddListener(Component& component, IContactListener& listener);
    void TagsChanged();

private:
    struct State;

    static std::vector<Collider*> Overlap(const Collider::Shape& shape, Layers layers);
    void MoveBodies();
    void SyncBody(Rigidbody& body);

    std::unique_ptr<State> _state;
};

}  // namespace engine
