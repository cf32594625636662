#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/backend/QorSwitcherConfig.h"
#include "foundation/FoundationSettings.h"

// Launch-wide state of the game: fixed names, launcher flags, the banner flag and the current
// remote switches. The values the foundation reads live in FoundationSettings; the members here
// are those same variables under their launch-wide names.
class Global {
public:
    // Package and list names.
    static constexpr std::string_view BundleExtName = ".orvane3d";
    static constexpr std::string_view MainGameName = "mainshell";
    static constexpr std::string_view AssetVersionFileName = "assetVersion.txt";
    static constexpr std::string_view AssetListFileName = "assetList.txt";
    static constexpr std::string_view AssetUpdateVesionName = "Updataversion.txt";
    static constexpr std::string_view ORVANE_KEY_AB_MODE = "ABMODE";
    static constexpr std::string_view ORVANE_KEY_HOTSERVERURL = "HOTSERVERURL";
    static constexpr std::string_view ORVANE_KEY_REMOTE_CONFIG = "REMOTECONFIG";

    // This build presents itself as the Android build outside the editor.
    static constexpr bool ORVANE_IPHONE = false;
    static constexpr bool ORVANE_ANDROID = true;
    static constexpr bool ORVANE_EDITOR = false;
    static constexpr bool IS_EDITOR = false;
    // Byte offset at which bundle files start in bundle mode.
    static constexpr unsigned long long BUNDLE_OFFSET = 8;
    // Time-out in seconds of the package-list downloads.
    static constexpr int NET_TIME_OUT = 5;

    // Screen classes, set by the launcher from the height-to-width ratio.
    static inline bool IS_IPHONEX = false;
    static inline bool IS_IPAD = false;
    // Launch flags, set by the splash.
    static inline bool IsFirstLaunch = false;
    static inline bool IsSecondLaunch = false;
    // Free design skips nail cutting and filing (launcher flag).
    static inline bool SkipCutNail = false;

    enum class ScreenKind { Ordinary, Tall, Tablet };
    // Ratio height / width in single precision: above 2.0 tall; else, widened to double, below
    // 1.4 a tablet; else ordinary. A screen without a width counts as ordinary.
    static ScreenKind ClassifyScreen(int width, int height);
    // 260 for a tall screen, 120 for a tablet, 160 otherwise (reference pixels).
    static float BannerHeight();

    static std::string GetABModePrefix();
    static std::string GetABModeSuffix();
    // The coin counter's short text: 999, 1.50K, 2.35M, 1.50B.
    static std::string GetSimpleNumber(int number);
    // Never true on this platform.
    static bool IsIphoneAndOver10();
    // A bottom banner unit is configured in the build configuration.
    static bool IsBottomBannerValid();

    static constexpr std::string_view ASSET_BASE_PATH = FoundationSettings::ASSET_BASE_PATH;
    static constexpr std::string_view ASSET_VIEW_PATH = FoundationSettings::ASSET_VIEW_PATH;
    // Copied from the launcher's flag when the first scene wakes.
    static inline bool& IS_USEBUNDLES = FoundationSettings::IS_USEBUNDLES;
    // SHA-1 package names are off in this build and never switched on.
    static constexpr bool IS_USESHA1_BUNDLES = false;
    // Set by the launcher: the catalogue is read from the built-in "LocalData/Data".
    static inline bool LoadLocalConfig = false;

    // Preference keys.
    static constexpr std::string_view FIST_LAUNCH_TIME_KEY = "FistLaunchTime";
    static constexpr std::string_view REMOTE_CONFIG_KEY = "REMOTECONFIG";

    // True while the bottom banner ad shows. Setting it stores the flag, then broadcasts
    // "ShowBanner" with the new value to every open view.
    static bool IsBannerActive() { return isBannerActive; }
    static void SetIsBannerActive(bool active);

    // The current remote switches: the record received at the launch sign-in, else the one
    // restored earlier in the run, else the one stored under "REMOTECONFIG" (restored now and
    // kept; a stored text that is not a record is logged and dropped), else the configuration
    // cache's record.
    static const QorSwitcherConfig& RemoteConfig();
    // The launch sign-in's record; it wins from now on. The A/B group's overrides are applied.
    static void SetRemoteConfig(const QorSwitcherConfig& config);
    // The media-source override on the record in force (see QorSwitcherConfig); the matched key.
    static std::optional<std::string> ApplyMediaConfig(const std::optional<std::string>& mediaSource,
                                                       const std::optional<std::string>& campaign);

    // Writes "FistLaunchTime" (local clock, whole seconds since 1970) when it is missing or
    // empty; never rewrites it. The launch flow calls it when the splash screen initialises.
    static void RecordFistLaunchTime();

    // Installs the foundation's read of the remote switches (also done by RemoteConfig()).
    static void InstallFoundationHooks();

    // Back to the launch state (tests).
    static void ResetForTests();

private:
    static inline bool isBannerActive = false;
    static inline int isIphoneAndOver10 = -1;
};
