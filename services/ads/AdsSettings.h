#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ui/DialogParams.h"

// Parameters of an analytics event, in the order they are sent.
using AdsEventParams = std::vector<std::pair<std::string, std::string>>;

// What the ad layer reads or calls but does not own. The debug option that skips ads lives in
// the debug layer above; the build configuration's ad units, the review-mode answer, the
// analytics fan-out and the event tracker are installed by their owners when those are set up.
// Until then the safe values hold: ads are not skipped, no ad unit is configured (nothing
// loads), not review mode, and events are only written to the log. The clock, the random draw
// and the dialog opener have working defaults; tests replace them. Main thread.
struct AdsSettings {
    // `DebugOptions.SkipAdBoolean`.
    static bool SkipAdBoolean() { return skipAdSource ? skipAdSource() : false; }
    static inline std::function<bool()> skipAdSource;

    // The build configuration's ad units; empty when not configured.
    static std::string MaxInterstitialAdUnitId() { return Text(interstitialAdUnitIdSource); }
    static std::string MaxRewardedAdUnitId() { return Text(rewardedAdUnitIdSource); }
    static std::string MaxBottomBannerAdUnitId() { return Text(bottomBannerAdUnitIdSource); }
    static inline std::function<std::string()> interstitialAdUnitIdSource;
    static inline std::function<std::string()> rewardedAdUnitIdSource;
    static inline std::function<std::string()> bottomBannerAdUnitIdSource;

    // `ReleaseModeTool.IsReleaseMode` (review mode).
    static bool IsReleaseMode() { return isReleaseModeSource ? isReleaseModeSource() : false; }
    static inline std::function<bool()> isReleaseModeSource;

    // `EventLogger.LogEvent` without a once-key.
    static void LogEvent(const std::string& name, const AdsEventParams& params);
    static inline std::function<void(const std::string&, const AdsEventParams&)> logEvent;

    // The event tracker's entry points reserved for the ad layer.
    static inline std::function<void(bool)> setAdInternalEventEnable;
    static inline std::function<void(const std::string&)> configSdkVersion;
    static inline std::function<void()> trackAdSdkLaunchEvent;

    // The device's local clock: the wall time at start-up moved on by the host's clock, which
    // is the real one in a window and the frames' simulated one headless, so a replayed touch
    // script meets the same interstitials however fast the machine runs it.
    static std::chrono::system_clock::time_point Now() { return clock ? clock() : HostNow(); }
    static std::chrono::system_clock::time_point HostNow();
    static inline std::function<std::chrono::system_clock::time_point()> clock;

    // A uniform draw from 0 to 1 inclusive.
    static float RandomValue();
    static inline std::function<float()> random;

    // Opens the common dialog (`UIExtension.OpenDialog` unless replaced).
    static void OpenDialog(const ZanCommon::DialogParams& params);
    static inline std::function<void(const ZanCommon::DialogParams&)> openDialog;

    // Runs `call` after `seconds` of game time on `owner`'s routines (the ad wrappers' delayed
    // reload). Tests may take the calls over to see the delays.
    static inline std::function<void(const std::string& owner, float seconds,
                                     std::function<void()> call)>
        delayedCallOverride;

    // Every hook back to empty (tests).
    static void ResetForTests();

private:
    static std::string Text(const std::function<std::string()>& source) {
        return source ? source() : std::string();
    }
};
