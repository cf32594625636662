#pragma once

#include <functional>
#include <string>

namespace engine {

// Stand-in for the platform's asynchronous advertising-identifier request. A request either is
// refused at once (no support) or answers on the main thread (the next hand-back of work) with
// the id, the tracking flag and an error text. Answers can be held back until released (tests).
class AdvertisingIdentifier {
public:
    using Answer =
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

    // The all-zero id is what a device answers when the player limits ad tracking.
    static constexpr const char* kDefaultId = "00000000-0000-0000-0000-000000000000";

    // False when the request is refused; `answer` is then never called.
    static bool RequestAsync(Answer answer);

    static void SetSupported(bool supported);
    static void SetId(std::string id);
    static void SetHoldAnswers(bool hold);
    // Posts the held answers to the main thread.
    static void ReleaseHeld();
    static int requestCount();
    static void ResetForTests();
};

}  // namespace engine
