/*
 * Times the shared backoff from a failure count and the moment of the last failure; batchers ask
 * before uploading and report each result.
 */
#include "services/events/QorEventsSendingFailRetryController.h"

#include <algorithm>

#include "services/events/QorEventClock.h"

namespace QorEventSystem {

int QorEventsSendingFailRetryController::mCurrentRetryInterval() {
    // An index of 7 reads slot 4, so the wait stays at 180.
    return mRetryIntervals[static_cast<size_t>(std::min(4, mCurrentRetryIntervalIndex))];
}

bool QorEventsSendingFailRetryController::CanSendEvents() {
    int wait = mCurrentRetryInterval();
    if (wait <= 0) return true;
    return QorEventClock::UnscaledTime() - mLastFailTime >= static_cast<double>(wait);
}

void QorEventsSendingFailRetryController::EventsSendingComplete(bool success) {
    if (success) {
        mCurrentRetryIntervalIndex = 0;
        return;
    }
    mLastFailTime = QorEventClock::UnscaledTime();
    // The cap keeps a long outage from overflowing the int.
    if (mCurrentRetryIntervalIndex < 1000000) ++mCurrentRetryIntervalIndex;  // read clamped
}

}  // namespace QorEventSystem
