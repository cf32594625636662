/*
 * Holds the launch-wide state and decides which switch record is in force. RemoteConfig() looks
 * through the sign-in record, the restored one, the stored text and the configuration cache, in
 * that order; SetRemoteConfig() and ApplyMediaConfig() change what it finds. The foundation layer
 * reads the switches, banner flag and banner height back through hooks installed here. The
 * remaining helpers classify the screen, format numbers and record the first launch.
 */
#include "state/Global.h"

#include <nlohmann/json.hpp>

#include "services/backend/QorConfigCache.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/platform/Screen.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/TimeUtils.h"
#include "foundation/ui/FoundationUiSettings.h"
#include "state/GameConfig.h"
#include "state/Env.h"
#include "state/GameSetupConfig.h"

#include <cstdio>

namespace {

// Both stay empty until filled, and the sign-in record hides the restored one for as long as it is
// set.
std::optional<QorSwitcherConfig> signInConfig;
std::optional<QorSwitcherConfig> restoredConfig;
// The configuration cache's record as last read; not kept as the record in force.
QorSwitcherConfig cacheCopy;
// The stored text that could not be read, so it is reported once.
std::string rejectedStoredText;

}  // namespace

void Global::SetIsBannerActive(bool active) {
    // The flag must change before the broadcast, so that a listener asking IsBannerActive() gets
    // the new value.
    isBannerActive = active;
    engine::MessageBus::Broadcast(GameConfig::EVENT::SHOW_BANNER, active);
}

void Global::InstallFoundationHooks() {
    // A source that is already set is kept, which makes repeated calls harmless and lets another
    // one be installed beforehand.
    if (!FoundationSettings::isPlaySoundSource)
        FoundationSettings::isPlaySoundSource = [] { return RemoteConfig().IsPlaySound; };
    // Views fit their banner rectangle to these (the framework sits below us).
    if (!FoundationUiSettings::isBannerActiveSource)
        FoundationUiSettings::isBannerActiveSource = [] { return Global::IsBannerActive(); };
    if (!FoundationUiSettings::bannerHeightSource)
        FoundationUiSettings::bannerHeightSource = [] { return GameConfig::BannerHeight(); };
}

const QorSwitcherConfig& Global::RemoteConfig() {
    InstallFoundationHooks();
    if (signInConfig) return *signInConfig;
    if (restoredConfig) return *restoredConfig;
    const std::string key(REMOTE_CONFIG_KEY);
    if (OrvaneSetting::Has(key)) {
        std::string text = OrvaneSetting::GetString(key, "");
        if (auto parsed = QorSwitcherConfig::FromJson(text)) {
            restoredConfig = *parsed;
            return *restoredConfig;
        }
        // The bad text stays in the store and is met again on later calls; comparing it with the
        // last rejected one keeps the log to one entry per text.
        if (text != rejectedStoredText) {
            rejectedStoredText = text;
            engine::Log::Get("Global").error(
                "the stored switch record \"{}\" cannot be read; using the defaults", key);
        }
    }
    // Refreshed on each call that gets this far, so a reference returned earlier shows the newer
    // contents too.
    cacheCopy = QorConfigCache::Instance().RemoteConfig().switchers_config;
    return cacheCopy;
}

void Global::SetRemoteConfig(const QorSwitcherConfig& config) {
    InstallFoundationHooks();
    signInConfig = config;
    // Overrides go onto the held copy; the caller's record stays unchanged.
    signInConfig->UpdateConfigWithABTestConfig();
}

std::optional<std::string> Global::ApplyMediaConfig(const std::optional<std::string>& mediaSource,
                                                    const std::optional<std::string>& campaign) {
    // Called for its side effect: it fills restoredConfig or cacheCopy, one of which is needed
    // below when there is no sign-in record.
    RemoteConfig();
    QorSwitcherConfig* inForce = nullptr;
    if (signInConfig) {
        inForce = &*signInConfig;
    } else {
        // Pins the cache's record as the restored one. Changes made to cacheCopy itself would be
        // overwritten by the next RemoteConfig(). From here on the stored text and the cache are
        // no longer consulted, until a sign-in record takes over.
        if (!restoredConfig) restoredConfig = cacheCopy;
        inForce = &*restoredConfig;
    }
    return inForce->UpdateConfigWithMediaConfig(mediaSource, campaign);
}

Global::ScreenKind Global::ClassifyScreen(int width, int height) {
    if (width <= 0 || height <= 0) return ScreenKind::Ordinary;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    if (ratio > 2.0f) return ScreenKind::Tall;
    // The widening decides the edge case: 1400 / 1000 in single precision is slightly below 1.4,
    // so that screen is a tablet. At the other limit, 2160 / 1080 is exactly 2.0 and stays
    // ordinary.
    if (static_cast<double>(ratio) < 1.4) return ScreenKind::Tablet;
    return ScreenKind::Ordinary;
}

float Global::BannerHeight() {
    switch (ClassifyScreen(engine::Screen::width(), engine::Screen::height())) {
        case ScreenKind::Tall:
            return 260.0f;
        case ScreenKind::Tablet:
            return 120.0f;
        default:
            return 160.0f;
    }
}

// The first call may draw and store the group, through Env::ABMode().
std::string Global::GetABModePrefix() {
    return Env::ABMode() == CommonEnum::AB_MODE_TYPE::B ? "B_" : "A_";
}

std::string Global::GetABModeSuffix() {
    return Env::ABMode() == CommonEnum::AB_MODE_TYPE::B ? "_B" : "_A";
}

std::string Global::GetSimpleNumber(int number) {
    char buf[64];
    if (number < 1000) return std::to_string(number);
    if (number < 1000000) {
        std::snprintf(buf, sizeof buf, "%.2fK", number / 1000.0);
    } else if (number <= 999999999) {
        std::snprintf(buf, sizeof buf, "%.2fM", number / 1000000.0);
    } else {
        // The largest int, 2147483647, comes out as "2.15B".
        std::snprintf(buf, sizeof buf, "%.2fB", number / 1000000000.0);
    }
    return buf;
}

bool Global::IsIphoneAndOver10() {
    // -1 means undecided; the first call settles it at 0.
    if (isIphoneAndOver10 == -1) isIphoneAndOver10 = 0;
    return isIphoneAndOver10 == 1;
}

bool Global::IsBottomBannerValid() {
    return !QorGameSetup::AppConfig().MaxBottomBannerAdUnitId.empty();
}

void Global::RecordFistLaunchTime() {
    const std::string key(FIST_LAUNCH_TIME_KEY);
    if (!OrvaneSetting::GetString(key, "").empty()) return;
    OrvaneSetting::SetString(key, std::to_string(TimeUtils::GetCurrentLocalSeconds()));
    OrvaneSetting::Save();  // written once; do not lose it to an early crash
}

// Stored preferences and installed hooks survive this, so a record under "REMOTECONFIG" is
// restored again on the next read. cacheCopy needs no reset because it is refilled before use.
void Global::ResetForTests() {
    signInConfig.reset();
    restoredConfig.reset();
    rejectedStoredText.clear();
    isBannerActive = false;
    isIphoneAndOver10 = -1;
    IS_IPHONEX = IS_IPAD = false;
    IsFirstLaunch = IsSecondLaunch = false;
    SkipCutNail = false;
    IS_USEBUNDLES = false;
    LoadLocalConfig = false;
}
