#pragma once

#include "engine/core/Behaviour.h"

// Sizes an orthographic camera by its aspect ratio when it wakes: on screens narrower than the
// reference the visible half-width stays fixed; on wider ones the size grows with the aspect.
class CameraAuto : public engine::Behaviour {
public:
    static constexpr float kReferenceAspect = 0.46182266f;
    static constexpr float kHalfWidth = 466.4409f;
    static constexpr float kWideFactor = 1010.0f;

    // The orthographic size for aspect `a`; `current` when it equals the reference exactly.
    static float OrthographicSize(float a, float current);

protected:
    void Awake() override;
};
