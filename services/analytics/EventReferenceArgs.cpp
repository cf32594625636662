/*
 * Recycles event holders through one mutex-guarded free list. The pool owns a holder while it is
 * idle; from Create until Release the caller does.
 */
#include "services/analytics/EventReferenceArgs.h"

#include <memory>
#include <mutex>
#include <vector>

namespace {

struct Pool {
    std::mutex mutex;
    std::vector<std::unique_ptr<EventReferenceArgs>> free;
};

Pool& P() {
    static Pool p;
    return p;
}

}  // namespace

EventReferenceArgs* EventReferenceArgs::Create(const std::string& eventName) {
    std::unique_ptr<EventReferenceArgs> args;
    {
        std::lock_guard lock(P().mutex);
        if (!P().free.empty()) {
            args = std::move(P().free.back());
            P().free.pop_back();
        }
    }
    // Reached when the pool was empty; the allocation runs after the lock is gone.
    if (!args) args = std::make_unique<EventReferenceArgs>();
    args->EventName = eventName;
    return args.release();
}

void EventReferenceArgs::Release(EventReferenceArgs* args) {
    if (!args) return;
    // Cleared before it is pooled, so Create has just the name to set.
    args->Clear();
    std::lock_guard lock(P().mutex);
    P().free.emplace_back(args);
}

size_t EventReferenceArgs::PooledCount() {
    std::lock_guard lock(P().mutex);
    return P().free.size();
}
