#include "startup/Global.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/TimeUtils.h"
#include "foundation/ui/FoundationUiSettings.h"
#include "gameplay/GameConfig.h"

namespace {

std::optional<QorSwitcherConfig> signInConfig;
std::optional<QorSwitcherConfig> restoredConfig;
const QorSwitcherConfig defaultConfig{};

}  // namespace

void Global::SetIsBannerActive(bool active) {
    isBannerActive = active;
    engine::MessageBus::Broadcast("ShowBanner", active);
}

void Global::InstallFoundationHooks() {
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
        if (!text.empty()) {
            if (auto parsed = QorSwitcherConfig::FromJson(text)) {
                restoredConfig = *parsed;
                return *restoredConfig;
            }
        }
    }
    return defaultConfig;
}

void Global::SetRemoteConfig(const QorSwitcherConfig& config) {
    InstallFoundationHooks();
    signInConfig = config;
}

void Global::RecordFistLaunchTime() {
    const std::string key(FIST_LAUNCH_TIME_KEY);
    if (!OrvaneSetting::GetString(key, "").empty()) return;
    OrvaneSetting::SetString(key, std::to_string(TimeUtils::GetCurrentLocalSeconds()));
    OrvaneSetting::Save();  // written once; do not lose it to an early crash
}

void Global::ResetForTests() {
    signInConfig.reset();
    restoredConfig.reset();
    isBannerActive = false;
    IS_USEBUNDLES = false;
    LoadLocalConfig = false;
}
