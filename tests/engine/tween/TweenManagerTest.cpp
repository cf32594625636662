/*
 * Tweens are built on test locals and registered with the manager that the fixture makes current,
 * then checked through the animated value, the returned handle and the callbacks they fire. Time
 * passes only when a test calls Frames or manager.Update, so results depend on exact frame counts:
 * 15 frames are 0.25 s. Getters, setters and callbacks mostly capture locals by reference, so a
 * tween must not be stepped once those locals are gone. The closing section sends vector, color,
 * double and quaternion values through the same path, then a single color channel of a struct.
 */
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine::test {
namespace {

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, LinearTweenReachesItsEndOnTimeAndIsKilled) {
    float v = 0;
    int completes = 0;
    Tween t = FloatTo(v, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    // Half of the 30 frames that make up 0.5 s, so a linear tween stands at 5. The five extra
    // frames at the end check that completion does not fire twice.
    Frames(15);
    EXPECT_NEAR(v, 5.0f, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(15);
    EXPECT_FLOAT_EQ(v, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

// OutQuad is 1 - (1 - t)^2. Halfway through, that gives 1 - 0.25 = 0.75, where a linear tween
// would give 0.5.
TEST_F(TweenManagerTest, DefaultEaseIsOutQuad) {
    float v = 0;
    FloatTo(v, 1, 0.5f);
    Frames(15);
    EXPECT_NEAR(v, 0.75f, 1e-3f);
}

TEST_F(TweenManagerTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    float v = 0;
    FloatTo(v, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    // 14 frames are 0.233 s, just short of the delay. Had the start been read at creation, the
    // later check would see 5, halfway from 0 to 10, and not 7, halfway from 4 to 10.
    Frames(14);
    EXPECT_EQ(v, 0.0f);
    v = 4;       // changed during the delay: the tween starts from here
    Frames(16);  // 0.25 s of delay + 0.25 s of play
    EXPECT_NEAR(v, 7.0f, 0.05f);
    Frames(15);
    EXPECT_FLOAT_EQ(v, 10.0f);
}

TEST_F(TweenManagerTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float atHalf, atEnd;  // value after 1 loop, after all loops
    } cases[] = {
        {LoopType::Restart, 2, 0.0f, 1.0f},  // at the boundary the second loop starts over
        {LoopType::Yoyo, 2, 1.0f, 0.0f},
        {LoopType::Incremental, 3, 1.0f, 3.0f},
    };
    // One loop lasts 15 frames, so the first check falls right on a loop boundary. The step
    // callback must fire for the last loop as well, which makes its count equal to the number of
    // loops, while completion fires once for the whole tween.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = 0;
        int steps = 0, completes = 0;
        FloatTo(v, 1, 0.25f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Frames(15);
        EXPECT_NEAR(v, c.atHalf, 1e-3f);
        Frames(15 * (c.loops - 1));
        EXPECT_NEAR(v, c.atEnd, 1e-3f);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenManagerTest, YoyoRunsBackThroughTheSameCurve) {
    float v = 0;
    FloatTo(v, 1, 0.4f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // 6 frames are 0.1 s of 0.4 s, and 0.25 squared is 0.0625. In the backward loop the position
    // runs down from 1 before it is eased, so 0.75 gives 0.5625. Easing the elapsed time and then
    // inverting it would give 1 - 0.0625 = 0.9375.
    Frames(6);
    EXPECT_NEAR(v, 0.0625f, 1e-3f);
    Frames(24);  // a quarter into the backward loop: the curve at 0.75
    EXPECT_NEAR(v, 0.5625f, 1e-3f);
}

TEST_F(TweenManagerTest, EndlessLoopsNeverComplete) {
    float v = 0;
    int completes = 0;
    Tween t = FloatTo(v, 1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // Ten seconds, or about 100 loops of 0.1 s.
    Frames(600);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completes, 0);
    t.Complete();  // has no end to go to
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenManagerTest, KillWithoutCompletingLeavesTheValueWhereItWas) {
    float v = 0;
    int completes = 0, kills = 0;
    Tween t = FloatTo(v, 10, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frames(20);
    float held = v;
    t.Kill();
    Frames(60);
    EXPECT_EQ(v, held);
    EXPECT_GT(held, 0.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    t.Kill();  // a dead handle is harmless
    t.Restart();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, KillWithCompletingSetsTheEndValue) {
    float v = 0;
    std::vector<std::string> calls;
    Tween t = FloatTo(v, 10, 1.0f)
                  .SetLoops(3, LoopType::Yoyo)
                  .OnComplete([&] { calls.push_back("complete"); })
                  .OnKill([&] { calls.push_back("kill"); });
    Frames(5);
    // Completing skips over the loops still to run and lands where the last one would end.
    // Completion is reported before the kill.
    t.Kill(true);
    EXPECT_FLOAT_EQ(v, 10.0f);  // odd number of yoyo loops ends at the end value
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

// The tween is still in its delay and no frame has run, yet completing must still write the end
// value. Tw::Kill returns how many tweens it killed.
TEST_F(TweenManagerTest, KillWithCompletingATweenNotStartedYet) {
    float v = 3;
    FloatTo(v, 10, 1.0f).SetDelay(5).SetTarget(&v);
    EXPECT_EQ(Tw::Kill(TweenTarget::Of(&v), true), 1);
    EXPECT_FLOAT_EQ(v, 10.0f);
}

TEST_F(TweenManagerTest, KillByTargetKillsOnlyThatTargetsTweens) {
    float a = 0, b = 0;
    FloatTo(a, 1, 1).SetTarget(&a);
    FloatTo(a, 1, 1).SetTarget(&a);
    Tween other = FloatTo(b, 1, 1).SetTarget(&b);
    Frames(10);
    float heldA = a;
    EXPECT_EQ(Tw::DOKill(&a), 2);
    EXPECT_FALSE(Tw::IsTweening(TweenTarget::Of(&a)));
    Frames(10);
    EXPECT_EQ(a, heldA);
    EXPECT_TRUE(other.IsPlaying());
    // Both tweens share the same ease and duration, so b after 20 frames must be ahead of a, which
    // was frozen after 10.
    EXPECT_GT(b, heldA);
}

TEST_F(TweenManagerTest, PauseAndResume) {
    float v = 0;
    Tween t = FloatTo(v, 1, 0.5f).SetEase(Ease::Linear);
    Frames(10);
    t.Pause();
    float held = v;
    EXPECT_FALSE(t.IsPlaying());
    Frames(30);
    EXPECT_EQ(v, held);
    t.Play();
    // 10 frames before the pause and 19 after make 29 of the 30 needed. The 30 paused frames must
    // not count, or the tween would already be at its end here.
    Frames(19);
    EXPECT_LT(v, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(TweenManagerTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    float scaled = 0, unscaled = 0;
    FloatTo(scaled, 1, 0.5f);
    FloatTo(unscaled, 1, 0.5f).SetUpdate(true);
    // Frames scales only the first time step given to Update, so the manager gets 0 as scaled time
    // and a full frame as unscaled time. SetUpdate(true) makes a tween follow the second one.
    Frames(30, 0.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    Frames(30, 1.0f);
    EXPECT_FLOAT_EQ(scaled, 1.0f);
}

TEST_F(TweenManagerTest, IntTweensRoundToNearest) {
    int v = 0;
    std::vector<int> seen;
    Tw::To<int>([&] { return v; }, [&](int x) { v = x; }, 10, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(v); });
    // The steps are exact in binary, so the first lands on precisely 2.5 and really tests the tie.
    // The times add up to 0.25, 0.3125, 0.375 and 1 s.
    struct Step {
        float dt;
        int expected;
    } steps[] = {
        {0.25f, 2}, {0.0625f, 3}, {0.0625f, 4}, {0.625f, 10}};  // 2.5 (to even), 3.125, 3.75
    for (const Step& s : steps) {
        manager.Update(s.dt, s.dt);
        EXPECT_EQ(v, s.expected);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 10}));
}

// Both tweens write the same float in each frame, so the one written last decides what is seen.
// That has to be the one created later.
TEST_F(TweenManagerTest, TheNewerOfTwoTweensOnOneValueWins) {
    float v = 0;
    FloatTo(v, 100, 1.0f);
    FloatTo(v, -100, 1.0f);
    Frames(30);
    EXPECT_LT(v, 0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(v, -100.0f);
}

TEST_F(TweenManagerTest, AutoKillOffKeepsACompletedTweenForRestart) {
    float v = 0;
    int completes = 0;
    Tween t = FloatTo(v, 1, 0.25f).SetAutoKill(false).OnComplete([&] { ++completes; });
    // 20 frames outlast the 15 that the tween needs. With auto-kill off it stays active but is no
    // longer playing, and it remains so until the explicit Kill below.
    Frames(20);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    v = 7;  // restart replays from the recorded start, not from the current value
    t.Restart();
    // Restart writes the start value at once, before any frame is run.
    EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(20);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(completes, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, RestartRepeatsTheDelayUnlessTold) {
    float v = 0;
    Tween t = FloatTo(v, 1, 0.25f).SetAutoKill(false).SetDelay(0.5f);
    // Delay and play take 45 frames, so the tween is done by now. The 20 frames after the restart
    // are 0.33 s, still inside the repeated 0.5 s delay. Restart(false) skips the delay, so a
    // single frame is enough to move the value.
    Frames(60);
    t.Restart();
    Frames(20);
    EXPECT_EQ(v, 0.0f);
    t.Restart(false);
    Frames(1);
    EXPECT_GT(v, 0.0f);
}

// The given end becomes the start and the current value becomes the end. The jump to 0 happens in
// From itself, without a frame.
TEST_F(TweenManagerTest, FromJumpsToTheGivenValueAndTweensBack) {
    float v = 5;
    FloatTo(v, 0, 0.5f).From();
    EXPECT_EQ(v, 0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(v, 5.0f);
}

TEST_F(TweenManagerTest, RelativeEndIsAnOffsetFromTheStart) {
    float v = 2;
    FloatTo(v, 3, 0.5f).SetRelative();
    Frames(30);
    EXPECT_FLOAT_EQ(v, 5.0f);
}

TEST_F(TweenManagerTest, SpeedBasedDurationComesFromTheDistance) {
    float v = 0;
    // Here 5 is a speed in units per second, not a duration: a distance of 10 takes 2 s.
    Tween t = FloatTo(v, 10, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
    Frames(60);
    EXPECT_NEAR(v, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(v, 10.0f);
}

TEST_F(TweenManagerTest, CompleteJumpsToTheEndAndKills) {
    float v = 0;
    int completes = 0;
    Tween t = FloatTo(v, 4, 1.0f).OnComplete([&] { ++completes; });
    t.Complete();
    EXPECT_FLOAT_EQ(v, 4.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, CallbackOrderOverOneTween) {
    float v = 0;
    std::vector<std::string> calls;
    FloatTo(v, 1, 2 * kFrame)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // The tween lasts two frames, hence two updates. The third frame must add no calls.
    Frames(3);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenManagerTest, TweensMadeInACallbackStartNextFrame) {
    float a = 0, b = 0;
    FloatTo(a, 1, kFrame).SetEase(Ease::Linear).OnComplete([&] {
        FloatTo(b, 1, 2 * kFrame).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    // In the first frame b must not be stepped, even though it was created while the manager was
    // updating. One of its two frames has now run, so it stands at 0.5.
    Frames(1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(TweenManagerTest, ATweenCanKillItselfOrAnotherFromItsCallbacks) {
    float a = 0, b = 0;
    Tween tb = FloatTo(b, 1, 1.0f);
    // Declared ahead of its assignment because the callback captures the handle by reference and
    // uses it once frames run.
    Tween ta;
    ta = FloatTo(a, 1, 1.0f).OnUpdate([&] {
        ta.Kill();
        tb.Kill();
    });
    Frames(3);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    // The value is written before OnUpdate is called, so even a tween that kills itself in its
    // first update has moved.
    EXPECT_GT(a, 0.0f);
}

TEST_F(TweenManagerTest, AThrowingCallbackIsLoggedAndOthersGoOn) {
    float a = 0, b = 0;
    FloatTo(a, 1, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); });
    FloatTo(b, 1, 0.1f);
    // The callback throws on each update, yet its own tween must reach the end too, not just its
    // neighbour.
    Frames(10);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST_F(TweenManagerTest, DestroyedTargetKillsTheTweenSilently) {
    auto obj = std::make_unique<Object>("target");
    float v = 0;
    int calls = 0;
    Tween t = FloatTo(v, 1, 1.0f).SetTarget(obj.get()).OnComplete([&] { ++calls; }).OnKill([&] {
        ++calls;
    });
    Frames(10);
    float held = v;
    // The destroyed object is only the tween's target. The animated float is still alive, so an
    // unchanged value shows that the tween stopped. Neither callback runs, unlike with an explicit
    // Kill.
    obj.reset();
    Frames(10);
    EXPECT_EQ(v, held);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(TweenManagerTest, CapacityGrowsWithAWarning) {
    manager.SetCapacity(2, 1);
    float v[3] = {};
    // The third tween exceeds the capacity of 2, which then doubles to 4. All three must still run
    // to their ends.
    for (float& x : v) FloatTo(x, 1, 0.1f);
    EXPECT_TRUE(log.Contains("capacity", LogLevel::Warning));
    EXPECT_EQ(manager.TweenerCapacity(), 4);
    Frames(10);
    for (float x : v) EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(manager.TweenerCount(), 0);
}

TEST_F(TweenManagerTest, NoCurrentManagerGivesAnEmptyHandle) {
    TweenManager::SetCurrent(nullptr);
    float v = 0;
    // The setters are chained on the empty handle, so they must tolerate it as Kill does.
    Tween t = FloatTo(v, 1, 1).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    EXPECT_TRUE(log.Contains("No tween manager", LogLevel::Error));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

class ValueTypesTest : public TweenFixture {
protected:
    template <class T>
    T RunTo(T start, T end) {
        T v = start;
        Tw::To<T>([&] { return v; }, [&](const T& x) { v = x; }, end, 0.25f);
        // 15 frames cover the whole 0.25 s, so the tween is finished and killed before v goes out
        // of scope. With a longer duration, later frames would write through a dangling reference.
        Frames(15);
        return v;
    }
};

TEST_F(ValueTypesTest, EveryValueTypeReachesItsEnd) {
    EXPECT_EQ(RunTo(Vector2{0, 0}, Vector2{1, -2}), (Vector2{1, -2}));
    EXPECT_EQ(RunTo(Vector3{0, 0, 0}, Vector3{1, 2, 3}), (Vector3{1, 2, 3}));
    EXPECT_EQ(RunTo(Vector4{0, 0, 0, 0}, Vector4{1, 2, 3, 4}), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(RunTo(Color::white, Color::clear), Color::clear);
    EXPECT_EQ(RunTo(0.0, 2.5), 2.5);
    Quaternion q = RunTo(Quaternion::identity, Quaternion::Euler(0, 170, 0));
    EXPECT_TRUE(Quaternion::ApproxEquals(q, Quaternion::Euler(0, 170, 0), 0.01f));
}

// From 10 to 350 degrees the short way is 20 degrees back through 0, so halfway is the identity.
// The long way would be at 180.
TEST_F(ValueTypesTest, QuaternionTweenTakesTheShortWay) {
    Quaternion v = Quaternion::Euler(0, 10, 0);
    Tw::To<Quaternion>([&] { return v; }, [&](const Quaternion& x) { v = x; },
                       Quaternion::Euler(0, 350, 0), 1.0f)
        .SetEase(Ease::Linear);
    Frames(30);
    EXPECT_TRUE(Quaternion::ApproxEquals(v, Quaternion::identity, 0.01f));
}

struct Swatch {
    Color color = Color::red;
};

TEST_F(ValueTypesTest, AlphaPropertyFadesOnlyTheAlpha) {
    Swatch s;
    Tw::AlphaProperty<Swatch>(
        &s, [](Swatch& x) { return x.color; }, [](Swatch& x, const Color& c) { x.color = c; }, 0.0f,
        0.5f);
    Frames(10);
    s.color.g = 1;  // changed by someone else mid-fade
    // The green set by hand survives because the tween writes its alpha into the color as it
    // currently is, not into a copy taken at the start.
    Frames(20);
    EXPECT_EQ(s.color, (Color{1, 1, 0, 0}));
    EXPECT_EQ(Tw::DOKill(&s), 0);  // killed at completion already
}

}  // namespace
}  // namespace engine::test
