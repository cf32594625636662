#pragma once

namespace engine {

// One frame in the engine's order, shared by every host (headless and window):
//   pending scene load; clock; BeginFrame, Input, UIEvents stages; per due fixed step the
//   behaviours' FixedUpdate then FixedStep stages; Update, then Update stages; routines; Tweens
//   stages; LateUpdate, then LateUpdate stages; Render stages; end-of-frame routines and
//   EndOfFrame stages; deferred destruction; work handed back by other threads; a scene load
//   requested during the frame; FrameEnd stages.
class Frame {
public:
    static void Run(float unscaledDelta);
    // True while Run is on the stack.
    static bool InFrame();
};

}  // namespace engine
