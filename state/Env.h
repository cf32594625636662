#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/CommonEnum.h"

// The environment of the run: test mode, the install's A/B group, the A/B-testing switch, and
// the addresses and paths of the content location, the app content and the persistent store.
class Env {
public:
    // Test mode selects the test content location; set by the set-up from the debug switch.
    static inline bool TestMode = false;
    static bool ABTestEnabled() { return abTestEnabled; }
    static void SetABTestEnabled(bool enabled) { abTestEnabled = enabled; }
    // The install's A/B group: the stored "ABMODE", else drawn once (0..99, 50 and up is B) and
    // stored.
    static CommonEnum::AB_MODE_TYPE ABMode();
    // The draw of the group (0..99); tests replace it.
    static inline std::function<int()> drawABNumber;

    // The application download address of the hot-update answer; nothing reads it.
    static inline std::string APPDownloadUrl;

    // The content location (`test_cdn` in test mode, else `cdn`), a base address ending in "/".
    static std::string UpdataVersionUrl();
    static std::string RemoteAssetsUrl() { return UpdataVersionUrl(); }
    static std::string GetPlatformName() { return "Android_V1.0"; }

    // The app content folder and the persistent store folder, each ending in "/".
    static std::string AppContentPath();
    static std::string StorePath();
    static std::string LocalAssetVersionPath();
    static std::string AppAssetVersionPath();
    static std::string RemoteAssetVersionPath();
    static std::string LocalAssetListPath();
    static std::string AppAssetListPath();
    static std::string RemoteAssetListPath();

    static void ResetForTests();

private:
    static inline bool abTestEnabled = false;
    static inline std::optional<CommonEnum::AB_MODE_TYPE> abMode;
};
