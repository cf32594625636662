#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

// A place for code that is not a component to run routines and timed waits; kept across scene
// loads, so what runs on it survives scene changes. Main thread.
class CoroMgr : public Singleton<CoroMgr> {
public:
    static engine::RoutineHandle StartCoro(engine::Routine routine);
    static void StopCoro(const engine::RoutineHandle& handle);
    // Calls `callback` after `t` seconds of scaled game time.
    static engine::RoutineHandle Wait(float t, std::function<void()> callback);
    // After `t` seconds of scaled time starts `coro` on CoroMgr and waits for its end. Stopping the
    // returned routine once `coro` has started does not stop `coro`.
    static engine::RoutineHandle Wait(float t, engine::Routine coro);

private:
    static engine::Routine WaitThenCall(float t, std::function<void()> callback);
    static engine::Routine WaitThenRun(float t, std::shared_ptr<engine::Routine> coro);
};
