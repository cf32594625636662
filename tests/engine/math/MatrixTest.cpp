/*
 * Checks 4x4 matrices against a second way of getting the same answer: the product of their parts,
 * the quaternion math, or projected points worked out by hand. A shared table of poses runs
 * through the inverse and transform tests. Points are column vectors, so the rightmost factor acts
 * first, and projection looks down +z with depth mapped to -1 to 1.
 */
#include <gtest/gtest.h>

#include "MathPrinters.h"
#include "engine/math/Matrix4x4.h"

using namespace engine;

namespace {

struct Pose {
    Vector3 pos;
    Vector3 euler;
    Vector3 scale;
};

// Angles are in degrees. The mirrored pose also has a pitch of 90, where yaw and roll turn about
// the same axis. The last one is scaled so small that its determinant is only 0.000006, yet
// inverse() must not take it for singular.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{5, -6, 7}, {30, 40, 50}, {1, 1, 1}},
    {{-1, 2, 0.5f}, {-80, 200, 10}, {2, 0.5f, 3}},
    {{100, 0, -50}, {90, 0, 45}, {-1, 1, 1}},  // mirrored
    {{0.1f, 0.2f, 0.3f}, {10, -10, 170}, {0.01f, 0.02f, 0.03f}},
};

}  // namespace

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    for (const Pose& p : kPoses) {
        Matrix4x4 m = Matrix4x4::TRS(p.pos, Quaternion::Euler(p.euler), p.scale);
        // Checked from both sides, with a wider tolerance than the product of parts since rounding
        // of the inverse adds up.
        EXPECT_TRUE(Matrix4x4::ApproxEquals(m * m.inverse(), Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(Matrix4x4::ApproxEquals(m.inverse() * m, Matrix4x4::identity, 1e-4f));
        // Rotation and translation do not change the volume, so the determinant is the product of
        // the scales; it is -1 for the mirrored pose.
        EXPECT_NEAR(m.determinant(), p.scale.x * p.scale.y * p.scale.z, 1e-4f);
        // TRS is the product of its parts, in that order.
        Matrix4x4 parts = Matrix4x4::Translate(p.pos) *
                          Matrix4x4::Rotate(Quaternion::Euler(p.euler)) * Matrix4x4::Scale(p.scale);
        EXPECT_TRUE(Matrix4x4::ApproxEquals(m, parts, 1e-5f));
    }
}

TEST(Matrix4x4, PointsMatchQuaternionRotation) {
    const Vector3 points[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, -2, 3}, {-4, 0.5f, 2}};
    for (const Pose& p : kPoses) {
        Quaternion q = Quaternion::Euler(p.euler);
        Matrix4x4 m = Matrix4x4::TRS(p.pos, q, p.scale);
        for (Vector3 v : points) {
            // The order is fixed: scale, rotate, then move. With uneven scales, rotating first
            // would give another point.
            Vector3 want = p.pos + q * Vector3::Scale(p.scale, v);
            EXPECT_TRUE(Vector3::ApproxEquals(m.MultiplyPoint3x4(v), want, 1e-4f));
            // MultiplyPoint also divides by w, which is 1 for these matrices, so it must agree
            // with MultiplyPoint3x4.
            EXPECT_TRUE(Vector3::ApproxEquals(m.MultiplyPoint(v), want, 1e-4f));
            // Directions turn and scale but ignore the position.
            EXPECT_TRUE(
                Vector3::ApproxEquals(m.MultiplyVector(v), q * Vector3::Scale(p.scale, v), 1e-4f));
            EXPECT_TRUE(Vector3::ApproxEquals(m.inverse().MultiplyPoint3x4(want), v, 1e-3f));
        }
    }
}

TEST(Matrix4x4, DecomposeAndAccessors) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Matrix4x4 m = Matrix4x4::TRS(Vector3{1, 2, 3}, q, Vector3{2, 3, 4});
    // Compared as an angle because q and -q are the same rotation with opposite components.
    EXPECT_LT(Quaternion::Angle(m.rotation(), q), 0.01f);
    EXPECT_TRUE(Vector3::ApproxEquals(m.lossyScale(), Vector3{2, 3, 4}, 1e-5f));
    EXPECT_EQ(m.GetPosition(), (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(m.m03(), 1.0f);  // row 0, column 3: translation x
    // Column 3 starts at 3 * 4 = 12, where the translation lies. The call operator below takes row
    // before column, so (1, 3) is the translation's y.
    EXPECT_FLOAT_EQ(m.m[12], 1.0f);  // column-major storage
    EXPECT_FLOAT_EQ(m(1, 3), 2.0f);
    EXPECT_TRUE(Matrix4x4::ApproxEquals(m.transpose().transpose(), m, 0));
    EXPECT_FLOAT_EQ(m.transpose().m30(), 1.0f);
    // Singular: the zero matrix rather than garbage.
    EXPECT_EQ(Matrix4x4::Scale(Vector3{1, 0, 1}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, PerspectiveProjectsKnownPoints) {
    // 90 degrees vertical, twice as wide as high, depth 1..11.
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 11);
    struct Case {
        Vector3 view, ndc;
    };
    // With 90 degrees the half height equals the depth and the half width is twice that. Depth
    // gives 1.2 - 2.2 / z: -1 at z = 1, 0.1 at z = 2 and 1 at z = 11, so it is not linear. For
    // (11, 0, 11), x is 11 / (2 * 11) = 0.5.
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, -1}},  // centre of the near plane
        {{0, 0, 11}, {0, 0, 1}},  // centre of the far plane
        {{2, 1, 1}, {1, 1, -1}},  // top right near corner
        {{-4, -2, 2}, {-1, -1, 0.1f}}, {{11, 0, 11}, {0.5f, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Vector3::ApproxEquals(p.MultiplyPoint(c.view), c.ndc, 1e-5f)) << c.view.x;
    // Points behind the eye get a negative w.
    EXPECT_LT((p * Vector4{0, 0, -1, 1}).w, 0.0f);
}

TEST(Matrix4x4, OrthoProjectsKnownPoints) {
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 10.5f);
    EXPECT_TRUE(
        Vector3::ApproxEquals(o.MultiplyPoint(Vector3{2, 1, 0.5f}), Vector3{1, 1, -1}, 1e-6f));
    EXPECT_TRUE(
        Vector3::ApproxEquals(o.MultiplyPoint(Vector3{-2, -1, 10.5f}), Vector3{-1, -1, 1}, 1e-6f));
    // Depth is linear here, unlike with perspective: 5.5, halfway between 0.5 and 10.5, lands on
    // 0.
    EXPECT_TRUE(Vector3::ApproxEquals(o.MultiplyPoint(Vector3{0, 0, 5.5f}), Vector3::zero, 1e-6f));
    // An off-centre box needs the translation part: x = 25 of 0 to 100 gives 2 * 0.25 - 1 = -0.5,
    // and y = 37.5 of 50 gives 0.5.
    Matrix4x4 shifted = Matrix4x4::Ortho(0, 100, 0, 50, -1, 1);
    EXPECT_TRUE(Vector3::ApproxEquals(shifted.MultiplyPoint(Vector3{25, 37.5f, 0}),
                                      Vector3{-0.5f, 0.5f, 0}, 1e-6f));
}

TEST(Matrix4x4, LookAtPlacesTargetDownPlusZ) {
    Vector3 from{1, 2, -5}, to{4, 0, 3};
    // LookAt returns the camera's placement in the world, so its inverse is what takes world
    // points into view space.
    Matrix4x4 camToWorld = Matrix4x4::LookAt(from, to, Vector3::up);
    Matrix4x4 view = camToWorld.inverse();
    float dist = Vector3::Distance(from, to);
    EXPECT_TRUE(Vector3::ApproxEquals(view.MultiplyPoint3x4(to), Vector3{0, 0, dist}, 1e-4f));
    EXPECT_TRUE(Vector3::ApproxEquals(view.MultiplyPoint3x4(from), Vector3::zero, 1e-5f));
    // A point above the eye is up in view space.
    EXPECT_GT(view.MultiplyPoint3x4(from + Vector3::up).y, 0.9f);
}
