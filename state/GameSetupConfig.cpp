/*
 * Builds the run's configuration from two sources and keeps it for later callers. Load() fills a
 * fresh record from the content asset, then adds the service keys from the settings file.
 * AppConfig() calls it on first use and hands out the held record, which SetAppConfigForTests()
 * can replace or drop.
 */
#include "state/GameSetupConfig.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "foundation/SecretSettingsFile.h"

namespace QorGameSetup {
namespace {

engine::Logger& Log() {
    return engine::Log::Get("GameSetup");
}

std::optional<GameSetupConfig> current;

// A missing key or a value of another type leaves the target as it was, so one bad entry doesn't
// spoil the rest.
void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

void ReadBool(const nlohmann::json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}

}  // namespace

GameSetupConfig GameSetupConfig::Load(const std::string& assetName) {
    GameSetupConfig c;
    auto asset = engine::Resources::Load<engine::TextAsset>(assetName);
    if (!asset) {
        Log().error("the build configuration \"{}\" is missing; using empty values", assetName);
    } else {
        // With exceptions switched off, malformed text gives a discarded value, which fails the
        // is_object() test below and ends in the logged fallback.
        nlohmann::json j = nlohmann::json::parse(asset->text(), nullptr, false);
        if (!j.is_object()) {
            Log().error("the build configuration \"{}\" is not a JSON object; using empty values",
                        assetName);
        } else {
            ReadText(j, "StartBuildTime", c.StartBuildTime);
            ReadText(j, "ClientName", c.ClientName);
            ReadBool(j, "InDebugMode", c.InDebugMode);
            ReadText(j, "ApplicationIdentifier", c.ApplicationIdentifier);
            ReadText(j, "MaxInterstitialAdUnitId", c.MaxInterstitialAdUnitId);
            ReadText(j, "MaxRewardedAdUnitId", c.MaxRewardedAdUnitId);
            ReadText(j, "MaxBottomBannerAdUnitId", c.MaxBottomBannerAdUnitId);
            ReadText(j, "AppsFlyerIOSAppID", c.AppsFlyerIOSAppID);
            ReadBool(j, "OrvaneUmengEventLoggerType", c.OrvaneUmengEventLoggerType);
        }
    }
#ifdef LQ_DEBUG_BUILD
    // The tester's build (LACQUERLY_DEBUG_BUILD) is a debug build whatever the content says.
    c.InDebugMode = true;
#endif
    // The keys of outside services are settings of the build, kept out of the content.
    const nlohmann::json s = SecretSettingsFile::Load(kSettingsVariable,
                                                      kSettingsFileName, "GameSetup");
    // These four are read from the settings file alone; entries of the same name in the content
    // asset are ignored.
    SecretSettingsFile::ReadText(s, "MaxSdkKey", c.MaxSdkKey);
    SecretSettingsFile::ReadText(s, "FacebookId", c.FacebookId);
    SecretSettingsFile::ReadText(s, "AppsFlyerKey", c.AppsFlyerKey);
    SecretSettingsFile::ReadText(s, "UmengAppKey", c.UmengAppKey);
    return c;
}

const GameSetupConfig& AppConfig() {
    if (!current) {
        // The result is kept even when loading fell back to empty values, so a failed load isn't
        // tried again in this run.
        current = GameSetupConfig::Load(kConfigAssetName);
        Log().info("app config : QorGameSetup.GameSetupConfig");
    }
    return *current;
}

// The record is copied, so the caller's object may go away afterwards. Passing null destroys the
// held one, and references obtained from AppConfig() must not be used after that.
void SetAppConfigForTests(const GameSetupConfig* config) {
    if (config)
        current = *config;
    else
        current.reset();
}

}  // namespace QorGameSetup
