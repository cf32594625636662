#pragma once

#include <functional>

namespace engine {

// Stand-in for the system's advertising-tracking consent. This build presents itself as
// Android, which has no consent prompt: the status is always "unknown" (4), the advertising id
// may be read, and a request answers at once with that status. Requests are counted.
class TrackingConsent {
public:
    // Consent states, numbered as the game's consent bridge numbers them.
    static constexpr int kNotDetermined = 0;
    static constexpr int kRestricted = 1;
    static constexpr int kDenied = 2;
    static constexpr int kAuthorized = 3;
    static constexpr int kUnknown = 4;

    static int Status();
    static bool CanReadAdvertisingId();
    // Calls `answer` with the status before returning.
    static void Request(const std::function<void(int status)>& answer);

    static int requestCount();
    static void ResetForTests();
};

}  // namespace engine
