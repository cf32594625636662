#include "services/ads/AdsSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/ui/UIExtension.h"

void AdsSettings::LogEvent(const std::string& name, const AdsEventParams& params) {
    if (logEvent) {
        logEvent(name, params);
        return;
    }
    engine::Log::Get("AdsSettings").debug("event {} (no analytics installed)", name);
}

std::chrono::system_clock::time_point AdsSettings::HostNow() {
    using namespace std::chrono;
    const auto since = duration_cast<system_clock::duration>(
        duration<double>(engine::Time::realtimeSinceStartupAsDouble()));
    static const system_clock::time_point startUp = system_clock::now() - since;
    return startUp + since;
}

float AdsSettings::RandomValue() {
    return random ? random() : engine::Random::Range(0.0f, 1.0f);
}

void AdsSettings::OpenDialog(const ZanCommon::DialogParams& params) {
    if (openDialog)
        openDialog(params);
    else
        UIExtension::OpenDialog(params);
}

void AdsSettings::ResetForTests() {
    skipAdSource = nullptr;
    interstitialAdUnitIdSource = nullptr;
    rewardedAdUnitIdSource = nullptr;
    bottomBannerAdUnitIdSource = nullptr;
    isReleaseModeSource = nullptr;
    logEvent = nullptr;
    setAdInternalEventEnable = nullptr;
    configSdkVersion = nullptr;
    trackAdSdkLaunchEvent = nullptr;
    clock = nullptr;
    random = nullptr;
    openDialog = nullptr;
    delayedCallOverride = nullptr;
}
