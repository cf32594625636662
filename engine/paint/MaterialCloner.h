#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Gives the renderer on this object its own copies of its materials when it wakes (or when asked),
// so painting or tinting one object leaves the others sharing the asset alone.
class MaterialCloner : public Behaviour {
public:
    // Clones now; true when the object has a renderer. Cloning twice changes nothing.
    bool Clone();

protected:
    void Awake() override { Clone(); }
};

}  // namespace engine
