#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How a backend request failed.
enum class ErrorState { Unknown = 0, Error = 1, Aborted = 2, ConnectionTimedOut = 3, TimedOut = 4 };

std::string_view ToString(ErrorState state);

// The value every failure callback of the backend client receives: the end state, the HTTP
// status (0 when no answer arrived) and a message.
struct NetworkError {
    ErrorState state = ErrorState::Unknown;
    std::int32_t code = 0;
    std::string message;

    // "Req State:{0}, Code:{1}, msg:{2}" with the state's name.
    std::string ToString() const;
};
