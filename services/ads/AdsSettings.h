#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Parameters of an analytics event, in the order they are sent.
using AdsEventParams = std::vector<std::pair<std::string, std::string>>;

// What the ad layer reads or calls. The build configuration's ad units, the review-mode answer
// and the analytics fan-out sit below it and are read directly. The debug option that skips ads
// lives in the debug layer above, and the event tracker in the event system above: their owners
// connect those hooks when the game is composed. Until then ads are not skipped, and a call into
// the tracker is an error naming the missing hook. The clock and the random draw are the
// host's; tests replace them. Main thread.
struct AdsSettings {
    // `DebugOptions.SkipAdBoolean`.
    static bool SkipAdBoolean() { return skipAdSource ? skipAdSource() : false; }
    static inline std::function<bool()> skipAdSource;

    // The build configuration's ad units; empty when not configured.
    static std::string MaxInterstitialAdUnitId();
    static std::string MaxRewardedAdUnitId();
    static std::string MaxBottomBannerAdUnitId();

    // `ReleaseModeTool.IsReleaseMode` (review mode).
    static bool IsReleaseMode();

    // `EventLogger.LogEvent` without a once-key.
    static void LogEvent(const std::string& name, const AdsEventParams& params);

    // The event tracker's entry points reserved for the ad layer.
    static inline std::function<void(bool)> setAdInternalEventEnable;
    static inline std::function<void(const std::string&)> configSdkVersion;
    static inline std::function<void()> trackAdSdkLaunchEvent;
    // Calls all three as the ad layer starts: enables the internal events, names the SDK's
    // version and tracks the launch.
    static void StartAdSdkEvents(const std::string& sdkVersion);

    // The device's local clock: the wall time at start-up moved on by the host's clock, which
    // is the real one in a window and the frames' simulated one headless, so a replayed touch
    // script meets the same interstitials however fast the machine runs it.
    static std::chrono::system_clock::time_point Now() { return clock ? clock() : HostNow(); }
    static std::chrono::system_clock::time_point HostNow();
    static inline std::function<std::chrono::system_clock::time_point()> clock;

    // A uniform draw from 0 to 1 inclusive.
    static float RandomValue();
    static inline std::function<float()> random;

    // Runs `call` after `seconds` of game time on `owner`'s routines (the ad wrappers' delayed
    // reload). Tests may take the calls over to see the delays.
    static inline std::function<void(const std::string& owner, float seconds,
                                     std::function<void()> call)>
        delayedCallOverride;

    // Every hook back to empty (tests).
    static void ResetForTests();
};
