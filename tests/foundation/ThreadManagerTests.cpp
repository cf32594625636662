/*
 * Checks how work moves between the main thread and workers. Actions posted from another thread
 * wait in the manager's queue until a frame runs them, and tasks run on the worker pool and send
 * their callbacks back by the same route. Tests therefore first wait for the pool to go idle and
 * then step frames. Delays follow game time, which the host advances frame by frame.
 */
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FoundationHostFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/ThreadManager.h"
#include "foundation/ThreadMgr.h"
#include "foundation/ThreadRuner.h"
#include "foundation/WorkerPool.h"

namespace {

class ThreadManagerTest : public FoundationHostTest {
protected:
    ThreadManager* M() { return ThreadManager::Instance(); }
    // Frames until the workers are done and their hand-backs ran.
    void Settle() {
        // The order matters: workers must have finished posting their callbacks before the frames
        // that run them.
        WorkerPool::WaitIdle();
        Frames(2);
    }
};

struct Counter : IUpdate {
    int calls = 0;
    void Update() override { ++calls; }
};

}  // namespace

TEST_F(ThreadManagerTest, WorkFromOtherThreadsRunsAfterTheFrameInPostingOrder) {
    std::vector<int> order;
    std::thread::id ranOn;
    // Touches the manager on the main thread before the new thread asks for it.
    M();
    std::thread([&] {
        // The index is copied because the action runs after the loop has ended. The references
        // stay valid, as the frame that uses them runs inside this test.
        for (int i = 0; i < 3; ++i)
            ThreadManager::Instance()->MainThread([&, i] {
                order.push_back(i);
                ranOn = std::this_thread::get_id();
            });
    }).join();
    EXPECT_EQ(M()->PendingCount(), 3u);
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    bool now = false;
    M()->MainThread([&] { now = true; });  // on the main thread: before the call returns
    EXPECT_TRUE(now);
}

TEST_F(ThreadManagerTest, TasksHandResultsAndFailuresBackToTheMainThread) {
    M();  // workers report back through the existing manager
    auto runner = std::make_shared<ThreadRuner>();
    std::vector<std::string> seen;
    auto mainId = std::this_thread::get_id();
    bool allOnMain = true;
    // One call on a wrong thread turns the flag false for good, so a single check at the end
    // covers all the callbacks that use it.
    auto onMain = [&] { allOnMain = allOnMain && std::this_thread::get_id() == mainId; };

    // The explicit function type selects the form of Task that returns a value. The any holds an
    // int, and any_cast must name exactly that type.
    runner->Task(std::function<std::any()>([] { return std::any(6 * 7); }))
        ->OnComplete([&] {
            onMain();
            seen.push_back("complete");
        })
        ->OnComplete(std::function<void(const std::any&)>([&](const std::any& r) {
            onMain();
            seen.push_back("result " + std::to_string(std::any_cast<int>(r)));
        }))
        ->Start();
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"complete", "result 42"}));

    seen.clear();
    // A task that throws skips OnComplete and calls OnError with the exception, so "complete" must
    // not appear in the list.
    runner->Task([] { throw std::runtime_error("disk full"); })
        ->OnComplete([&] { seen.push_back("complete"); })
        ->OnError([&](const std::exception& e) {
            onMain();
            seen.push_back(std::string("error ") + e.what());
        })
        ->Start();
    runner->Task([] { throw std::runtime_error("unheard"); })->Start();  // no OnError: dropped
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"error disk full"}));
    EXPECT_TRUE(allOnMain);
}

TEST_F(ThreadManagerTest, DelayedTasksWaitForTheGameClockAndCanBeCancelled) {
    auto runner = std::make_shared<ThreadRuner>();
    std::atomic<int> ran{0};
    M();
    Frames(30);  // game time 0.5 s
    runner->Task([&] { ++ran; })->Delay(2)->Start();
    // Adding 100 makes a cancelled task that still ran show up as 101 instead of 1.
    auto cancelled = runner->Task([&] { ran += 100; })->Delay(2)->Start();
    cancelled->Cancel();
    EXPECT_EQ(runner->WaitingCount(), 1u);
    // The runner is not updated by the frames here, so the condition does it on each check. An
    // empty waiting list means that the task was handed over, not that it has finished, hence the
    // wait for the pool below.
    host_->RunUntil(
        [&] {
            runner->Update();
            return runner->WaitingCount() == 0;
        },
        600);
    WorkerPool::WaitIdle();
    EXPECT_EQ(ran.load(), 1);
    // Started at 0.5 s with a delay of 2 s, the task is due at 2.5 s. The margin absorbs float
    // error from adding up frame times.
    EXPECT_GE(engine::Time::time(), 2.5f - 1e-3f);
}

TEST_F(ThreadManagerTest, TheExecuterRefusesStatesThatAreNotTasks) {
    engine::LogCapture log;
    ThreadRuner::ThreadExecuter(std::any(std::string("x")));
    EXPECT_TRUE(log.Contains("not supported!"));
    // Just the start of the type name is checked, since the full name of std::string differs
    // between standard libraries.
    EXPECT_TRUE(log.Contains("type 'std::"));
}

TEST_F(ThreadManagerTest, UpdatesChildThreadAndDelayedCalls) {
    Counter a;
    M()->AddUpdate(&a);
    M()->AddUpdate(&a);  // once only
    Frames(2);
    EXPECT_EQ(a.calls, 2);
    // The manager holds a plain pointer to this local counter, so it must be removed before the
    // test returns.
    M()->RemoveUpdate(&a);
    Frames(1);
    EXPECT_EQ(a.calls, 2);

    std::atomic<int> child{0};
    M()->ChildThread([&] { ++child; });
    M()->ChildThread([&] { child += 10; });  // only the first call ever starts a task
    WorkerPool::WaitIdle();
    EXPECT_EQ(child.load(), 1);

    bool called = false;
    // At 60 frames a second 0.25 s is 15 frames: not yet due after 10, done after 20.
    M()->DealyCall(0.25f, [&] { called = true; });
    Frames(10);
    EXPECT_FALSE(called);
    Frames(10);
    EXPECT_TRUE(called);
}

TEST_F(ThreadManagerTest, ThreadMgrRunsOneActionPerFrame) {
    std::vector<int> done;
    for (int i = 0; i < 3; ++i)
        ThreadMgr::Instance()->ActionsQueue.push_back([&done, i] { done.push_back(i); });
    // One frame takes one action from the front of the queue, so three actions need three frames.
    Frames(1);
    EXPECT_EQ(done, (std::vector<int>{0}));
    Frames(2);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
}
