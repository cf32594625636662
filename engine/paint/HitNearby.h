#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Paints at its own place: every frame while enabled, active and `pressing`, sends one hit point
// at this object's position and rotation to the hit-point receivers (painters) on this object.
class HitNearby : public Behaviour {
public:
    bool pressing = true;
    float pressure = 1.0f;
    bool preview = false;
    int priority = 0;

    // One hit now, whatever `pressing` says.
    void HitNow();

protected:
    void Update() override;
};

}  // namespace engine
