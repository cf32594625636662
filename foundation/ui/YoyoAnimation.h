#pragma once

#include "engine/core/Behaviour.h"

// One swell (+0.1 on each axis over 0.25 s) and back when the object starts.
class YoyoAnimation : public engine::Behaviour {
protected:
    void Start() override;
};
