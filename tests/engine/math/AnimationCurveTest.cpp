/*
 * Checks keyframe curves by evaluating them at chosen times and comparing with values worked out
 * by hand. The tests cover the value at and beyond the keys, the shape between them, editing of
 * the key list, and wrapping. Key order matters throughout: the curve keeps its keys sorted by
 * time, and indices returned by an edit refer to the sorted list.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"

using namespace engine;

namespace {

float Slope(const AnimationCurve& c, float t, float h = 1e-3f) {
    return (c.Evaluate(t + h) - c.Evaluate(t - h)) / (2 * h);
}

}  // namespace

TEST(AnimationCurve, HitsKeysAndClampsOutside) {
    struct Case {
        AnimationCurve curve;
        float t0, v0, t1, v1;
    };
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 1, 1), 0, 0, 1, 1},
        {AnimationCurve::Linear(-2, 5, 3, -5), -2, 5, 3, -5},
        {AnimationCurve::EaseInOut(0, 1, 2, 3), 0, 1, 2, 3},
        {AnimationCurve::Constant(0, 4, 7), 0, 7, 4, 7},
        {AnimationCurve({{0, 0, 0, 10}, {0.5f, 2, -3, 1}, {1, 1, 5, 0}}), 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.t0), c.v0);
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.t1), c.v1);
        // Without a wrap mode set, times far outside hold the value of the nearest end key.
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.t0 - 10), c.v0);
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.t1 + 10), c.v1);
        for (const Keyframe& k : c.curve.keys()) EXPECT_FLOAT_EQ(c.curve.Evaluate(k.time), k.value);
    }
}

TEST(AnimationCurve, HermiteFollowsTangents) {
    // A key is time, value, in tangent, out tangent. The curve leaves the first key with slope 2
    // and reaches the second with slope -1; at the middle this gives 0.5 + 0.25 * 3 = 1.25, above
    // both keys.
    AnimationCurve c({{0, 0, 0, 2}, {2, 1, -1, 0}});
    EXPECT_NEAR(Slope(c, 0.001f), 2.0f, 0.02f);
    EXPECT_NEAR(Slope(c, 1.999f), -1.0f, 0.02f);
    // Midpoint of the Hermite basis: (v0 + v1)/2 + dt/8 * (out0 - in1).
    EXPECT_NEAR(c.Evaluate(1.0f), 0.5f + 2.0f / 8.0f * (2.0f - -1.0f), 1e-5f);

    AnimationCurve lin = AnimationCurve::Linear(0, 0, 4, 2);
    EXPECT_FLOAT_EQ(lin.Evaluate(1.0f), 0.5f);
    EXPECT_NEAR(Slope(lin, 2.0f), 0.5f, 1e-3f);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(Slope(ease, 0.001f), 0.0f, 0.02f);
    EXPECT_NEAR(Slope(ease, 0.999f), 0.0f, 0.02f);
    // With flat tangents at both ends the curve is 3t² - 2t³, which gives about 0.156 here.
    EXPECT_LT(ease.Evaluate(0.25f), 0.25f);  // slow start

    // An infinite tangent steps: the left value holds up to the next key.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 3, INFINITY, 0}});
    // Put through the Hermite formula, the infinite tangents would give infinity minus infinity, a
    // NaN, so this case needs its own path.
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurve, KeyEditing) {
    AnimationCurve c;
    EXPECT_FLOAT_EQ(c.Evaluate(3.0f), 0.0f);  // empty
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(-5.0f), 10.0f);  // a single key holds everywhere
    // AddKey returns the place in the sorted list: time 0 goes in front of time 1 and gets index
    // 0.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(2, 5), 2);
    EXPECT_EQ(c.AddKey(1, 99), -1);  // time taken
    EXPECT_EQ(c.length(), 3);
    // Moving the key from time 0 to 3 sorts it again, so it ends at index 2 and the others shift
    // down. Indices held from before an edit may be stale.
    EXPECT_EQ(c.MoveKey(0, Keyframe{3, 1, 0, 0}), 2);
    EXPECT_FLOAT_EQ(c[0].time, 1.0f);
    EXPECT_FLOAT_EQ(c[2].time, 3.0f);
    EXPECT_EQ(c.MoveKey(7, Keyframe{}), -1);
    // Removes the key at time 2, leaving times 1 and 3.
    c.RemoveKey(1);
    c.RemoveKey(42);  // ignored
    EXPECT_EQ(c.length(), 2);

    AnimationCurve unsorted({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(unsorted[0].time, 0.0f);
}

TEST(AnimationCurve, WrapModes) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    c.postWrapMode = WrapMode::Loop;
    // The curve spans times 0 to 1, so 1.25 is a quarter into the second round: Loop starts over
    // at 0.25, PingPong runs back to 0.75. Times before the first key follow preWrapMode alone,
    // where -0.25 loops to 0.75.
    EXPECT_NEAR(c.Evaluate(1.25f), 0.25f, 1e-5f);
    c.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
    c.preWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(-0.25f), 0.75f, 1e-5f);
}
