#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/QorSwitcherConfig.h"
#include "data/GameDataSettings.h"
#include "foundation/FoundationSettings.h"

// Launch-wide state of the game: fixed names, launcher flags, the banner flag and the current
// remote switches. The values the foundation reads live in FoundationSettings; the members here
// are those same variables under their launch-wide names.
class Global {
public:
    static constexpr std::string_view ASSET_BASE_PATH = FoundationSettings::ASSET_BASE_PATH;
    static constexpr std::string_view ASSET_VIEW_PATH = FoundationSettings::ASSET_VIEW_PATH;
    // Copied from the launcher's flag when the first scene wakes.
    static inline bool& IS_USEBUNDLES = FoundationSettings::IS_USEBUNDLES;
    // SHA-1 package names are off in this build and never switched on.
    static constexpr bool IS_USESHA1_BUNDLES = false;
    // Set by the launcher: the catalogue is read from the built-in "LocalData/Data".
    static inline bool& LoadLocalConfig = GameDataSettings::LoadLocalConfig;

    // Preference keys.
    static constexpr std::string_view FIST_LAUNCH_TIME_KEY = "FistLaunchTime";
    static constexpr std::string_view REMOTE_CONFIG_KEY = "REMOTECONFIG";

    // True while the bottom banner ad shows. Setting it stores the flag, then broadcasts
    // "ShowBanner" with the new value to every open view.
    static bool IsBannerActive() { return isBannerActive; }
    static void SetIsBannerActive(bool active);

    // The current remote switches: the record received at the launch sign-in, else the one
    // restored earlier in the run, else the one stored under "REMOTECONFIG" (restored now and
    // kept), else the defaults.
    static const QorSwitcherConfig& RemoteConfig();
    // The launch sign-in's record; it wins from now on.
    static void SetRemoteConfig(const QorSwitcherConfig& config);

    // Writes "FistLaunchTime" (local clock, whole seconds since 1970) when it is missing or
    // empty; never rewrites it. The launch flow calls it when the splash screen initialises.
    static void RecordFistLaunchTime();

    // Installs the foundation's read of the remote switches (also done by RemoteConfig()).
    static void InstallFoundationHooks();

    // Back to the launch state (tests).
    static void ResetForTests();

private:
    static inline bool isBannerActive = false;
};
