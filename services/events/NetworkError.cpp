#include "services/events/NetworkError.h"

namespace QorEventSystem {

std::string_view ToString(ErrorState state) {
    switch (state) {
        case ErrorState::Unknown: return "Unknown";
        case ErrorState::Error: return "Error";
        case ErrorState::Aborted: return "Aborted";
        case ErrorState::ConnectionTimedOut: return "ConnectionTimedOut";
        case ErrorState::TimedOut: return "TimedOut";
    }
    return "Unknown";
}

std::string NetworkError::ToString() const {
    return "Req State:" + std::string(QorEventSystem::ToString(state)) +
           ", Code:" + std::to_string(code) + ", msg:" + message;
}

}  // namespace QorEventSystem
