#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Makes a canvas's graphics reachable by the event system; a canvas without an enabled one
// neither receives nor blocks pointer events.
class GraphicRaycaster : public Behaviour {
public:
    enum class BlockingObjects { None, TwoD, ThreeD, All };
    // Kept for templates; scene objects in front of a canvas do not block here.
    BlockingObjects blockingObjects = BlockingObjects::None;
    bool ignoreReversedGraphics = true;
};

}  // namespace engine
