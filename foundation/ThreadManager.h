#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/ITask.h"
#include "foundation/IUpdate.h"
#include "foundation/Singleton.h"

// Host of long routines (loading, unpacking; start and stop them on it like on any component)
// and the way back to the main thread for work done elsewhere: MainThread() runs at once on the
// main thread and otherwise queues the work, which runs after the frame's updates. The queue is
// under one re-entrant lock on both sides and the drain holds it while work runs: work posted
// during the drain joins it, and posted work must never wait for a worker that posts here.
class ThreadManager : public Singleton<ThreadManager> {
public:
    ThreadManager();

    bool IsMainThread() const;

    void MainThread(engine::Routine routine);
    void MainThread(std::function<void()> action);
    static engine::Routine ActionWrapper(std::function<void()> action);

    // Starts one worker task of `action`; only the first call ever does anything.
    void ChildThread(std::function<void()> action);

    void AddUpdate(IUpdate* updateObj);
    void RemoveUpdate(IUpdate* updateObj);

    // Runs `action` after `delayTime` seconds of scaled game time.
    void DealyCall(float delayTime, std::function<void()> action);

    size_t PendingCount();

protected:
    void LateUpdate() override;

private:
    static engine::Routine DealyCallWarp(float delayTime, std::function<void()> action);

    std::recursive_mutex mainThreadDispatcherQueueLocker;
    std::deque<std::function<void()>> mainThreadDispatcherQueue;
    std::shared_ptr<ITask> childThreadTask;
    std::thread::id mainThreadId;
    std::vector<IUpdate*> listUpdate;
};
