/*
 * Drives sequences frame by frame at 60 frames per second and checks what their child tweens have
 * written into plain floats. The fixture counts frames and collects named events, so tests can
 * assert both the order and the exact frame of a callback. Timings are picked to fall on whole
 * frames: 0.25 s is 15 frames and 0.5 s is 30. The tests cover building a timeline, looping,
 * pausing, killing, nesting and replaying it.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine::test {
namespace {

class SequenceTest : public TweenFixture {
protected:
    // Logs completion as "name@frame". The frame is read when the callback fires, not when the
    // tween is built. The name is kept as a bare pointer, so pass a string literal.
    Tween Linear(float& value, float end, float duration, const char* name) {
        return FloatTo(value, end, duration).SetEase(Ease::Linear).OnComplete([this, name] {
            events.push_back(std::string(name) + "@" + std::to_string(frame));
        });
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the tick, so an event raised in the first tick is logged as frame 1.
            ++frame;
            Frames(1);
        }
    }
    std::vector<std::string> events;
    int frame = 0;
};

TEST_F(SequenceTest, JoinRunsAlongsideAndCallbacksComeInTimeOrder) {
    float image = 0, text = 0;
    Sequence s = Tw::CreateSequence();
    s.Append(Linear(image, 1, 0.2f, "image"))
        .Join(Linear(text, 1, 0.3f, "text"))
        .AppendInterval(0.4f)
        .AppendCallback([this] { events.push_back("callback@" + std::to_string(frame)); })
        .OnComplete([this] { events.push_back("sequence@" + std::to_string(frame)); });
    // Join starts text together with image, and the longer of the two sets the end: 0.3 + 0.4 =
    // 0.7 s, or 42 frames. The interval therefore starts at frame 18, not 12.
    EXPECT_FLOAT_EQ(s.Duration(), 0.7f);
    Run(6);  // 0.1 s: both run from the start
    EXPECT_NEAR(image, 0.5f, 1e-3f);
    EXPECT_NEAR(text, 1.0f / 3.0f, 1e-3f);
    Run(40);
    EXPECT_EQ(events,
              (std::vector<std::string>{"image@12", "text@18", "callback@42", "sequence@42"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AppendedTweensReadTheirStartWhenReached) {
    float v = 0;
    Sequence s = Tw::CreateSequence();
    s.Append(FloatTo(v, 10, 0.25f).SetEase(Ease::Linear));
    // v is still 0 here. A start value captured now would make this a tween from 0 to 0.
    s.Append(FloatTo(v, 0, 0.25f).SetEase(Ease::Linear));
    Run(15);
    EXPECT_FLOAT_EQ(v, 10.0f);
    Run(8);
    EXPECT_NEAR(v, 10.0f - 10.0f * 8 / 15, 0.01f);  // second tween went from 10
    Run(7);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(SequenceTest, InsertAtTimeAndPrependInterval) {
    float a = 0, b = 0;
    Sequence s = Tw::CreateSequence();
    // PrependInterval pushes everything already inserted back by 0.25 s: b runs from 0.25 to 0.5 s
    // and a from 0.75 to 1 s.
    s.Insert(0.5f, FloatTo(a, 1, 0.25f)).Insert(0, FloatTo(b, 1, 0.25f)).PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    // Frame 14 is the last one before b starts at frame 15.
    Run(14);
    EXPECT_EQ(b, 0.0f);
    Run(31);  // 0.75 s
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_NEAR(a, 0.0f, 1e-5f);
    Run(15);
    EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, NestedDelayShiftsTheTweenInsideTheTimeline) {
    float v = 0;
    Sequence s = Tw::CreateSequence();
    s.Append(FloatTo(v, 1, 0.25f).SetDelay(0.25f));
    // The child's delay counts towards the length: 0.25 + 0.25 = 0.5 s.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Run(15);
    EXPECT_NEAR(v, 0.0f, 1e-5f);
    Run(15);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(SequenceTest, SequenceDelayAndLoopsWithRestart) {
    float v = 0;
    int completes = 0, steps = 0;
    Sequence s = Tw::CreateSequence();
    s.Append(Linear(v, 1, 0.25f, "tween"))
        .AppendInterval(0.25f)
        .SetLoops(3)
        .SetDelay(0.5f)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // The 30 frames of delay come once, before the first loop. Each loop then takes 30 frames: 15
    // of tween and 15 of interval.
    Run(30);
    EXPECT_NEAR(v, 0.0f, 1e-5f);
    Run(15);
    EXPECT_FLOAT_EQ(v, 1.0f);
    Run(20);  // into the second loop: rewound, then playing again
    EXPECT_NEAR(v, 5.0f / 15.0f, 0.01f);
    // Frame 125 in total, past the end at 30 + 3 * 30 = 120.
    Run(60);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events.size(), 3u);  // the nested tween completed once per loop
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
    float v = 0;
    Sequence s = Tw::CreateSequence();
    s.Append(FloatTo(v, 1, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Run(30);
    EXPECT_FLOAT_EQ(v, 1.0f);
    // Frame 45 is halfway through the backward loop, which ends at frame 60.
    Run(15);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    Run(15);
    EXPECT_NEAR(v, 0.0f, 1e-5f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PauseAndResumeASequence) {
    float a = 0, b = 0;
    Sequence s = Tw::CreateSequence();
    s.Append(FloatTo(a, 1, 0.25f).SetEase(Ease::Linear))
        .Join(FloatTo(b, 1, 0.25f).SetEase(Ease::Linear));
    Run(6);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    float heldA = a, heldB = b;
    Run(60);
    EXPECT_EQ(a, heldA);
    EXPECT_EQ(b, heldB);
    s.Play();
    // 6 + 9 = 15 frames of play finish both tweens; the 60 paused frames do not count.
    Run(9);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, KillLeavesOrCompletesAllChildren) {
    float a = 0, b = 0;
    Sequence s = Tw::CreateSequence();
    s.Append(FloatTo(a, 1, 0.5f)).Append(FloatTo(b, 1, 0.5f));
    Run(10);
    float heldA = a;
    // A second handle to the same sequence, used to see that the kill reaches the sequence itself
    // and not just the handle it was called on.
    Sequence copy = s;
    s.Kill();
    Run(60);
    EXPECT_EQ(a, heldA);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(copy.IsActive());

    float c = 0, d = 0;
    Sequence t = Tw::CreateSequence();
    t.Append(FloatTo(c, 1, 0.5f)).Append(FloatTo(d, 2, 0.5f));
    Run(1);
    // Kill with true jumps to the end first, and that includes d, whose turn had not come yet.
    t.Kill(true);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FLOAT_EQ(d, 2.0f);
}

TEST_F(SequenceTest, NestedTweensAreControlledOnlyThroughTheirSequence) {
    float v = 0;
    Tween inner = FloatTo(v, 1, 0.5f).SetEase(Ease::Linear).SetTarget(&v);
    Sequence s = Tw::CreateSequence();
    s.Append(inner);
    Run(6);
    EXPECT_TRUE(inner.IsPlaying());
    s.Pause();
    EXPECT_FALSE(inner.IsPlaying());  // follows its sequence
    s.Play();
    // Neither call may take effect: the child stays under the sequence's control and a warning is
    // logged instead. Had one worked, v would not reach 1 at frame 30.
    inner.Kill();
    inner.Pause();
    EXPECT_EQ(Tw::DOKill(&v), 0);  // kill by target ignores nested tweens
    EXPECT_TRUE(log.Contains("inside a sequence", LogLevel::Warning));
    Run(24);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(SequenceTest, NestedSequenceFollowsAYoyoParent) {
    float a = 0, b = 0;
    Sequence inner = Tw::CreateSequence();
    inner.Append(FloatTo(a, 1, 0.25f).SetEase(Ease::Linear))
        .Append(FloatTo(b, 1, 0.25f).SetEase(Ease::Linear));
    Sequence outer = Tw::CreateSequence();
    outer.Append(inner).SetLoops(2, LoopType::Yoyo);
    Run(30);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Frame 45 is halfway back: b has been fully rewound, while a has not begun to move.
    Run(15);  // back through the second half first
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    Run(15);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, ATargetDestroyedInsideASequenceKillsTheWholeSequence) {
    auto obj = std::make_unique<Object>("child target");
    float a = 0, b = 0;
    Sequence s = Tw::CreateSequence();
    s.Append(FloatTo(a, 1, 0.25f)).Join(FloatTo(b, 1, 0.5f).SetTarget(obj.get()));
    Run(5);
    // Only b's tween is tied to the object, yet a must freeze as well.
    obj.reset();
    float heldA = a;
    Run(30);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(a, heldA);
}

TEST_F(SequenceTest, InsertAfterStartIsRefused) {
    float a = 0, b = 0;
    Sequence s = Tw::CreateSequence();
    s.Append(FloatTo(a, 1, 0.25f));
    Run(1);
    Tween late = FloatTo(b, 1, 0.25f);
    // The refused tween is not added, so the length stays 0.25 s, and it keeps running by itself.
    s.Append(late);
    EXPECT_FLOAT_EQ(s.Duration(), 0.25f);
    EXPECT_TRUE(log.Contains("already started", LogLevel::Warning));
    Run(20);
    EXPECT_FLOAT_EQ(b, 1.0f);  // stayed a tween of its own
}

TEST_F(SequenceTest, ZeroLengthSequenceFiresItsCallbacksOnTheFirstFrame) {
    float dummy = 0;
    Sequence s = Tw::CreateSequence();
    // Everything lies at time 0, so the order rests on nesting alone: the child completes, then
    // the callback fires, then the sequence completes.
    s.Insert(0, FloatTo(dummy, 1, 0).OnComplete([this] { events.push_back("dummy"); }))
        .AppendCallback([this] { events.push_back("callback"); })
        .OnComplete([this] { events.push_back("sequence"); });
    Run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"dummy", "callback", "sequence"}));
}

TEST_F(SequenceTest, RestartReplaysAKeptSequence) {
    float v = 0;
    int completes = 0;
    Sequence s = Tw::CreateSequence();
    // Without SetAutoKill(false) the sequence would be gone once complete and could not be
    // restarted.
    s.Append(FloatTo(v, 1, 0.25f)).AppendInterval(0.25f).SetAutoKill(false).OnComplete([&] {
        ++completes;
    });
    s.Pause();
    Run(10);
    EXPECT_EQ(v, 0.0f);
    s.Restart();
    Run(30);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(completes, 1);
    s.Restart();
    // Restart rewinds the value at once, with no frame in between.
    EXPECT_EQ(v, 0.0f);
    Run(30);
    EXPECT_EQ(completes, 2);
    s.SetLoops(3).Restart();  // a kept sequence may loop differently on its next play
    // Three loops of 30 frames end at frame 90, so at 89 the play is not complete. OnComplete
    // fires once for the whole play, not per loop.
    Run(89);
    EXPECT_EQ(completes, 2);
    Run(1);
    EXPECT_EQ(completes, 3);
}

}  // namespace
}  // namespace engine::test
