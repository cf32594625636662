#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Pops its object in when it starts: from nothing, after DelayTime, past its size by 0.1 and back.
class ScaleShowAnimation : public engine::Behaviour {
public:
    float DelayTime = 0.0f;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Vector3 oriScale{1, 1, 1};
};
