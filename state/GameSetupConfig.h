#pragma once

#include <string>

// The build configuration: the content file "GameSetupOrvaneAndroidConfig" (names, the debug
// switch, ad units) with the build's keys and ids read from the start-up settings file (never
// from code, never logged). A missing or unreadable configuration is logged and leaves every
// value empty or false, so the set-up still runs and the launch goes on.
namespace QorGameSetup {
constexpr const char* kConfigAssetName = "GameSetupOrvaneAndroidConfig";
// Environment variable naming the start-up settings file; default name in the persistent folder.
constexpr const char* kSettingsVariable = "LACQUERLY_STARTUP_SETTINGS";
constexpr const char* kSettingsFileName = "startup-settings.json";

struct GameSetupConfig {
    std::string StartBuildTime;
    std::string ClientName;
    bool InDebugMode = false;
    std::string ApplicationIdentifier;
    std::string MaxSdkKey;
    std::string MaxInterstitialAdUnitId;
    std::string MaxRewardedAdUnitId;
    std::string MaxBottomBannerAdUnitId;
    std::string FacebookId;
    std::string AppsFlyerKey;
    std::string AppsFlyerIOSAppID;
    bool OrvaneUmengEventLoggerType = false;
    std::string UmengAppKey;

    // Loads the named configuration and overlays the settings file's values.
    static GameSetupConfig Load(const std::string& assetName);
};

// The build configuration of this run, loaded on first use (`GameSetup::appConfig`).
const GameSetupConfig& AppConfig();
// Replaces it (tests of the debug build), or with nothing forgets it so the next use reloads.
void SetAppConfigForTests(const GameSetupConfig* config);
}  // namespace QorGameSetup
