#pragma once

#include "engine/core/Behaviour.h"

// Destroys its object `delay` seconds after it starts.
class ObjectDestroySelf : public engine::Behaviour {
public:
    float delay = 1.0f;

protected:
    void Start() override { engine::Object::Destroy(gameObject(), delay); }
};
