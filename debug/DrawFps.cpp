/*
 * Averages the OnGUI calls over at least a second and draws the result, coloured by speed.
 */
#include "debug/DrawFps.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

using namespace engine;

void DrawFps::OnGUI() {
    if (!DrawFPS) return;
    timee += Time::unscaledDeltaTime();
    ++frameCount;
    if (timee >= 1.0f && frameCount > 0) {
        // 30 calls in 1.2 s show 25.00, in white.
        fps = float(frameCount) / timee;
        timee = 0;
        frameCount = 0;
    }
    fontStyle.fontSize = 50;
    fontStyle.normal.textColor = fps >= 20 ? Color::white : fps > 15 ? Color::yellow : Color::red;
    GUI::Box(Rect, fmt::format("{:.2f}", fps), fontStyle);
}
