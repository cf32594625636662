#pragma once

#include <functional>

// The launch-wide values the UI framework reads but does not own: the banner state and height
// (start-up's `Global.IsBannerActive`, gameplay's `GameConfig.BannerHeight`), the debug option
// `IsZhCNBoolean` and the button sound. Those owners sit above the foundation, so they install
// their readers here; until they have, the framework falls back to safe values (no banner, the
// height rule applied to the current screen, no Chinese adjustment, no sound). Main thread.
struct FoundationUiSettings {
    static bool IsBannerActive() { return isBannerActiveSource ? isBannerActiveSource() : false; }
    static inline std::function<bool()> isBannerActiveSource;

    // Reference pixels; without an installed reader: 260 when height / width is above 2.0,
    // 120 below 1.4, else 160, for the current screen.
    static float BannerHeight();
    static inline std::function<float()> bannerHeightSource;

    static bool IsZhCNBoolean() { return isZhCNSource ? isZhCNSource() : false; }
    static inline std::function<bool()> isZhCNSource;

    // The normal button sound of the sound manager; silent when nothing is installed.
    static void PlayButtonSound() {
        if (playButtonSound) playButtonSound();
    }
    static inline std::function<void()> playButtonSound;
};
