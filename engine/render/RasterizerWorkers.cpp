/*
 * Shares the tasks of one run between sleeping worker threads and the calling thread. Run
 * publishes the job under mutex_ and raises generation_, which wakes each Loop; Work then claims
 * task numbers from one atomic counter until they run out. Run waits for busy_ to reach zero, so
 * the borrowed function outlives its use.
 */
#include "engine/render/RasterizerWorkers.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

RasterizerWorkers::RasterizerWorkers(int threads) {
    const int extra = std::max(1, threads) - 1;
    threads_.reserve(static_cast<size_t>(extra));
    try {
        for (int t = 1; t <= extra; ++t) threads_.emplace_back([this, t] { Loop(t); });
    } catch (const std::system_error& e) {
        // Fewer threads draw the same picture, only slower.
        Log::Get("RasterizerWorkers")
            .error("only {} of {} drawing threads could be started: {}", threads_.size() + 1,
                   extra + 1, e.what());
    }
}

RasterizerWorkers::~RasterizerWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int RasterizerWorkers::HardwareThreads() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void RasterizerWorkers::Work(int thread) {
    // Each fetch_add hands out a number once, so no two threads get the same task. The counter
    // ends above tasks_, and the next run resets it.
    for (int task = next_.fetch_add(1); task < tasks_; task = next_.fetch_add(1))
        (*job_)(task, thread);
}

void RasterizerWorkers::Run(int tasks, const std::function<void(int task, int thread)>& fn) {
    if (tasks <= 0) return;
    std::lock_guard run(run_);
    if (threads_.empty() || tasks == 1) {
        for (int t = 0; t < tasks; ++t) fn(t, 0);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &fn;
        tasks_ = tasks;
        next_.store(0);
        // Counts the workers, not the tasks: with 7 workers and 2 tasks all 7 must still report
        // back before job_ may change.
        busy_ = static_cast<int>(threads_.size());
        ++generation_;
    }
    wake_.notify_all();
    Work(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
}

void RasterizerWorkers::Loop(int thread) {
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        Work(thread);
        std::lock_guard lock(mutex_);
        if (--busy_ == 0) done_.notify_one();
    }
}

}  // namespace engine
