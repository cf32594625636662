#pragma once

#include <chrono>
#include <functional>

namespace QorEventSystem {

// The two clocks of the event system: UTC wall time for the records' stamps, and the engine's
// unscaled seconds since start-up for the session and retry timers. Tests install their own.
struct QorEventClock {
    static inline std::function<std::chrono::system_clock::time_point()> UtcNowSource;
    static inline std::function<double()> UnscaledTimeSource;

    static std::chrono::system_clock::time_point UtcNow();
    static double UnscaledTime();
    static void ResetForTests() {
        UtcNowSource = {};
        UnscaledTimeSource = {};
    }
};

}  // namespace QorEventSystem
