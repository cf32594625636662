#pragma once

#include "engine/core/Behaviour.h"

// Widens a perspective camera's field of view on screens taller than the 1125 x 2436 reference
// screen, so the hand keeps its width in view. Runs once, when the component starts.
class CameraAdjust : public engine::Behaviour {
public:
    static constexpr int kReferenceWidth = 1125;
    static constexpr int kReferenceHeight = 2436;

    // The factor the field of view is multiplied by for a screen of w x h pixels.
    static double FieldOfViewFactor(int width, int height);

protected:
    void Start() override;
};
