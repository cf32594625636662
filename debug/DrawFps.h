#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Gui.h"

// A developer frame-rate box: frames counted over about a second of unscaled time, written with
// two decimals in white (20 and up), yellow (above 15) or red.
class DrawFps : public engine::GuiBehaviour {
public:
    float timee = 0;
    int frameCount = 0;
    float fps = 0;
    bool DrawFPS = true;
    engine::GUIStyle fontStyle;
    engine::Rect Rect{50, 10, 250, 150};

protected:
    void OnGUI() override;
};
