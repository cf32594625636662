#pragma once

namespace engine {

class TouchScript;

// The input step of the frame, first of the frame and before the behaviours' Update: applies
// what the host fed (or what a script holds for this frame), then runs the gestures.
class InputStage {
public:
    // `script` (may be null) feeds its events of `frame` first.
    static void Run(TouchScript* script = nullptr, int frame = 0);
};

}  // namespace engine
