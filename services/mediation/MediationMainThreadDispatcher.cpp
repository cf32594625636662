/*
 * Carries work from other threads into the dispatcher's frame update. Both Enqueue forms and Post
 * append closures to one static queue, and Update takes them off in order. Each closure is handed
 * the live component: a queued routine needs it to start on, while a plain action ignores it.
 */
#include "services/mediation/MediationMainThreadDispatcher.h"

#include <exception>
#include <memory>

namespace GameMediation::Scripts {

namespace {
engine::Logger& log() {
    return engine::Log::Get("MediationMainThreadDispatcher");
}
}  // namespace

// Recursive because Update holds it while callbacks run, and a callback may itself post. Such a
// post runs in the same drain, since the loop tests the live queue.
std::recursive_mutex& MediationMainThreadDispatcher::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

std::deque<MediationMainThreadDispatcher::Entry>& MediationMainThreadDispatcher::executionQueue() {
    static std::deque<Entry> queue;
    return queue;
}

void MediationMainThreadDispatcher::Enqueue(engine::Routine routine) {
    if (!routine.valid()) return;
    // Routines are move-only; the entry owns it until it starts.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    std::lock_guard lock(Lock());
    // A std::function target must be copyable, so the closure captures the shared pointer. Running
    // it moves the routine out, so an entry is good for one run.
    executionQueue().push_back(
        [held](MediationMainThreadDispatcher& self) { self.StartCoroutine(std::move(*held)); });
}

void MediationMainThreadDispatcher::Enqueue(std::function<void()> action) {
    Post(std::move(action));
}

void MediationMainThreadDispatcher::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(Lock());
    executionQueue().push_back(
        [action = std::move(action)](MediationMainThreadDispatcher&) { action(); });
}

size_t MediationMainThreadDispatcher::PendingCount() {
    std::lock_guard lock(Lock());
    return executionQueue().size();
}

void MediationMainThreadDispatcher::ResetForTests() {
    std::lock_guard lock(Lock());
    executionQueue().clear();
}

void MediationMainThreadDispatcher::Update() {
    std::lock_guard lock(Lock());
    auto& queue = executionQueue();
    while (!queue.empty()) {
        // Taken off before it runs, so a throwing entry is not repeated: with A, B and C queued
        // and B throwing, the next frame starts at C.
        Entry entry = std::move(queue.front());
        queue.pop_front();
        try {
            entry(*this);
        } catch (const std::exception& e) {
            log().error("a queued callback failed: {}", e.what());
            return;
        } catch (...) {
            log().error("a queued callback failed");
            return;
        }
    }
}

}  // namespace GameMediation::Scripts
