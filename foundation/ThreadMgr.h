#pragma once

#include <deque>
#include <functional>

#include "foundation/Singleton.h"

// Runs one queued action per frame, in queue order. Main thread only.
class ThreadMgr : public Singleton<ThreadMgr> {
public:
    std::deque<std::function<void()>> ActionsQueue;

protected:
    void Update() override;
};
