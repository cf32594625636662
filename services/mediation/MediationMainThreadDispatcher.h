#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Routine.h"
#include "services/mediation/MediationMonoSingleton.h"

namespace GameMediation::Scripts {

// The mediation SDK's own main-thread queue (separate from the game's dispatcher). Java threads
// enqueue the SDK's ad and ad-state reports; each frame the main thread takes the queue's lock
// and runs everything queued, oldest first, while holding it: a Java thread that enqueues during
// the drain waits until it has ended. A callback that throws is logged and ends the drain; what
// is still queued runs in the next frame.
class MediationMainThreadDispatcher : public MediationMonoSingleton<MediationMainThreadDispatcher> {
public:
    static constexpr const char* kObjectName = "MediationMainThreadDispatcher";

    // Does nothing: calling it through Instance() is what makes the component exist.
    void Active() {}

    // Queues a routine to start on this component (nothing for an empty routine). Any thread.
    void Enqueue(engine::Routine routine);
    // Queues an action, run on the main thread in the next drain. Any thread.
    void Enqueue(std::function<void()> action);
    // The same without an instance at hand: the queue outlives the component.
    static void Post(std::function<void()> action);

    static size_t PendingCount();
    // Empties the queue (tests).
    static void ResetForTests();

protected:
    void Update() override;

private:
    using Entry = std::function<void(MediationMainThreadDispatcher&)>;
    static std::recursive_mutex& Lock();
    static std::deque<Entry>& executionQueue();
};

}  // namespace GameMediation::Scripts
