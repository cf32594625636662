/*
 * Static entry points that run routines on the shared CoroMgr instance. Both Wait overloads wrap
 * their argument in a waiting routine and pass it to StartCoro.
 */
#include "foundation/CoroMgr.h"

#include <memory>

engine::RoutineHandle CoroMgr::StartCoro(engine::Routine routine) {
    return Instance()->StartCoroutine(std::move(routine));
}

void CoroMgr::StopCoro(const engine::RoutineHandle& handle) {
    // With no instance there is nothing to stop, so the call does nothing.
    if (CoroMgr* self = Existing()) self->StopCoroutine(handle);
}

engine::RoutineHandle CoroMgr::Wait(float t, std::function<void()> callback) {
    return StartCoro(WaitThenCall(t, std::move(callback)));
}

engine::RoutineHandle CoroMgr::Wait(float t, engine::Routine coro) {
    return StartCoro(WaitThenRun(t, std::make_shared<engine::Routine>(std::move(coro))));
}

engine::Routine CoroMgr::WaitThenCall(float t, std::function<void()> callback) {
    co_await engine::WaitForSeconds(t);
    if (callback) callback();
}

engine::Routine CoroMgr::WaitThenRun(float t, std::shared_ptr<engine::Routine> coro) {
    co_await engine::WaitForSeconds(t);
    // An empty routine ends the wait here, with nothing started.
    if (!coro->valid()) co_return;
    // Started as a routine of its own, so stopping this one leaves it running.
    engine::RoutineHandle inner = StartCoro(std::move(*coro));
    co_await inner;
}
