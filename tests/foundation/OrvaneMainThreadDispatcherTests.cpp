/*
 * Posts work to the main-thread dispatcher from the test thread and from workers, then steps the
 * host and checks what ran, in which order and in which frame. Entries go into an immediate or a
 * delayed lane, and a frame drains them under the lane's lock. That lock decides whether a post
 * made during a drain joins it or waits for the next frame. Actions, coroutines and timed actions
 * share these lanes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "FoundationHostFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/OrvaneMainThreadDispatcher.h"

namespace {

class DispatcherTest : public FoundationHostTest {
protected:
    OrvaneMainThreadDispatcher* D() { return OrvaneMainThreadDispatcher::Instance(); }
    std::vector<std::string> runs;
    // The frame number is read when the entry runs, not when it is posted, so the text records the
    // frame of execution. The list has no lock because the entries run on the thread that steps
    // the host.
    std::function<void()> Note(std::string what) {
        return [this, what] {
            runs.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
        };
    }
};

engine::Routine TwoSteps(std::vector<std::string>* runs) {
    runs->push_back("step1@" + std::to_string(engine::Time::frameCount()));
    co_await engine::NextFrame();
    runs->push_back("step2@" + std::to_string(engine::Time::frameCount()));
}

}  // namespace

// The last argument picks the lane, true for the delayed one. Its three entries stay pending
// through frames 1 to 3. In frame 4 the flag is set, and i2 still runs before them although it was
// posted last.
TEST_F(DispatcherTest, TheDelayedLaneWaitsForDelayLaunchAndRunsAfterTheImmediateOne) {
    D()->Enqueue(Note("d1"), true);
    D()->Enqueue(Note("d2"), true);
    D()->Enqueue(Note("d3"), true);
    D()->Enqueue(Note("i1"), false);
    Frames(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"i1@1"}));
    Frames(2);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(OrvaneMainThreadDispatcher::PendingCount(true), 3u);

    D()->DelayLaunch = true;
    D()->Enqueue(Note("i2"), false);
    Frames(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"i1@1", "i2@4", "d1@4", "d2@4", "d3@4"}));
}

TEST_F(DispatcherTest, ReposingDuringADrainJoinsTheSameDrain) {
    D()->Enqueue(
        [this] {
            runs.push_back("outer");
            D()->Enqueue(Note("inner"), false);  // same lane, same thread: the lock is taken again
        },
        false);
    D()->Enqueue(Note("next"), false);
    Frames(1);
    // The inner post goes to the end of the lane, so it runs after next, but still in frame 1.
    EXPECT_EQ(runs, (std::vector<std::string>{"outer", "next@1", "inner@1"}));
}

TEST_F(DispatcherTest, PostsFromWorkerThreadsAllArriveInTheirThreadsOrder) {
    D();  // exists before any worker posts
    std::atomic<int> ran{0};
    std::vector<std::vector<int>> order(4);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            for (int i = 0; i < 50; ++i)
                OrvaneMainThreadDispatcher::Instance()->Enqueue(
                    [&, w, i] {
                        order[static_cast<size_t>(w)].push_back(i);
                        ++ran;
                    },
                    false);
        });
    for (auto& t : workers) t.join();
    Frames(1);
    EXPECT_EQ(ran.load(), 200);
    for (const auto& o : order)
        for (size_t i = 0; i < o.size(); ++i) EXPECT_EQ(o[i], static_cast<int>(i));
}

TEST_F(DispatcherTest, AWorkerPostDuringADrainRunsInTheNextFrame) {
    std::thread worker;
    std::atomic<bool> started{false};
    D()->Enqueue(
        [&] {
            worker = std::thread([&] {
                // Set before the post, not after it. The post blocks on the lane's lock, so a
                // later signal would leave the drain spinning forever.
                started = true;
                OrvaneMainThreadDispatcher::Instance()->Enqueue(Note("worker"), false);
            });
            // Holding the lane's lock: the worker's post waits for the drain to end. (Waiting for
            // it to *finish* here would deadlock, which is why posted work never joins workers.)
            while (!started) std::this_thread::yield();
            runs.push_back("drain");
        },
        false);
    Frames(1);
    // Joining after the frame makes sure the post is in the lane before the second frame starts.
    worker.join();
    EXPECT_EQ(runs, (std::vector<std::string>{"drain"}));
    Frames(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"drain", "worker@2"}));
}

TEST_F(DispatcherTest, RoutinesContinueInLaterFramesAndTimedActionsFollowScaledTime) {
    D()->Enqueue(TwoSteps(&runs), false);
    D()->Enqueue(engine::Routine(), false);  // an empty routine is an entry that does nothing
    D()->Enqueue(Note("timed"), 0.5f, false);
    Frames(2);
    // A posted routine takes its first step in the draining frame and its next one a frame later.
    // The timed action is still waiting at this point.
    EXPECT_EQ(runs, (std::vector<std::string>{"step1@1", "step2@2"}));

    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(runs.size(), 2u);  // paused game time pauses the wait
    engine::Time::SetTimeScale(1);
    host_->RunUntil([&] { return runs.size() == 3; }, 60);
    ASSERT_EQ(runs.size(), 3u);
    // Checks only the prefix and leaves the exact frame open, since that depends on how the frame
    // steps add up to 0.5 s.
    EXPECT_EQ(runs[2].rfind("timed@", 0), 0u);
    EXPECT_GE(engine::Time::time(), 0.5f);
}

// An exception ends only its own entry. It is logged as an error, and the drain goes on with the
// next entry in the same frame.
TEST_F(DispatcherTest, AFailingEntryIsContainedAndTheRestStillRun) {
    engine::LogCapture log;
    D()->Enqueue([] { throw std::runtime_error("boom"); }, false);
    D()->Enqueue(Note("after"), false);
    Frames(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"after@1"}));
    EXPECT_TRUE(log.Contains("boom", engine::LogLevel::Error));
}
