#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips its children's drawing and ray casts to its rect (as a screen-aligned rectangle). The
// graphic on the mask's own object is drawn only with showMaskGraphic.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
