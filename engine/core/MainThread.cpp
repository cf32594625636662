/*
 * Keeps a mutex-guarded queue of functions that Post fills and Drain runs in order of arrival,
 * along with the id of the main thread.
 */
#include "engine/core/MainThread.h"

#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    // Until MarkCurrent is called, this is the thread that first used the queue.
    std::thread::id main = std::this_thread::get_id();
};
Queue& Q() {
    static Queue* q = new Queue();
    return *q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    // Calling an empty function would throw in Drain, so it is not queued.
    if (!work) return;
    std::lock_guard lock(Q().mutex);
    Q().items.push_back(std::move(work));
}

size_t MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(Q().mutex);
        // Swapped out so that items run without the lock; an item that calls Post would otherwise
        // deadlock.
        batch.swap(Q().items);
    }
    for (auto& w : batch) {
        try {
            w();
        } catch (const std::exception& e) {
            Log::Get("MainThread").error("handed-back work threw: {}", e.what());
        } catch (...) {
            Log::Get("MainThread").error("handed-back work threw");
        }
    }
    // Items that threw are counted too.
    return batch.size();
}

size_t MainThread::PendingCount() {
    std::lock_guard lock(Q().mutex);
    return Q().items.size();
}

void MainThread::MarkCurrent() {
    std::lock_guard lock(Q().mutex);
    Q().main = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
    std::lock_guard lock(Q().mutex);
    return Q().main == std::this_thread::get_id();
}

}  // namespace engine
