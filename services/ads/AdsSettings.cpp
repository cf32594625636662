/*
 * Answers the ad layer's questions from the build configuration, the review-mode tool and the
 * event logger, and supplies the host clock and random draw used while no hook replaces them. Ad
 * units are read afresh on each call, so caching is up to the caller.
 */
#include "services/ads/AdsSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "services/analytics/EventLogger.h"
#include "state/GameSetupConfig.h"
#include "state/ReleaseModeTool.h"

std::string AdsSettings::MaxInterstitialAdUnitId() {
    return QorGameSetup::AppConfig().MaxInterstitialAdUnitId;
}

std::string AdsSettings::MaxRewardedAdUnitId() {
    return QorGameSetup::AppConfig().MaxRewardedAdUnitId;
}

std::string AdsSettings::MaxBottomBannerAdUnitId() {
    return QorGameSetup::AppConfig().MaxBottomBannerAdUnitId;
}

bool AdsSettings::IsReleaseMode() {
    return ReleaseModeTool::IsReleaseMode();
}

void AdsSettings::LogEvent(const std::string& name, const AdsEventParams& params) {
    EventParams p;
    for (const auto& [k, v] : params) p.SetValue(k, v);
    // An event without parameters passes a null pointer instead of an empty set.
    EventLogger::Instance()->LogEvent(name, params.empty() ? nullptr : &p);
}

void AdsSettings::StartAdSdkEvents(const std::string& sdkVersion) {
    // Each hook is tested on its own, so an unconnected one logs its name and the others still
    // run; calling an empty std::function would throw.
    auto missing = [](const char* name) {
        engine::Log::Get("AdsSettings").error("AdsSettings::{} is not connected", name);
    };
    if (setAdInternalEventEnable)
        setAdInternalEventEnable(true);
    else
        missing("setAdInternalEventEnable");
    if (configSdkVersion)
        configSdkVersion(sdkVersion);
    else
        missing("configSdkVersion");
    if (trackAdSdkLaunchEvent)
        trackAdSdkLaunchEvent();
    else
        missing("trackAdSdkLaunchEvent");
}

std::chrono::system_clock::time_point AdsSettings::HostNow() {
    using namespace std::chrono;
    const auto since = duration_cast<system_clock::duration>(
        duration<double>(engine::Time::realtimeSinceStartupAsDouble()));
    // Computed on the first call only. If that call comes at 12:00:10 with 10 seconds elapsed,
    // this is 12:00:00, and a call at 25 seconds returns 12:00:25 even if the wall clock was
    // changed in between.
    static const system_clock::time_point startUp = system_clock::now() - since;
    return startUp + since;
}

float AdsSettings::RandomValue() {
    return random ? random() : engine::Random::Range(0.0f, 1.0f);
}

// The start-up time inside HostNow is a function static and survives this reset.
void AdsSettings::ResetForTests() {
    skipAdSource = nullptr;
    setAdInternalEventEnable = nullptr;
    configSdkVersion = nullptr;
    trackAdSdkLaunchEvent = nullptr;
    clock = nullptr;
    random = nullptr;
    delayedCallOverride = nullptr;
}
