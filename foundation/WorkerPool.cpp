/*
 * Callers push work onto a shared queue and two to four threads take it off, with one mutex
 * guarding the queue, the busy count and the stop flag. The work itself runs with the mutex
 * released, so an item may queue more work. An item must not call WaitIdle, because its own busy
 * count would keep that wait from ending.
 */
#include "foundation/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

WorkerPool::WorkerPool() {
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 2.
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
    for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

WorkerPool& WorkerPool::Get() {
    static WorkerPool pool;
    return pool;
}

void WorkerPool::QueueUserWorkItem(std::function<void()> work) {
    if (!work) return;
    WorkerPool& pool = Get();
    {
        std::lock_guard lock(pool.mutex_);
        pool.queue_.push_back(std::move(work));
    }
    pool.wake_.notify_one();
}

void WorkerPool::WaitIdle() {
    WorkerPool& pool = Get();
    std::unique_lock lock(pool.mutex_);
    pool.idle_.wait(lock, [&] { return pool.queue_.empty() && pool.busy_ == 0; });
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and everything queued has run
            work = std::move(queue_.front());
            queue_.pop_front();
            // Counted under the same lock as the pop, so WaitIdle cannot see an empty queue while
            // a taken item is still uncounted.
            ++busy_;
        }
        try {
            work();
        } catch (const std::exception& e) {
            engine::Log::Get("WorkerPool").error("work item failed: {}", e.what());
        } catch (...) {
            engine::Log::Get("WorkerPool").error("work item failed");
        }
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        idle_.notify_all();
    }
}
