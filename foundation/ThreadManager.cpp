/*
 * Starts routines on the main thread for callers on other threads and drives the registered update
 * objects. On the main thread a routine starts at once; from elsewhere it is queued under a lock,
 * and LateUpdate starts the queued ones in order after the updates have run. The lock guards the
 * queue, not the update list.
 */
#include "foundation/ThreadManager.h"

#include <algorithm>

#include "foundation/ThreadRuner.h"

// Takes the constructing thread as the main one, so the instance must be created there.
ThreadManager::ThreadManager() : mainThreadId(std::this_thread::get_id()) {}

bool ThreadManager::IsMainThread() const {
    return std::this_thread::get_id() == mainThreadId;
}

void ThreadManager::MainThread(engine::Routine routine) {
    if (!routine.valid()) return;
    if (IsMainThread()) {
        StartCoroutine(std::move(routine));
        return;
    }
    // std::function needs a copyable callable; the shared holder makes the lambda copyable without
    // copying the routine.
    auto holder = std::make_shared<engine::Routine>(std::move(routine));
    std::lock_guard lock(mainThreadDispatcherQueueLocker);
    mainThreadDispatcherQueue.push_back([this, holder] {
        if (holder->valid()) StartCoroutine(std::move(*holder));
    });
}

void ThreadManager::MainThread(std::function<void()> action) {
    if (!action) return;
    if (IsMainThread()) {
        action();
        return;
    }
    MainThread(ActionWrapper(std::move(action)));
}

engine::Routine ThreadManager::ActionWrapper(std::function<void()> action) {
    if (action) action();
    co_await engine::NextFrame();
}

void ThreadManager::ChildThread(std::function<void()> action) {
    if (!action || childThreadTask) return;
    auto runner = std::make_shared<ThreadRuner>();
    childThreadTask = runner->Task(std::move(action));
    childThreadTask->Start();
}

void ThreadManager::AddUpdate(IUpdate* updateObj) {
    if (std::find(listUpdate.begin(), listUpdate.end(), updateObj) == listUpdate.end())
        listUpdate.push_back(updateObj);
}

void ThreadManager::RemoveUpdate(IUpdate* updateObj) {
    auto it = std::find(listUpdate.begin(), listUpdate.end(), updateObj);
    if (it != listUpdate.end()) listUpdate.erase(it);
}

void ThreadManager::DealyCall(float delayTime, std::function<void()> action) {
    MainThread(DealyCallWarp(delayTime, std::move(action)));
}

// The action is taken by value so that the coroutine frame owns it during the wait.
engine::Routine ThreadManager::DealyCallWarp(float delayTime, std::function<void()> action) {
    co_await engine::WaitForSeconds(delayTime);
    if (action) action();
}

size_t ThreadManager::PendingCount() {
    std::lock_guard lock(mainThreadDispatcherQueueLocker);
    return mainThreadDispatcherQueue.size();
}

void ThreadManager::LateUpdate() {
    // The length is read again at every step: an update may register or remove others.
    for (size_t i = 0; i < listUpdate.size(); ++i)
        if (listUpdate[i]) listUpdate[i]->Update();

    std::lock_guard lock(mainThreadDispatcherQueueLocker);
    while (!mainThreadDispatcherQueue.empty()) {
        // Moved out before the pop, so the entry outlives its place in the queue. The lock stays
        // held while it runs, so threads that queue work wait until the queue is drained.
        std::function<void()> entry = std::move(mainThreadDispatcherQueue.front());
        mainThreadDispatcherQueue.pop_front();
        if (entry) entry();
    }
}
