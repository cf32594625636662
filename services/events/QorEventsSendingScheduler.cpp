/*
 * Drives the three channels over time: a first pass when activated, then a repeating loop, with
 * pause and quit passed on to the handlers. Each handler pointer is tested before use, so an
 * absent channel is skipped.
 */
#include "services/events/QorEventsSendingScheduler.h"

#include "engine/core/Scene.h"
#include "services/events/QorAdSDKInternalEventHandler.h"
#include "services/events/QorBehaviorEventHandler.h"
#include "services/events/QorMonetizationEventHandler.h"

namespace QorEventSystem {

void QorEventsSendingScheduler::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void QorEventsSendingScheduler::Activate() {
    // SendLoop waits before its first pass, so without this call pending records would sit for a
    // whole interval.
    StartCoroutine(Flush());
    StartCoroutine(SendLoop());
}

engine::Routine QorEventsSendingScheduler::Flush() {
    if (MonetizationEventHandler) {
        MonetizationEventHandler->SubmitRecords();
        // Spaces the channels out; an absent handler adds no wait.
        co_await engine::WaitForSeconds(kFlushStep);
    }
    if (BehaviorEventHandler) {
        BehaviorEventHandler->SubmitRecords();
        co_await engine::WaitForSeconds(kFlushStep);
    }
    if (AdSDKInternalEventHandler) AdSDKInternalEventHandler->SubmitRecords();
}

engine::Routine QorEventsSendingScheduler::SendLoop() {
    while (true) {
        co_await engine::WaitForSeconds(Qor_Events_Send_Interval);
        // Awaited, so passes from this loop never overlap and the next interval starts after the
        // pass ends.
        co_await Flush();
    }
}

void QorEventsSendingScheduler::OnApplicationPause(bool paused) {
    if (paused)
        AppEnterBackground();
    else
        AppEnterForeground();
}

void QorEventsSendingScheduler::AppEnterBackground() {
    mEnterBackgroundBefore = true;
    if (MonetizationEventHandler) MonetizationEventHandler->AppEnterBackground();
    if (BehaviorEventHandler) BehaviorEventHandler->AppEnterBackground();
    if (AdSDKInternalEventHandler) AdSDKInternalEventHandler->AppEnterBackground();
}

void QorEventsSendingScheduler::AppQuit() {
    if (MonetizationEventHandler) MonetizationEventHandler->AppQuit();
    if (BehaviorEventHandler) BehaviorEventHandler->AppQuit();
    if (AdSDKInternalEventHandler) AdSDKInternalEventHandler->AppQuit();
}

void QorEventsSendingScheduler::AppEnterForeground() {
    // A foreground call with no earlier background, as at startup, must not count as a new
    // session.
    if (!mEnterBackgroundBefore) return;
    mEnterBackgroundBefore = false;
    if (MonetizationEventHandler) MonetizationEventHandler->TrackAppSessionLaunchEvent();
}

}  // namespace QorEventSystem
