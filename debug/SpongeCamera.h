#pragma once

#include "engine/core/Behaviour.h"

// Camera mover of the sponge-stamp demo.
class SpongeCamera : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.8f;

    // Moves this object to the world origin.
    void Move2Finger();
};
