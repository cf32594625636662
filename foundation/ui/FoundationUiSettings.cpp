/*
 * Works out the banner height from an installed reader or, failing that, from the screen's
 * proportions.
 */
#include "foundation/ui/FoundationUiSettings.h"

#include "engine/platform/Screen.h"

float FoundationUiSettings::BannerHeight() {
    if (bannerHeightSource) return bannerHeightSource();
    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    // 1080 x 1920 gives 1.78 and so 160; a zero width gives 0 and so 120.
    const float ratio = w > 0 ? h / w : 0.0f;
    if (ratio > 2.0f) return 260.0f;
    if (ratio < 1.4f) return 120.0f;
    return 160.0f;
}
