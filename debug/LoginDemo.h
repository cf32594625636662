#pragma once

#include "engine/core/Behaviour.h"

// Backend demo: reports a fixed score to the demo campaign (a setting) for the stored user.
class LoginDemo : public engine::Behaviour {
protected:
    void Start() override;
};
