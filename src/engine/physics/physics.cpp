/*
 * Keeps the enabled colliders, the bodies and the contact listeners around one Box2D world. Step
 * moves the bodies first and then reports contacts where they have come to lie. SyncBody copies
 * each Rigidbody into its Box2D body before the world steps, and MoveBodies copies the outcome
 * back, so game code deals with the component alone. Box2D is used for bodies against the ground;
 * queries and contacts go through geometry on the collider list.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include "engine/core/frame_time.h"
#include "engine/physics/contacts.h"
#include "engine/physics/geometry.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr std::string_view GroundTag = "Ground";
/// Bodies share a negative group, which keeps them from colliding with each other.
constexpr std::int16_t BodyGroup = -1;

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

bool IsInLayers(const Collider& collider, Physics::Layers layers) {
    return layers.size() == 0 || std::ranges::count(layers, collider.GetObject().Layer()) > 0;
}

/// Gives the body the collider's shape as it now lies in the world.
void Attach(b2Body& body, const Collider& collider, b2FixtureDef fixture) {
    const Collider::Shape shape = collider.WorldShape();
    const Rect bounds = geometry::Bounds(shape);
    std::array<b2Vec2, 8> points;
    // Fixture points are relative to the body, so the body must already have its position and
    // angle when this runs.
    for (int i = 0; i < shape.count; ++i) points[i] = body.GetLocalPoint(ToBox2d(shape.points[i]));

    b2CircleShape circle;
    b2PolygonShape polygon;
    // Box2D refuses a polygon that is next to flat.
    if (shape.count == 1 || std::min(bounds.width, bounds.height) < 0.02f) {
        // The first point is a circle's centre. Its radius is kept at 0.01 or more.
        circle.m_p = points[0];
        circle.m_radius = std::max(shape.radius, 0.01f);
        fixture.shape = &circle;
    } else {
        polygon.Set(points.data(), shape.count);
        fixture.shape = &polygon;
    }
    // Rigidbody::mass is not passed on. It has already been divided out in the velocity that
    // SyncBody hands over.
    fixture.density = 1;
    fixture.friction = 0.6f;
    // Box2D copies the shape, so the local ones may end with this function.
    body.CreateFixture(&fixture);
}

}  // namespace

struct Physics::State {
    void Changed() {
        ++version;
        contacts.CollidersChanged();
    }

    b2World world{{0, Gravity}};
    std::vector<Collider*> colliders;
    std::map<const Collider*, b2Body*> ground;
    std::vector<Rigidbody*> bodies;
    Contacts contacts;
    // Starts above the bodies' initial _shapeVersion of 0, so a new body always looks for its
    // collider on its first sync.
    unsigned version = 1;
};

Physics::Physics() : _state(std::make_unique<State>()) {}

Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
    _state->colliders.push_back(&collider);
    _state->Changed();
    if (collider.isTrigger || collider.Tag() != GroundTag) return;
    // A default definition is a static body at the world's origin without rotation. The ground is
    // built from the collider as it is now, so its placement, shape, tag and isTrigger must be set
    // before it is enabled.
    const b2BodyDef definition;
    Attach(*(_state->ground[&collider] = _state->world.CreateBody(&definition)), collider, {});
}

void Physics::Remove(Collider& collider) {
    std::erase(_state->colliders, &collider);
    _state->contacts.Forget(collider);
    _state->Changed();
    // For a collider that is not ground, extract gives an empty node and nothing is destroyed.
    if (const auto ground = _state->ground.extract(&collider)) _state->world.DestroyBody(ground.mapped());
}

void Physics::Add(Rigidbody& body) {
    _state->bodies.push_back(&body);
}

void Physics::Remove(Rigidbody& body) {
    std::erase(_state->bodies, &body);
    if (body._body) _state->world.DestroyBody(std::exchange(body._body, nullptr));
    body._shapeOwner = nullptr;
    // Back to the initial state, so that enabling the body again builds a new Box2D body.
    body._shapeVersion = 0;
}

void Physics::AddListener(Component& component, IContactListener& listener) {
    _state->contacts.AddListener(component, listener);
}

// Tags decide which colliders are candidates for a listener, so the cached lists have to be
// rebuilt.
void Physics::TagsChanged() {
    _state->Changed();
}

void Physics::Step() {
    MoveBodies();
    _state->contacts.Report(_state->colliders);
}

void Physics::SyncBody(Rigidbody& body) {
    const GameObject& object = body.GetObject();
    const float angle = object.Rotation() * DegreesToRadians;
    // Zero is behind the current version, so once the body stops being kinematic, the next sync
    // looks for its solid collider again.
    if (body.kinematic) body._shapeVersion = 0;
    if (body.kinematic || std::exchange(body._shapeVersion, _state->version) != _state->version) {
        const Collider* solid = nullptr;
        if (!body.kinematic) {
            for (const Collider* collider : object.GetComponents<Collider>()) {
                // The first enabled collider that is not a trigger gives the body its shape;
                // further ones do not take part in landing.
                if (!solid && !collider->isTrigger && collider->IsActiveAndEnabled()) solid = collider;
            }
        }
        // The body is rebuilt only if its collider is another one, or gone. For a kinematic body
        // solid stays null, which removes its Box2D body, and MoveBodies then moves the object
        // directly.
        if (std::exchange(body._shapeOwner, solid) != solid && body._body) {
            _state->world.DestroyBody(std::exchange(body._body, nullptr));
        }
        if (solid && !body._body) {
            b2BodyDef definition;
            definition.type = b2_dynamicBody;
            definition.position = ToBox2d(object.Position());
            definition.angle = angle;
            definition.fixedRotation = body.freezeRotation;
            b2FixtureDef fixture;
            fixture.restitution = body.bounciness;
            fixture.filter.groupIndex = BodyGroup;
            Attach(*(body._body = _state->world.CreateBody(&definition)), *solid, fixture);
        }
    }

    b2Body* simulated = body._body;
    if (!simulated) return;
    // After a step the object lies where its body does, so a larger difference means that
    // something else has moved it. The tolerance leaves rounding alone, which would otherwise keep
    // waking a resting body.
    const bool moved = Distance(FromBox2d(simulated->GetPosition()), object.Position()) > 1e-4f;
    if (moved) simulated->SetTransform(ToBox2d(object.Position()), angle);
    // A sleeping body would ignore a new place or a change of gravity. A velocity other than zero
    // wakes it by itself when it is set below.
    if (moved || simulated->GetGravityScale() != body.gravityScale) simulated->SetAwake(true);
    simulated->SetGravityScale(body.gravityScale);
    simulated->SetLinearVelocity(ToBox2d(body.velocity));
    if (!body.freezeRotation) simulated->SetAngularVelocity(body.angularVelocity * DegreesToRadians);
}

void Physics::MoveBodies() {
    bool anyAwake = false;
    for (Rigidbody* body : _state->bodies) {
        SyncBody(*body);
        if (body->_body) {
            anyAwake |= body->_body->IsAwake();
            continue;
        }
        // With nothing to collide with, it needs no simulation.
        GameObject& object = body->GetObject();
        // The velocity changes before it is applied. With a gravityScale of 1 and a step of 0.02
        // s, a body at rest reaches -0.1962 and falls 0.0039 in its first step.
        if (!body->kinematic) body->velocity.y += Gravity * body->gravityScale * Time::FixedDelta;
        if (body->velocity != Vec2{}) object.Translate(body->velocity * Time::FixedDelta);
        object.SetRotation(object.Rotation() + body->angularVelocity * Time::FixedDelta);
    }
    // If every simulated body sleeps, or there are none, the world need not step and nothing has
    // to be copied back.
    if (!anyAwake) return;

    // The last two numbers are Box2D's velocity and position iterations.
    _state->world.Step(Time::FixedDelta, 6, 2);
    for (Rigidbody* body : _state->bodies) {
        if (!body->_body) continue;
        // Velocity and rotation are read back too, since hitting the ground changes them. SyncBody
        // would otherwise push the old velocity in again on the next step.
        body->SetPosition(FromBox2d(body->_body->GetPosition()));
        body->velocity = FromBox2d(body->_body->GetLinearVelocity());
        // With frozen rotation, the object's rotation is left to whoever sets it.
        if (body->freezeRotation) continue;
        body->GetObject().SetRotation(body->_body->GetAngle() / DegreesToRadians);
        body->angularVelocity = body->_body->GetAngularVelocity() / DegreesToRadians;
    }
}

std::vector<Physics::Hit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, Layers layers) {
    // geometry::Raycast needs a unit direction, and it makes the results distances in world units.
    direction = direction.Normalized();
    std::vector<Hit> hits;
    for (Collider* collider : Instance->_state->colliders) {
        if (!IsInLayers(*collider, layers)) continue;
        // Comes first because the ray test expects an origin outside the shape.
        if (collider->OverlapPoint(origin)) {
            hits.push_back({collider, origin, 0});
        } else if (direction != Vec2{}) {
            const auto along = geometry::Raycast(collider->WorldShape(), origin, direction);
            if (along && *along <= distance) hits.push_back({collider, origin + direction * *along, *along});
        }
    }
    // Being stable, the sort keeps hits at equal distance in the order the colliders were enabled.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

Physics::Hit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, Layers layers) {
    const auto hits = RaycastAll(origin, direction, distance, layers);
    return hits.empty() ? Hit{} : hits.front();
}

std::vector<Collider*> Physics::Overlap(const Collider::Shape& shape, Layers layers) {
    std::vector<Collider*> found;
    for (Collider* collider : Instance->_state->colliders) {
        if (IsInLayers(*collider, layers) && geometry::Touch(shape, collider->WorldShape())) found.push_back(collider);
    }
    return found;
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point, Layers layers) {
    return OverlapCircle(point, 0, layers);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, Layers layers) {
    return Overlap(geometry::Circle(center, radius), layers);
}

}  // namespace engine
