#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace engine {

// Touches written in advance, for tests and the headless host: each step names the frame it
// happens in and a finger (the host id, any number unique while the finger is down). `Apply`
// feeds Input what the script holds for one frame, in the order it was written.
//
//   TouchScript s;
//   s.Tap(1, 0, {100, 200}).Drag(5, 0, {100, 200}, {300, 200}, 10);
//   for (int f = 1; f <= s.lastFrame(); ++f) InputStage::Run(&s, f);
class TouchScript {
public:
    TouchScript& Down(int frame, Input::HostTouchId finger, Vector2 position);
    TouchScript& Move(int frame, Input::HostTouchId finger, Vector2 position);
    TouchScript& Up(int frame, Input::HostTouchId finger, Vector2 position);
    TouchScript& Cancel(int frame, Input::HostTouchId finger);
    // Down at `frame`, up at the next frame, same place.
    TouchScript& Tap(int frame, Input::HostTouchId finger, Vector2 position);
    // Down at `frame`, `steps` evenly spaced moves on the frames after it ending at `to`, and
    // up there on the frame after the last move.
    TouchScript& Drag(int frame, Input::HostTouchId finger, Vector2 from, Vector2 to, int steps);

    void Apply(int frame) const;
    int lastFrame() const;
    bool empty() const { return steps_.empty(); }
    void Clear() { steps_.clear(); }

private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Step {
        int frame;
        Kind kind;
        Input::HostTouchId finger;
        Vector2 position;
    };
    TouchScript& Add(int frame, Kind kind, Input::HostTouchId finger, Vector2 position);
    std::vector<Step> steps_;
};

}  // namespace engine
