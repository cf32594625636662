#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase {
    Began,       // the finger touched the screen this frame
    Moved,       // it moved since the last frame
    Stationary,  // it is down and did not move
    Ended,       // it was lifted this frame
    Canceled,    // the system took it away (the touch ends without a lift)
};

// One finger on the screen as the frame sees it. Positions are screen pixels with the origin at
// the bottom-left corner and y growing upwards (the same convention as Camera's screen points);
// the host converts from its own window coordinates. `fingerId` is the lowest id free when the
// finger went down and stays the same until it is lifted.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame; zero on Began
    float deltaTime = 0;    // seconds since the last frame the touch was reported
    int tapCount = 1;       // 2 for the second quick tap near the same place, and so on
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
