/*
 * Checks Quaternion results against values known by hand or rebuilt by a second route. One
 * parameterised suite sends Euler triples through Euler(), eulerAngles() and Euler() again and
 * compares the two rotations, then the plain tests cover composition order, look rotations,
 * interpolation and the angle and axis helpers. Most comparisons use Quaternion::Angle or rotated
 * vectors instead of raw components, because q and -q are the same rotation. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "MathPrinters.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {

struct EulerCase {
    Vector3 in;
    // True for pitches within -90..90, except that at exactly 90 or -90 the roll must also be 0.
    // Other triples name a rotation that eulerAngles() reports with different numbers.
    bool canonical;  // eulerAngles() must give `in` back modulo 360
};

// Angles in [0, 360) of the input, for comparing canonical round-trips.
Vector3 Wrap360(Vector3 e) {
    // Repeat wraps negatives upwards and drops whole turns: -30 becomes 330 and 370 becomes 10.
    return {Mathf::Repeat(e.x, 360.0f), Mathf::Repeat(e.y, 360.0f), Mathf::Repeat(e.z, 360.0f)};
}

float AngleDiff(float a, float b) {
    // DeltaAngle goes the short way round, so 359.999 and 0 differ by 0.001 and not by nearly a
    // full turn.
    return Mathf::Abs(Mathf::DeltaAngle(a, b));
}

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

}  // namespace

TEST_P(EulerRoundTrip, SameRotationAndRange) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f);
        // The upper bound is strict: a tiny negative angle plus 360 can round to exactly 360.0f
        // and has to be reported as 0 instead.
        EXPECT_LT(e[i], 360.0f);
    }
    // Rebuilding the rotation lets every case be checked, canonical or not. For example (120, 30,
    // 60) and (60, 210, 240) are different triples for one rotation.
    Quaternion back = Quaternion::Euler(e);
    EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << "euler " << e.x << " " << e.y << " " << e.z;
    // The rotation, not just the numbers: every axis lands in the same place.
    for (Vector3 v : {Vector3::right, Vector3::up, Vector3::forward})
        EXPECT_TRUE(Vector3::ApproxEquals(q * v, back * v, 1e-3f));
    if (c.canonical) {
        Vector3 want = Wrap360(c.in);
        EXPECT_LT(AngleDiff(e.x, want.x), 0.01f);
        EXPECT_LT(AngleDiff(e.y, want.y), 0.01f);
        EXPECT_LT(AngleDiff(e.z, want.z), 0.01f);
    }
}

// At pitch 90 yaw and roll turn about the same line, so only yaw minus roll matters: (90, 30, 40)
// is the same rotation as (90, -10, 0). At pitch -90 it is their sum, so (-90, 0, 45) equals (-90,
// 45, 0).
INSTANTIATE_TEST_SUITE_P(
    Table, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, true}, EulerCase{{30, 45, 60}, true},
                      EulerCase{{-30, -45, -60}, true}, EulerCase{{10, 370, -20}, true},
                      EulerCase{{0, 180, 0}, true}, EulerCase{{0, 0, 270}, true},
                      EulerCase{{45, 180, 90}, true}, EulerCase{{-80, 200, 10}, true},
                      EulerCase{{89, 10, 20}, true}, EulerCase{{-89.5f, 30, 40}, true},
                      EulerCase{{90, 30, 0}, true}, EulerCase{{-90, 120, 0}, true},
                      // gimbal lock: roll folds into yaw, rotation is kept
                      EulerCase{{90, 30, 40}, false}, EulerCase{{-90, 0, 45}, false},
                      // pitch past 90 comes back as another triple
                      EulerCase{{120, 30, 60}, false}, EulerCase{{180, 0, 0}, false},
                      EulerCase{{-135, -45, 725}, false}));

TEST(Quaternion, EulerAppliesZThenXThenY) {
    for (Vector3 e : {Vector3{30, 45, 60}, Vector3{-70, 10, 200}, Vector3{90, -90, 90}}) {
        // A product acts on a vector from the right, so roll comes first, then pitch, then yaw.
        // The last triple has pitch 90, which shows the order also holds in gimbal lock.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) *
                              Quaternion::AngleAxis(e.x, Vector3::right) *
                              Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), composed), 0.01f);
    }
    // Left-handed axes: yaw turns forward to the right, pitch turns it down,
    // roll turns right to up.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
}

TEST(Quaternion, LookRotationTable) {
    const Vector3 dirs[] = {Vector3::forward, Vector3::right, Vector3::back,
                            Vector3{1, 1, 1}, {-1, 0.2f, -3}, {0.3f, -0.9f, 0.1f}};
    for (Vector3 d : dirs) {
        Quaternion q = Quaternion::LookRotation(d);
        // The directions need not be unit length, so the rotated forward is compared with the
        // normalised input.
        EXPECT_TRUE(Vector3::ApproxEquals(q * Vector3::forward, d.normalized(), 1e-5f)) << d.x;
        // No roll: the local right stays horizontal and local up points upwards.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, 1e-5f);
        // A half-turn roll would also keep the right axis horizontal; only the sign of this dot
        // product rules it out.
        EXPECT_GT(Vector3::Dot(q * Vector3::up, Vector3::up), 0.0f);
    }
    // Facing back has to be a half turn about up, which swaps right and left. A half turn about
    // right would also reach back, but leave right in place and the view upside down.
    EXPECT_TRUE(Vector3::ApproxEquals(Quaternion::LookRotation(Vector3::back) * Vector3::right,
                                      Vector3::left, 1e-5f));
    // Custom up: looking forward with right as up is a -90 roll.
    Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    EXPECT_TRUE(Vector3::ApproxEquals(rolled * Vector3::up, Vector3::right, 1e-5f));
    // Degenerate inputs stay usable.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Looking along the up axis leaves the roll undefined, so only the direction and the unit
    // length are checked.
    for (Vector3 d : {Vector3::up, Vector3::down}) {
        Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Vector3::ApproxEquals(q * Vector3::forward, d, 1e-5f));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(Quaternion, SlerpAndLerp) {
    Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 0.01f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)),
              0.01f);
    // Slerp clamps t to 0..1, so 2 stops at b and -1 stays at a. SlerpUnclamped below carries on
    // at the same rate: twice 90 degrees is 180.
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.01f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, -1.0f), a), 0.01f);
    EXPECT_LT(
        Quaternion::Angle(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)),
        0.01f);
    // -b is the same rotation: the interpolation still takes the short way.
    Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    // Without a sign flip the path from a to nb would be the 270 degree way round, with its
    // midpoint at yaw -135 instead of 45.
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, nb, 0.5f), Quaternion::Euler(0, 45, 0)),
              0.01f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, nb, 0.5f), Quaternion::Euler(0, 45, 0)), 0.01f);
    // Nearly equal rotations do not divide by a vanishing sine.
    Quaternion c = Quaternion::Euler(0, 0.001f, 0);
    // The cosine of half of 0.001 degrees rounds to 1 in float, so a sine derived from it would be
    // 0 and the weights 0/0.
    Quaternion mid = Quaternion::Slerp(a, c, 0.5f);
    EXPECT_FALSE(std::isnan(mid.w));
    EXPECT_LT(Quaternion::Angle(mid, a), 0.01f);
}

TEST(Quaternion, AngleRotateTowardsFromToInverse) {
    struct Case {
        Quaternion a, b;
        float angle;
    };
    Quaternion q = Quaternion::Euler(20, 30, 40);
    // Expected angles are the shortest ones: yaw 170 to -170 is 20 and not 340, and a negated
    // quaternion is 0 away.
    const Case cases[] = {
        {Quaternion::identity, Quaternion::Euler(0, 90, 0), 90},
        {Quaternion::Euler(0, 0, 30), Quaternion::Euler(0, 0, -30), 60},
        {Quaternion::Euler(0, 170, 0), Quaternion::Euler(0, -170, 0), 20},
        {q, Quaternion{-q.x, -q.y, -q.z, -q.w}, 0},
        {Quaternion::identity, Quaternion::Euler(180, 0, 0), 180},
    };
    for (const Case& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.angle, 0.05f);

    Quaternion target = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(Quaternion::identity, target, 30);
    EXPECT_NEAR(Quaternion::Angle(step, Quaternion::identity), 30.0f, 0.05f);
    // 30 done and 60 left add up to the full 90, so the step lies on the direct path and not
    // merely 30 degrees off somewhere.
    EXPECT_NEAR(Quaternion::Angle(step, target), 60.0f, 0.05f);
    // A step larger than the remaining 90 degrees must stop at the target and not overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, target, 200), target);

    // The last two pairs are opposite directions. Their cross product is zero, so an axis has to
    // be picked, and any perpendicular one passes because only the landing point is checked.
    const std::pair<Vector3, Vector3> pairs[] = {{Vector3::forward, Vector3::right},
                                                 {Vector3{1, 2, 3}, Vector3{-3, 0.5f, 1}},
                                                 {Vector3::up, Vector3::down},
                                                 {Vector3::right, Vector3::left * 4}};
    for (auto [from, to] : pairs) {
        Quaternion r = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(Vector3::ApproxEquals(r * from.normalized(), to.normalized(), 1e-5f));
    }
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
    EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));  // same rotation
    // Half a degree of roll must already count as different, which limits how loose operator== may
    // be.
    EXPECT_NE(q, Quaternion::Euler(20, 30, 40.5f));
    Vector3 v{1, -2, 5};
    EXPECT_TRUE(Vector3::ApproxEquals(Quaternion::Inverse(q) * (q * v), v, 1e-5f));

    float angle = 0;
    Vector3 axis;
    // The axis goes in with length 2 and has to come back as a unit vector.
    Quaternion::AngleAxis(75, Vector3{0, 2, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3::up);
}
