#pragma once

#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

// The display the game draws to, in pixels. The host sets it (the window size,
// or the headless frame size); the game reads it. The safe area is the whole
// screen unless the host sets one; it is not clipped to the screen.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static ScreenOrientation orientation();
    static Rect safeArea();
    // The display mode; the same size as the screen unless the host says otherwise.
    static Resolution currentResolution();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetOrientation(ScreenOrientation orientation);
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();
    static void SetCurrentResolution(Resolution resolution);

    // Back to the start-up state: 540 x 1080 portrait, 160 dpi.
    static void ResetForTests();
};

}  // namespace engine
