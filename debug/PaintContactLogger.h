#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// Contact probe: logs every trigger and collision its object takes part in, with the other
// object's name and its own. The physics layer (or a test) calls the handlers.
class PaintContactLogger : public engine::Behaviour {
public:
    void OnTriggerEnter(const engine::GameObject& other);
    void OnTriggerExit(const engine::GameObject& other);
    void OnCollisionEnter(const engine::GameObject& other);
    void OnCollisionExit(const engine::GameObject& other);

    // prefix + other name + seven blanks + own name.
    std::string Line(const char* prefix, const engine::GameObject& other) const;
};
