#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The process's pool of worker threads for short background work (the thread runners' tasks).
// Work runs in queue order on the first free worker; an exception escaping a work item is logged
// and the worker goes on. The pool starts on first use and stops (after finishing what is
// queued) when the process ends.
class WorkerPool {
public:
    static void QueueUserWorkItem(std::function<void()> work);
    // Blocks until everything queued so far has run (tests and shutdown).
    static void WaitIdle();

    ~WorkerPool();

private:
    WorkerPool();
    static WorkerPool& Get();
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
