#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Gui.h"

// A developer frame-rate counter drawn in the top-left corner: refreshed twice a second from
// the last frame's time, "Pause" while the time scale is not 1.
class Fps : public engine::GuiBehaviour {
public:
    engine::Color textColor = engine::Color::white;
    std::string label;
    float count = 0;
    engine::GUIStyle style;

protected:
    void Start() override;
    void OnGUI() override;

private:
    engine::Routine Count();
};
