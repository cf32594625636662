#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Follows a transform at the offset it had when it started, smoothed on every physics step.
class FollowTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> playerBip;
    float smoothing = 1.0f;
    engine::Vector3 offset{0, 0, 0};

protected:
    void Start() override;
    void FixedUpdate() override;
};
