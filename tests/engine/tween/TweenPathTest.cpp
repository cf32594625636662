/*
 * The first tests evaluate TweenPath directly over 0 to 1, with no manager involved. The others
 * run path, Euler, punch and shake tweens on a Vector3 member through the fixture's manager, and
 * compare the value during the run or at its end with figures worked out by hand.
 */
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TweenPath.h"

namespace engine::test {
namespace {

TEST(TweenPathTest, EndsAreExactAndEveryPointIsVisited) {
    std::vector<Vector3> pts = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 2}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        TweenPath path(pts, type, 10);
        EXPECT_EQ(path.Evaluate(0), pts.front());
        EXPECT_EQ(path.Evaluate(1), pts.back());
        for (const Vector3& p : pts) {
            // The shortest distance from this waypoint to 1001 samples. The straight path is about
            // 6.9 long, so its samples lie about 0.007 apart, well within the 0.02 allowed.
            float best = 1e9f;
            for (int i = 0; i <= 1000; ++i)
                best = std::fmin(best, Vector3::Distance(path.Evaluate(i / 1000.0f), p));
            EXPECT_LT(best, 0.02f);
        }
    }
}

TEST(TweenPathTest, WalksAtConstantSpeed) {
    TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    // The legs are 1 and 3 long, so a quarter of the length is the corner and half is one unit up
    // the second leg. With equal time per leg, 0.5 would give the corner.
    EXPECT_EQ(path.Evaluate(0.25f), (Vector3{1, 0, 0}));
    EXPECT_EQ(path.Evaluate(0.5f), (Vector3{1, 1, 0}));
}

TEST(TweenPathTest, RepeatedPointsAndSinglePointsAreHarmless) {
    TweenPath same({{1, 1, 1}, {1, 1, 1}}, PathType::CatmullRom, 10);
    EXPECT_EQ(same.Evaluate(0.5f), (Vector3{1, 1, 1}));
    TweenPath one({{2, 0, 0}}, PathType::CatmullRom, 10);
    EXPECT_EQ(one.Evaluate(0.5f), (Vector3{2, 0, 0}));
    TweenPath none;
    EXPECT_EQ(none.Evaluate(0.5f), Vector3{});
}

class ShapeTweenTest : public TweenFixture {
protected:
    // The getter and setter capture the fixture, so a test places value before it creates the
    // tween.
    Tw::Vector3Getter Get() {
        return [this] { return value; };
    }
    Tw::Vector3Setter Set() {
        return [this](const Vector3& v) { value = v; };
    }
    Vector3 value;
};

TEST_F(ShapeTweenTest, PathTweenStartsWhereTheValueIsAndEndsOnTheLastWaypoint) {
    value = {3, 2.3f, 0};
    std::vector<Vector3> seen;
    Tw::Path(Get(), Set(), {{3, 2.3f, 0}, {0, 0, 0}}, 0.5f, PathType::CatmullRom, 10)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(value); });
    Frames(30);
    ASSERT_FALSE(seen.empty());
    // The first waypoint equals the start, which gives a leg of no length. One of 30 frames covers
    // about 0.13 of the 3.8 units.
    EXPECT_LT(Vector3::Distance(seen.front(), {3, 2.3f, 0}), 0.2f);
    EXPECT_EQ(value, (Vector3{0, 0, 0}));
}

TEST_F(ShapeTweenTest, SpeedBasedPathUsesThePathLength) {
    value = {0, 0, 0};
    Tween t =
        Tw::Path(Get(), Set(), {{2, 0, 0}, {2, 2, 0}}, 2.0f, PathType::Linear).SetSpeedBased();
    Frames(1);
    // The path from the current value is 2 + 2 = 4 long, which at speed 2 takes 2 s. The straight
    // distance of 2.83 would give 1.41 s.
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
}

// Fast takes the shortest turn, so 0 to 720 does not move at all. A relative turn of 270 is kept
// whole: 10 + 135 = 145.
TEST_F(ShapeTweenTest, EulerModes) {
    struct Case {
        Vector3 start, end;
        RotateMode mode;
        bool relative;
        Vector3 half;  // angles halfway, linear
    } cases[] = {
        {{0, 350, 0}, {0, 10, 0}, RotateMode::Fast, false, {0, 360, 0}},  // through 0, not back
        {{0, 10, 0}, {0, -90, 0}, RotateMode::Fast, false, {0, -40, 0}},
        {{0, 0, 0}, {0, 720, 0}, RotateMode::FastBeyond360, false, {0, 360, 0}},
        {{0, 0, 0}, {0, 720, 0}, RotateMode::Fast, false, {0, 0, 0}},
        {{0, 0, 10}, {0, 0, 270}, RotateMode::Fast, true, {0, 0, 145}},  // relative: as asked
    };
    for (const Case& c : cases) {
        value = c.start;
        Tw::Euler(Get(), Set(), c.end, 1.0f, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Frames(30);
        EXPECT_TRUE(Vector3::ApproxEquals(value, c.half, 0.05f))
            << value.x << " " << value.y << " " << value.z;
        // Runs the tween to its end so that it is killed and cannot write over the next case's
        // value.
        Frames(30);
    }
}

TEST_F(ShapeTweenTest, PunchSwingsAndComesBackToRest) {
    value = {1, 1, 1};
    float most = 0;
    Tw::Punch(Get(), Set(), {0, 2, 0}, 0.5f, 5, 1.0f).OnUpdate([&] {
        most = std::fmax(most, std::fabs(value.y - 1));
    });
    Frames(30);
    EXPECT_EQ(value, (Vector3{1, 1, 1}));
    EXPECT_GT(most, 0.5f);
    EXPECT_LE(most, 2.0f);
}

TEST_F(ShapeTweenTest, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    value = {0, 5, 0};
    bool within = true, moved = false;
    Tw::Shake(Get(), Set(), {1, 0.5f, 0}, 0.5f).OnUpdate([&] {
        // Each axis has its own limit, with a little room for float rounding. Strength 0 must
        // leave z exactly untouched. The second flag catches a shake that never moves.
        within &=
            std::fabs(value.x) <= 1.0001f && std::fabs(value.y - 5) <= 0.5001f && value.z == 0;
        moved |= value != Vector3{0, 5, 0};
    });
    Frames(30);
    EXPECT_TRUE(within);
    EXPECT_TRUE(moved);
    EXPECT_EQ(value, (Vector3{0, 5, 0}));
}

}  // namespace
}  // namespace engine::test
