#pragma once

#include <functional>

namespace engine {

// Work handed back to the main thread by other threads. Post is safe from any thread; the host
// drains the queue once a frame, at the end of the frame. Work posted while a drain runs waits
// for the next drain. An exception in one item is logged and the rest still run.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what is queued now; returns how many ran. Main thread only.
    static size_t Drain();
    static size_t PendingCount();

    // The thread that called MarkCurrent (the host does at start-up) is the main thread.
    static void MarkCurrent();
    static bool IsMainThread();
};

}  // namespace engine
