/*
 * Drives rigid bodies through a known number of fixed steps and compares their motion with values
 * worked out by hand. Bodies come from the fixture's Make, get forces, torque or flags, and then
 * move only when Steps calls Physics::Simulate. The last test goes through the FrameStages
 * registry instead, to check that the physics stage is registered once and uses the engine's own
 * fixed delta.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

constexpr float kStep = 1.0f / 60;

// Simulates without touching Time, so 60 steps of kStep make one second of motion whatever the
// engine's fixed delta is.
void Steps(int steps) {
    for (int i = 0; i < steps; ++i) Physics::Simulate(kStep);
}

TEST_F(PhysicsTest, ImpulseAndGravityOverFixedSteps) {
    auto* body = Make<Rigidbody>("Piece", {0, 0, 0});
    body->SetMass(0.5f);
    body->AddForce({5, 0, -5}, ForceMode::Impulse);
    EXPECT_TRUE(Vector3::ApproxEquals(body->velocity, Vector3::zero, 0));  // lands on the next step
    Steps(60);
    // Semi-implicit Euler: y = g dt^2 n (n + 1) / 2.
    Vector3 p = body->transform()->position();
    // Impulse 5 on mass 0.5 gives a speed of 10, kept for 60 steps of 1/60, hence 10 units.
    EXPECT_NEAR(p.x, 10, 1e-3f);
    EXPECT_NEAR(p.z, -10, 1e-3f);
    // About -4.987. The continuous formula gives -4.905, so the 1e-3 tolerance tells the two
    // integration schemes apart.
    EXPECT_NEAR(p.y, -9.81f * kStep * kStep * 60 * 61 / 2, 1e-3f);
    EXPECT_NEAR(body->velocity.y, -9.81f, 1e-3f);
}

TEST_F(PhysicsTest, ForceModesScaleByMassAsTheirNamesSay) {
    // Force is divided by mass and multiplied by the step, 4 / 2 / 60; Acceleration skips the
    // mass, Impulse skips the step and VelocityChange skips both.
    struct {
        ForceMode mode;
        float expectedVelocity;  // after one step, force 4 on a body of mass 2
    } cases[] = {{ForceMode::Force, 2 * kStep},
                 {ForceMode::Acceleration, 4 * kStep},
                 {ForceMode::Impulse, 2},
                 {ForceMode::VelocityChange, 4}};
    for (const auto& c : cases) {
        auto* body = Make<Rigidbody>("Body", {0, 0, 0});
        body->useGravity = false;
        body->SetMass(2);
        body->AddForce({4, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity.x, c.expectedVelocity, 1e-5f) << int(c.mode);
        Steps(1);  // a force acts for one step only
        EXPECT_NEAR(body->velocity.x, c.expectedVelocity, 1e-5f) << int(c.mode);
        // Each case starts at the origin, so the body is removed before the next one is made
        // there.
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(PhysicsTest, KinematicAndInactiveBodiesStayPut) {
    auto* kinematic = Make<Rigidbody>("Kinematic", {1, 2, 3});
    kinematic->isKinematic = true;
    kinematic->AddForce({0, 100, 0}, ForceMode::Impulse);
    auto* inactive = Make<Rigidbody>("Inactive", {0, 0, 0});
    inactive->gameObject()->SetActive(false);
    Steps(10);
    EXPECT_TRUE(Vector3::ApproxEquals(kinematic->transform()->position(), Vector3{1, 2, 3}, 0));
    EXPECT_TRUE(Vector3::ApproxEquals(inactive->transform()->position(), Vector3::zero, 0));
    // Forces added while kinematic do not wait for it to wake up.
    kinematic->isKinematic = false;
    // With gravity off, any velocity after the step could only come from the impulse added
    // earlier.
    kinematic->useGravity = false;
    Steps(1);
    EXPECT_TRUE(Vector3::ApproxEquals(kinematic->velocity, Vector3::zero, 0));
}

TEST_F(PhysicsTest, TorqueSpinsTheBody) {
    auto* body = Make<Rigidbody>("Spinner", {0, 0, 0});
    body->useGravity = false;
    body->angularDrag = 0;
    // PI radians per second for 60 steps of 1/60 ends at 180 degrees, as long as angular drag is
    // zero.
    body->AddTorque({0, Mathf::PI, 0}, ForceMode::VelocityChange);  // half a turn per second
    Steps(60);
    EXPECT_NEAR(Quaternion::Angle(body->transform()->rotation(), Quaternion::Euler(0, 180, 0)), 0,
                0.05f);
}

}  // namespace

#include "engine/core/FrameStages.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsTypes.h"

namespace {

TEST_F(PhysicsTest, TheFixedStepStageMovesBodiesByTheFixedDelta) {
    // The stage list is shared, so it is emptied first for the exact comparison of names, and
    // again at the end so that the stage does not stay behind for other tests.
    FrameStages::Clear();
    RegisterPhysicsTypes();
    RegisterPhysicsTypes();  // once is enough; twice changes nothing
    EXPECT_EQ(FrameStages::Names(FramePhase::FixedStep), std::vector<std::string>{"Physics"});
    auto* body = Make<Rigidbody>("Piece", {0, 0, 0});
    body->useGravity = false;
    body->velocity = {1, 0, 0};
    FrameStages::Run(FramePhase::FixedStep);
    EXPECT_NEAR(body->transform()->position().x, Time::fixedDeltaTime(), 1e-6f);
    FrameStages::Clear();
}

}  // namespace
