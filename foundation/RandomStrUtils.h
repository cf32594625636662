#pragma once

#include <string>
#include <string_view>

// Random texts of lower-case letters a to z (the event system builds its custom user id from one).
class RandomStrUtils {
public:
    static constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";

    // `length` letters drawn uniformly with a freshly seeded generator; the empty text for 0 or
    // less. Each call seeds from the system's random source, so two calls in the same millisecond
    // (or on two devices started at the same moment) do not give the same text.
    static std::string GenerateRandomString(int length);
};

namespace QorEventSystem::Utils {
// The event system's copy of the same helper.
using ::RandomStrUtils;
}  // namespace QorEventSystem::Utils
