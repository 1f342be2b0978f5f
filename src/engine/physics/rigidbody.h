#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace engine {

/// Moves its object by velocity and gravity. It lands on the ground if its object has a solid collider, and passes
/// through everything else. A kinematic one ignores gravity, forces and the ground. Its object may be moved at any
/// time.
class Rigidbody : public Component {
public:
    void Describe(Fields& fields) override;

    /// Acts for one fixed step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);

    Vec2 velocity;
    /// Degrees a second.
    float angularVelocity = 0;
    float gravityScale = 1;
    float mass = 1;
    float bounciness = 0;
    bool kinematic = false;
    bool freezeRotation = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    b2Body* _body = nullptr;
    /// The solid collider that the body was made with.
    const Component* _shapeOwner = nullptr;
    /// The colliders' change count when that was last looked for.
    unsigned _shapeVersion = 0;
};

}  // namespace engine
