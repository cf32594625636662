/*
 * Steps a headless host frame by frame and counts what ran, to pin down when waits, started
 * coroutines, delayed calls and lifecycle events fire. Most tests start work through the static
 * helpers, move the clock with Frames and compare a counter before and after the expected moment.
 * The time scale and the subscription lists are shared global state, so the fixture's reset
 * between tests matters. The last test needs no host and works on a bare event object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FoundationHostFixture.h"
#include "engine/core/Time.h"
#include "foundation/CoroMgr.h"
#include "foundation/DelayInvokeUtils.h"
#include "foundation/LifecycleEventCenter.h"

namespace {

class RoutineHostTest : public FoundationHostTest {};

engine::Routine Ticking(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame();
    }
}

engine::Routine Steps(int* steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++*steps;
        co_await engine::NextFrame();
    }
}

}  // namespace

// The 90 frames at scale 0 add nothing to the wait. After that 28 frames are too few for 0.5 s and
// 32 are enough, so one frame must last between 1/64 s and 1/56 s.
TEST_F(RoutineHostTest, WaitFollowsScaledTimeAndStopsWithTheClock) {
    int fired = 0;
    CoroMgr::Wait(0.5f, [&] { ++fired; });
    engine::Time::SetTimeScale(0);
    Frames(90);
    EXPECT_EQ(fired, 0);
    engine::Time::SetTimeScale(1);
    Frames(28);
    EXPECT_EQ(fired, 0);
    Frames(4);
    EXPECT_EQ(fired, 1);
    Frames(60);
    EXPECT_EQ(fired, 1);
}

TEST_F(RoutineHostTest, RoutinesSurviveSceneChangesUntilStopped) {
    int ticks = 0;
    engine::RoutineHandle h = CoroMgr::StartCoro(Ticking(&ticks));
    EXPECT_EQ(ticks, 1);  // the first step runs inside the start call
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    Frames(3);
    EXPECT_EQ(ticks, 4);
    CoroMgr::StopCoro(h);
    Frames(3);
    EXPECT_EQ(ticks, 4);
}

// The handle covers just the 0.1 s wait. Once the wait has started Steps, that routine runs on its
// own: one step is already done, and 12 frames are enough for the other nine.
TEST_F(RoutineHostTest, StoppingTheOuterWaitLeavesTheStartedRoutineRunning) {
    int steps = 0;
    engine::RoutineHandle outer = CoroMgr::Wait(0.1f, Steps(&steps, 10));
    host_->RunUntil([&] { return steps > 0; }, 30);
    CoroMgr::StopCoro(outer);
    Frames(12);
    EXPECT_EQ(steps, 10);
}

TEST_F(RoutineHostTest, DelayInvokeInRealTimeIgnoresThePausedClock) {
    int fired = 0;
    DelayInvokeUtils::Instance()->DelayInvoke([&] { ++fired; }, 1.0f, true);
    // Adds 10 rather than 1, so the total tells which call ran: 1 is real time alone, 10 scaled
    // alone, 11 both.
    DelayInvokeUtils::Instance()->DelayInvoke([&] { fired += 10; }, 1.0f, false);
    engine::Time::SetTimeScale(0);
    Frames(55);
    EXPECT_EQ(fired, 0);
    Frames(10);
    EXPECT_EQ(fired, 1);  // the scaled one still waits
    engine::Time::SetTimeScale(1);
}

TEST_F(RoutineHostTest, LifecycleEventsCallEverySubscriptionInOrder) {
    LifecycleEventCenter* c = LifecycleEventCenter::Instance();
    std::vector<int> calls;
    auto handler = [&] { calls.push_back(1); };
    // The returned id names one subscription, not the handler, so removing it later leaves the
    // second copy of the same lambda in place.
    uint64_t first = c->OnUpdateEvent.Add(handler);
    c->OnUpdateEvent.Add(handler);  // twice: called twice
    c->OnUpdateEvent.Add([&] { calls.push_back(2); });
    Frames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
    c->OnUpdateEvent.Remove(first);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    std::vector<bool> pauses;
    c->OnApplicationPauseEvent.Add([&](bool p) { pauses.push_back(p); });
    host_->SetPaused(true);
    host_->SetPaused(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(LifecycleEventTest, SubscriptionsFromManyThreadsAreNotLost) {
    LifecycleEvent<> e;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) e.Add([&] { ++calls; });
        });
    // Joining first means that all 4 x 100 adds are finished before the single Raise, so a lost
    // one shows as a total below 400.
    for (auto& t : threads) t.join();
    e.Raise();
    EXPECT_EQ(calls.load(), 400);
    LifecycleEvent<bool> none;
    none.Raise(true);  // no subscribers: nothing happens
    EXPECT_FALSE(none.HasSubscribers());
}
