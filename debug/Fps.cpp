#include "debug/Fps.h"

#include <cmath>

#include "engine/core/Time.h"

using namespace engine;

void Fps::Start() {
    StartCoroutine(Count());
}

// Real-time waits: a paused game (time scale 0) still refreshes the label.
Routine Fps::Count() {
    style.normal.textColor = textColor;
    guiDepth = 2;
    for (;;) {
        if (Time::timeScale() != 1.0f) {
            label = "Pause";
            co_await WaitForSecondsRealtime(0.5f);
            continue;
        }
        co_await WaitForSecondsRealtime(0.1f);
        const float frame = Time::deltaTime();
        if (frame > 0) {
            count = 1.0f / frame;
            // nearbyint rounds halves to the even number.
            label = "FPS :" + std::to_string(static_cast<long long>(std::nearbyint(count)));
        }
        co_await WaitForSecondsRealtime(0.5f);
    }
}

void Fps::OnGUI() {
    GUI::Label(Rect{5, 10, 100, 25}, label, style);
}
