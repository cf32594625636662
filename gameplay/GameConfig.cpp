/*
 * Picks the banner height from the screen's shape.
 */
#include "gameplay/GameConfig.h"

#include "engine/platform/Screen.h"

float GameConfig::BannerHeight() {
    const int width = engine::Screen::width();
    if (width <= 0) return 160.0f;  // no screen yet: the middle size
    // The cast avoids integer division: 1920 / 1080 gives 1.78 and so 160, not 1 and 120.
    const double ratio = static_cast<double>(engine::Screen::height()) / width;
    if (ratio > 2.0) return 260.0f;
    // Both limits are strict, so exactly 2.0 or 1.4 gives 160.
    if (ratio < 1.4) return 120.0f;
    return 160.0f;
}
