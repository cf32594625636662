#pragma once

// Constants the game's subsystems share. (Resource folders, preference keys, message and view
// names join here as their subsystems land.)
class GameConfig {
public:
    // Height of the bottom banner in reference pixels, by the screen's height-to-width ratio:
    // 260 above 2.0, else 120 below 1.4, else 160.
    static float BannerHeight();
};
