#pragma once

#include <array>

namespace QorEventSystem {

// The retry gate shared by the three channels: after 1, 2, 3 and 4 or more failed uploads in a
// row, every send is held back for 15, 30, 60 and 180 seconds of unscaled time after the last
// failure; any success opens it again. It lives in memory only and starts open. Main thread.
class QorEventsSendingFailRetryController {
public:
    static constexpr std::array<int, 5> mRetryIntervals = {0, 15, 30, 60, 180};
    static inline double mLastFailTime = 0;
    static inline int mCurrentRetryIntervalIndex = 0;

    static int mCurrentRetryInterval();
    static bool CanSendEvents();
    static void EventsSendingComplete(bool success);
    static void ResetForTests() {
        mLastFailTime = 0;
        mCurrentRetryIntervalIndex = 0;
    }
};

}  // namespace QorEventSystem
