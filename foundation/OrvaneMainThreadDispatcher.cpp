#include "foundation/OrvaneMainThreadDispatcher.h"

#include <exception>

#include "engine/core/Log.h"

namespace {
engine::Logger& log() {
    return engine::Log::Get("OrvaneMainThreadDispatcher");
}
const bool kAlwaysOpen = true;
}  // namespace

OrvaneMainThreadDispatcher::Lane& OrvaneMainThreadDispatcher::Lanes(bool isDelay) {
    // Process-wide and shared by every instance, as posting may come before the component exists.
    static Lane immediate;
    static Lane delayed;
    return isDelay ? delayed : immediate;
}

void OrvaneMainThreadDispatcher::Post(bool isDelay, Entry entry) {
    Lane& lane = Lanes(isDelay);
    std::lock_guard guard(lane.lock);
    lane.queue.push_back(std::move(entry));
}

size_t OrvaneMainThreadDispatcher::PendingCount(bool isDelay) {
    Lane& lane = Lanes(isDelay);
    std::lock_guard guard(lane.lock);
    return lane.queue.size();
}

void OrvaneMainThreadDispatcher::ResetForTests() {
    for (bool isDelay : {false, true}) {
        Lane& lane = Lanes(isDelay);
        std::deque<Entry> dropped;
        {
            std::lock_guard guard(lane.lock);
            dropped.swap(lane.queue);
        }
    }
}

void OrvaneMainThreadDispatcher::Enqueue(engine::Routine action, bool isDelay) {
    // std::function needs a copyable target; the routine moves into a shared holder.
    auto holder = std::make_shared<engine::Routine>(std::move(action));
    Post(isDelay, [holder](OrvaneMainThreadDispatcher& self) {
        if (holder->valid()) self.StartCoroutine(std::move(*holder));
    });
}

void OrvaneMainThreadDispatcher::Enqueue(std::function<void()> action, bool isDelay) {
    Enqueue(ActionWrapper(std::move(action)), isDelay);
}

void OrvaneMainThreadDispatcher::Enqueue(std::function<void()> action, float time, bool isDelay) {
    Enqueue(ActionWrapperDelay(std::move(action), time), isDelay);
}

engine::Routine OrvaneMainThreadDispatcher::ActionWrapper(std::function<void()> a) {
    if (a) a();
    co_await engine::NextFrame();
}

engine::Routine OrvaneMainThreadDispatcher::ActionWrapperDelay(std::function<void()> a,
                                                               float time) {
    co_await engine::WaitForSeconds(time);
    if (a) a();
}

bool OrvaneMainThreadDispatcher::Drain(Lane& lane, const bool& open) {
    std::lock_guard guard(lane.lock);
    while (open && !lane.queue.empty()) {
        Entry entry = std::move(lane.queue.front());
        lane.queue.pop_front();  // taken out before it runs: a failing entry is gone
        try {
            entry(*this);
        } catch (const std::exception& e) {
            log().error("posted work failed: {}", e.what());
            return false;
        } catch (...) {
            log().error("posted work failed");
            return false;
        }
    }
    return true;
}

void OrvaneMainThreadDispatcher::Update() {
    // The two locks are never held together: one lane after the other. A failure that escapes
    // an entry ends this frame's drain; what is left waits for the next frame.
    if (!Drain(Lanes(false), kAlwaysOpen)) return;
    Drain(Lanes(true), DelayLaunch);
}
