#include "services/events/QorEventClock.h"

#include "engine/core/Time.h"

namespace QorEventSystem {

std::chrono::system_clock::time_point QorEventClock::UtcNow() {
    return UtcNowSource ? UtcNowSource() : std::chrono::system_clock::now();
}

double QorEventClock::UnscaledTime() {
    return UnscaledTimeSource ? UnscaledTimeSource()
                              : static_cast<double>(engine::Time::unscaledTime());
}

}  // namespace QorEventSystem
