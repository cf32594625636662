#pragma once

#include <string>

#include "state/GameSetupConfig.h"


// Runs the one-time set-up of the service layers, in a fixed order, once per run: debug mode,
// tracking consent and the ad-network plug-in, the backend client's name, the main-thread
// dispatcher, the mediation SDK with the A/B group, the analytics sinks and the event system,
// the social SDK, the launch sign-in and the attribution SDK.
class GameSetup {
public:
    static constexpr const char* kConfigAssetName = QorGameSetup::kConfigAssetName;
    static constexpr const char* kSettingsVariable = QorGameSetup::kSettingsVariable;
    static constexpr const char* kSettingsFileName = QorGameSetup::kSettingsFileName;

    static void StartSetup();
    static const QorGameSetup::GameSetupConfig& appConfig();
    static bool InDebugMode() { return appConfig().InDebugMode; }
    static bool IsIosHighVersion() { return true; }
    static bool IsIosHighVersionReleaseMode() { return false; }
    static bool ExistNormalApp() { return true; }
    static std::string iOSAppId() { return appConfig().AppsFlyerIOSAppID; }

    // Called when the splash closes; with this build's fixed values it requests nothing.
    static void releaseModePopupIDFA();

    // Connects the layers that read the build configuration, the A/B group or the review answer
    // through hooks (the ad layer, the backend, the event system, the analytics fan-out).
    static void InstallHooks();

    static bool HasSetup() { return hasSetup; }
    static void ResetForTests();
    // Replaces the build configuration read from content (tests of the debug build).
    static void SetConfigForTests(const QorGameSetup::GameSetupConfig& config);

private:
    static void setUp();
    static void configDebugMode();
    static void configIDFA();
    static void configAds();
    static void RequestAppTrackingCallback();
    static void configClient();
    static void configMainThreadDispatcher();
    static void configMediationSDK();
    static void configEventLoggers();
    static void startOrvaneLaunchProcess();

    static inline bool hasSetup = false;
    static inline bool waitAdInit = false;
    static inline bool adsStarted = false;
};
