/*
 * Turns a request failure into text for logs and messages.
 */
#include "services/backend/NetworkError.h"

#include "foundation/TextFormatter.h"

std::string_view ToString(ErrorState state) {
    switch (state) {
        case ErrorState::Unknown:
            return "Unknown";
        case ErrorState::Error:
            return "Error";
        case ErrorState::Aborted:
            return "Aborted";
        case ErrorState::ConnectionTimedOut:
            return "ConnectionTimedOut";
        case ErrorState::TimedOut:
            return "TimedOut";
    }
    return "Unknown";
}

std::string NetworkError::ToString() const {
    // The leading :: picks the free function; plain ToString would find this member, which takes
    // no argument. A timeout gives "Req State:TimedOut, Code:0, msg:...".
    return TextFormatter::Format(
        "Req State:{0}, Code:{1}, msg:{2}",
        {FormatArg(::ToString(state)), FormatArg(code), FormatArg(message)});
}
