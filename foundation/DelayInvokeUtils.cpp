/*
 * Runs a callback after a delay by starting a waiting routine on this component; the returned
 * handle refers to that routine.
 */
#include "foundation/DelayInvokeUtils.h"

engine::RoutineHandle DelayInvokeUtils::DelayInvoke(std::function<void()> action,
                                                    float delaySeconds, bool isRealTime) {
    return StartCoroutine(DelayToInvokeDo(std::move(action), delaySeconds, isRealTime));
}

engine::Routine DelayInvokeUtils::DelayToInvokeDo(std::function<void()> action, float delaySeconds,
                                                  bool isRealTime) {
    if (isRealTime)
        co_await engine::WaitForSecondsRealtime(delaySeconds);
    else
        co_await engine::WaitForSeconds(delaySeconds);
    // An empty action is allowed: the routine then just waits and ends.
    if (action) action();
}
