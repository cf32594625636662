#pragma once

#include <optional>

#include "engine/math/Vector3.h"

// The tap test shared by the sticker and decoration layers: a press of the primary pointer
// followed by a release less than `Interval` later is a tap; a cool-down after a removal keeps
// the tap that pressed a button from picking. Poll() once per frame; it answers the world point
// the main camera's ray through the pointer hit (up to 100 units, default layers) on a tap.
class TapPicker {
public:
    float Interval = 0.2f;
    float firstClicked = 0;
    float secondClicked = 0;
    float nextClick = 0;

    std::optional<engine::Vector3> Poll();
    // The double-tap variant: true when less than `Interval` passed since the last press.
    bool DoubleTap();
};
