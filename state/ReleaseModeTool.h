#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Tells whether the running copy is looked at by a store review: an IP lookup at launch (a
// provider name containing "Apple") and the application version against the switch record's
// `onlineVersion`. On this platform the answer is always false; the lookup still runs and its
// result is kept under "ReleaseModeSpecificIP". The lookup's address and key are settings; when
// they are not configured no request is made. Every outcome calls the completion handler.
class ReleaseModeTool : public engine::Behaviour {
public:
    static constexpr const char* kSpecificIPKey = "ReleaseModeSpecificIP";
    // The longest the lookup may take, so the splash always hears back.
    static constexpr double kLookupTimeoutSeconds = 10.0;

    void CheckXYZStatus(std::function<void()> completeHandler);
    static bool IsReleaseMode();
    static void MatchEventLog() {}

    static bool HasSyncOnce() { return hasSyncOnce; }
    static bool SpecificIP() { return specificIP; }
    // Reads the answer's text: whether the provider is the store's reviewers.
    static void ApplyAnswer(const std::string& text);
    // The platform answer (tests of the other platforms' rule).
    static bool IsReleaseModeOn(bool android, const std::string& applicationVersion);

    // Puts an answer in for tests of the review-mode branches (this platform never is in
    // review); nothing goes back to the real answer. ResetForTests clears it too.
    static void SetReleaseModeForTests(std::optional<bool> answer) { releaseModeForTests = answer; }
    static void ResetForTests();

private:
    engine::Routine StartCheckRequest(std::function<void()> completeHandler);

    static inline bool hasSyncOnce = false;
    static inline bool specificIP = true;
    static inline std::string IP;
    static inline std::optional<bool> releaseModeForTests;
};
