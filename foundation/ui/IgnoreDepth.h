#pragma once

#include "engine/core/Behaviour.h"

// A boundary for UIEffectDepth: the subtree below is never numbered; the object itself only when
// isIgnoreThis is false.
class IgnoreDepth : public engine::Behaviour {
public:
    bool isIgnoreThis = true;
};
