#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetectionMode {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative
};

// A body that moves its object under gravity, forces and impulses, integrated once per fixed
// step (semi-implicit Euler, in world space). Nothing collides: bodies fall through everything.
// Forces added between steps act on the next one. Kinematic bodies are left where they are.
// Rotation uses a diagonal inertia tensor in world axes (default: the mass on each axis).
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);  // at least 1e-7
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0;  // velocity lost per second, as a fraction
    float angularDrag = 0.05f;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;  // recorded

    Vector3 velocity;
    Vector3 angularVelocity;  // radians per second, world axes
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(Vector3 tensor);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // In the body's local axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);

    // One step of `dt` seconds (Physics::Simulate calls it for every body).
    void Step(float dt);

    static const std::vector<Rigidbody*>& All();

private:
    float mass_ = 1;
    Vector3 inertia_{1, 1, 1};
    bool inertiaSet_ = false;
    Vector3 pendingAcceleration_;
    Vector3 pendingVelocity_;
    Vector3 pendingAngularAcceleration_;
    Vector3 pendingAngularVelocity_;
};

}  // namespace engine
