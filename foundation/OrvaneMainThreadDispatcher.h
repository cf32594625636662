#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

// Runs posted work on the main thread. Any thread may post an action or a routine; each frame the
// dispatcher starts the immediate lane's entries, then - once the launch flow has set DelayLaunch -
// the delayed lane's, each lane in posting order. Analytics go to the delayed lane so that events
// raised during launch wait until their sinks are set up.
//
// Each lane is a queue under its own re-entrant lock, held while the lane drains: an entry that
// posts to the lane being drained joins that drain (same frame); posts from other threads wait
// for the lock and run in the next frame. Posted work therefore runs while the lock is held:
// never make it wait for a worker thread that posts to the dispatcher (that would deadlock).
// Starting an entry starts its routine on the dispatcher, which runs the first step at once.
class OrvaneMainThreadDispatcher : public Singleton<OrvaneMainThreadDispatcher> {
public:
    // Opened by the launch flow when it enters the game; never closed again.
    bool DelayLaunch = false;

    // Posts a routine; an empty routine makes an entry that does nothing.
    void Enqueue(engine::Routine action, bool isDelay);
    // Posts a plain action as a one-step routine (runs, then the wrapper ends a frame later).
    void Enqueue(std::function<void()> action, bool isDelay);
    // Posts an action that runs `time` seconds of scaled game time after its lane started it.
    void Enqueue(std::function<void()> action, float time, bool isDelay);

    static engine::Routine ActionWrapper(std::function<void()> a);
    static engine::Routine ActionWrapperDelay(std::function<void()> a, float time);

    // Entries waiting in a lane (tests, diagnostics).
    static size_t PendingCount(bool isDelay);
    // Drops everything waiting in both lanes (tests only; nothing in the game removes posts).
    static void ResetForTests();

protected:
    void Update() override;

private:
    using Entry = std::function<void(OrvaneMainThreadDispatcher&)>;
    struct Lane {
        std::recursive_mutex lock;
        std::deque<Entry> queue;
    };
    static Lane& Lanes(bool isDelay);
    static void Post(bool isDelay, Entry entry);
    // Runs the lane's entries while `open` holds; false when one of them threw.
    bool Drain(Lane& lane, const bool& open);
};
