/*
 * Turns forces and impulses into changes of velocity and registers the body with Physics while it
 * is enabled. The movement itself happens in Physics::Step.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/frame_time.h"
#include "engine/physics/physics.h"

namespace engine {

void Rigidbody::Describe(Fields& fields) {
    fields("velocity", velocity);
    fields("gravityScale", gravityScale);
    fields("mass", mass);
    fields("bounciness", bounciness);
    fields("kinematic", kinematic);
    fields("freezeRotation", freezeRotation);
    fields.Check(mass > 0, "a body needs a mass above 0");
}

void Rigidbody::AddForce(Vec2 force) {
    // One call pushes for a single step, so a steady force has to be added on every fixed step.
    AddImpulse(force * Time::FixedDelta);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    if (!kinematic) velocity += impulse / mass;
}

void Rigidbody::AddAngularImpulse(float impulse) {
    // The mass also serves as the resistance to turning. The result is in degrees: an impulse of 1
    // on a mass of 1 adds about 57.3 degrees a second.
    if (!kinematic && !freezeRotation) angularVelocity += impulse / mass / DegreesToRadians;
}

void Rigidbody::OnEnable() {
    Physics::Instance->Add(*this);
}

void Rigidbody::OnDisable() {
    Physics::Instance->Remove(*this);
}

}  // namespace engine
