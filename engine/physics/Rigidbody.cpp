/*
 * Collects forces and torques between fixed steps and turns them into motion when Step runs. The
 * Add methods convert each input into a pending acceleration or a pending velocity change, linear
 * or angular, and Step consumes all four sums at once. A shared list of live bodies, kept by
 * constructor and destructor, lets the simulation reach every one.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {
// Built on first use, so a body constructed during static initialisation still finds a valid list.
std::vector<Rigidbody*>& Registry() {
    static std::vector<Rigidbody*> all;
    return all;
}
Vector3 Divide(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
}  // namespace

Rigidbody::Rigidbody() {
    Registry().push_back(this);
}
// The list holds raw pointers, so a body has to leave it here. This shifts later entries, so don't
// destroy bodies while iterating All().
Rigidbody::~Rigidbody() {
    std::erase(Registry(), this);
}
const std::vector<Rigidbody*>& Rigidbody::All() {
    return Registry();
}

void Rigidbody::SetMass(float mass) {
    // The finite test comes first because std::max would pass a NaN in its first argument straight
    // through.
    mass_ = std::isfinite(mass) ? std::max(mass, 1e-7f) : 1.0f;
}

Vector3 Rigidbody::inertiaTensor() const {
    // Until a tensor is set, the inertia follows later mass changes.
    return inertiaSet_ ? inertia_ : Vector3{mass_, mass_, mass_};
}

void Rigidbody::SetInertiaTensor(Vector3 tensor) {
    inertia_ = Vector3::Max(tensor, Vector3{1e-7f, 1e-7f, 1e-7f});
    inertiaSet_ = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            // Mass is applied now, so a later SetMass doesn't alter it. With mass 2 and a 0.02 s
            // step, a Force of 10 adds 0.1 to the velocity, but an Impulse of 10 adds 5.
            pendingAcceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingVelocity_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocity_ += force;
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    Vector3 inertia = inertiaTensor();
    switch (mode) {
        case ForceMode::Force:
            pendingAngularAcceleration_ += Divide(torque, inertia);
            break;
        case ForceMode::Acceleration:
            pendingAngularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            pendingAngularVelocity_ += Divide(torque, inertia);
            break;
        case ForceMode::VelocityChange:
            pendingAngularVelocity_ += torque;
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(transform() ? transform()->TransformDirection(force) : force, mode);
}

void Rigidbody::Step(float dt) {
    // The sums are taken and cleared before the early return, so pushes given to a kinematic or
    // inactive body are dropped rather than released in one burst later.
    Vector3 accel = pendingAcceleration_, dv = pendingVelocity_;
    Vector3 angAccel = pendingAngularAcceleration_, dw = pendingAngularVelocity_;
    pendingAcceleration_ = pendingVelocity_ = Vector3::zero;
    pendingAngularAcceleration_ = pendingAngularVelocity_ = Vector3::zero;
    if (isKinematic || !gameObject() || !gameObject()->activeInHierarchy()) return;

    if (useGravity) accel += Physics::gravity();
    velocity += dv + accel * dt;
    // Dividing instead of subtracting means large drag can't reverse the motion: drag 100 over
    // 0.02 s scales velocity by 1/3, where 1 - drag * dt would give -1.
    velocity *= 1.0f / (1.0f + std::max(0.0f, drag) * dt);
    angularVelocity += dw + angAccel * dt;
    angularVelocity *= 1.0f / (1.0f + std::max(0.0f, angularDrag) * dt);

    Transform* t = transform();
    t->SetPosition(t->position() + velocity * dt);
    float speed = angularVelocity.magnitude();
    // A body at rest has no axis, and the division by speed below would fail.
    if (speed > 0) {
        Quaternion turn =
            Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, angularVelocity / speed);
        // The turn multiplies from the left because its axis is in world space; normalising stops
        // rounding errors from building up over many steps.
        t->SetRotation((turn * t->rotation()).normalized());
    }
}

}  // namespace engine
