#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QorEventSystem {

// How an event upload failed.
enum class ErrorState { Unknown = 0, Error = 1, Aborted = 2, ConnectionTimedOut = 3, TimedOut = 4 };

std::string_view ToString(ErrorState state);

// The failure value of the event transport: end state, HTTP status (0 without an answer), message.
struct NetworkError {
    ErrorState state = ErrorState::Unknown;
    std::int32_t code = 0;
    std::string message;

    // "Req State:{0}, Code:{1}, msg:{2}" with the state's name.
    std::string ToString() const;
};

}  // namespace QorEventSystem
