/*
 * Moves the front action out before running it, so it may queue more.
 */
#include "foundation/ThreadMgr.h"

void ThreadMgr::Update() {
    if (ActionsQueue.empty()) return;
    std::function<void()> action = std::move(ActionsQueue.front());
    ActionsQueue.pop_front();
    if (action) action();
}
