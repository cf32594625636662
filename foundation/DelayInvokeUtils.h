#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

// Runs an action after a delay of scaled game time or of real time. Main thread.
class DelayInvokeUtils : public Singleton<DelayInvokeUtils> {
public:
    engine::RoutineHandle DelayInvoke(std::function<void()> action, float delaySeconds,
                                      bool isRealTime);
    // The waiting routine, not started.
    static engine::Routine DelayToInvokeDo(std::function<void()> action, float delaySeconds,
                                           bool isRealTime);
};
