#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A fixed set of threads that draw a frame's tiles with the thread that asks: Run hands out
// tasks one at a time to whoever is free and returns when all are done. The threads sleep
// between runs and end with the object. One run at a time; runs from several threads take turns.
class RasterizerWorkers {
public:
    // Threads in all, the caller's included; below 1 counts as 1.
    explicit RasterizerWorkers(int threads);
    ~RasterizerWorkers();
    RasterizerWorkers(const RasterizerWorkers&) = delete;
    RasterizerWorkers& operator=(const RasterizerWorkers&) = delete;

    int threads() const { return static_cast<int>(threads_.size()) + 1; }

    // Calls fn(task, thread) for every task in [0, tasks); thread is 0 for the caller and
    // 1..threads()-1 for the workers, so per-thread scratch can be indexed by it.
    void Run(int tasks, const std::function<void(int task, int thread)>& fn);

    // Every hardware thread of the machine (at least 1).
    static int HardwareThreads();

private:
    void Loop(int thread);
    void Work(int thread);

    std::mutex run_;  // one run at a time
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    uint64_t generation_ = 0;
    bool stopping_ = false;
    const std::function<void(int, int)>* job_ = nullptr;
    int tasks_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;  // workers not yet back from the current run
    std::vector<std::thread> threads_;
};

}  // namespace engine
