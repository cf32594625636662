/*
 * Checks the math types against small cases that can be worked out by hand, mostly one call per
 * line. They pin down conventions other code relies on: how halves round, what degenerate input
 * returns, which way angles turn, and what a conversion between types drops or fills in. Matrices,
 * curves and colors have closer tests of their own.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using namespace engine;

TEST(Mathf, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 4), 0);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends would divide by zero; the result is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    // Unlike fmod, which would give -1, the result stays in 0 to 3.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // A full swing is 4 long, so 3.5 is on the way back: 4 - 3.5 = 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
    // The shorter way round, with its sign: from 350 to 10 is +20, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Goes half of the 20 degrees on from 350; the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    // The step of 0.25 is longer than the way left, so it stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 2.0f, 0.5f), 1.0f);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-1.6f), -2);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // Zero counts as positive; callers never get 0 back for it.
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Vector, BasicsAndConversions) {
    Vector3 v{3, 4, 0};
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_EQ(v.normalized(), (Vector3{0.6f, 0.8f, 0}));
    // A vector without length stays zero instead of turning into NaN.
    EXPECT_EQ(Vector3{}.normalized(), Vector3::zero);
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f);
    // Positive about the up axis, in line with a yaw of +90 turning forward to right.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3{1, 2, 3}, Vector3::up), (Vector3{1, 0, 3}));
    EXPECT_EQ(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::up), (Vector3{1, 1, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{10, 0, 0}, 2), (Vector3{2, 0, 0}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3{10, 0, 0}, 3), (Vector3{3, 0, 0}));

    Vector2 v2 = v;  // drops z
    EXPECT_EQ(v2, (Vector2{3, 4}));
    Vector3 back = Vector2{1, 2};
    EXPECT_EQ(back, (Vector3{1, 2, 0}));
    Vector4 v4 = Vector3{1, 2, 3};
    // The new w is 0, so a matrix would not translate the result; a point needs its w set to 1.
    EXPECT_FLOAT_EQ(v4.w, 0.0f);
    // The w of 9 is dropped, not divided by.
    EXPECT_EQ(static_cast<Vector3>(Vector4{1, 2, 3, 9}), (Vector3{1, 2, 3}));
    EXPECT_EQ((Vector2Int{2, 3} + Vector2Int::one), (Vector2Int{3, 4}));
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2{1.4f, -2.6f}), (Vector2Int{1, -3}));
}

TEST(Quaternion, AxesAndMatrices) {
    // Left-handed: yaw +90 turns forward to right, pitch +90 turns forward down.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    Quaternion q = Quaternion::Euler(30, 40, 50);
    Vector3 p{1, 2, 3};
    Matrix4x4 trs = Matrix4x4::TRS(Vector3{5, 6, 7}, q, Vector3::one);
    // With a scale of one, the matrix must equal rotating first and then translating.
    EXPECT_TRUE(Vector3::ApproxEquals(trs.MultiplyPoint3x4(p), q * p + Vector3{5, 6, 7}, 1e-5f));
    EXPECT_TRUE(Matrix4x4::ApproxEquals(trs * trs.inverse(), Matrix4x4::identity, 1e-5f));
}

TEST(Shapes, PlaneBoundsRectColor) {
    Plane plane(Vector3::up, Vector3{0, 2, 0});
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3{0, 5, 0}), 3.0f);
    float enter = 0;
    // The ray's direction has length 2, yet enter is 3 and not 1.5: it is a distance in world
    // units, because the direction is normalized.
    EXPECT_TRUE(plane.Raycast(Ray(Vector3{0, 5, 0}, Vector3{0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 3.0f);
    // The second value is the half size: the box reaches from -1 to 1, so a ray from z = -5 enters
    // after 4.
    Bounds b{Vector3::zero, Vector3::one};
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3{0, 0, -5}, Vector3::forward), enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_TRUE(Rect::MinMaxRect(0, 0, 2, 2).Contains(Vector2{1, 1}));
    Color32 c = Color{1.0f, 0.5f, 0.0f, 1.0f};
    EXPECT_EQ(c.g, 128);
}
