#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// Touches written in advance, for tests and the hosts' replays: each step names the frame it
// happens in and a finger (the host id, any number unique while the finger is down). `Apply`
// feeds Input what the script holds for one frame, in the order it was written. Key presses
// and screenshot requests ride along; the input layer only keeps the latter for the host.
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
    // A key going down at `frame` and up at the next frame (Escape is the phone's back button).
    TouchScript& Press(int frame, KeyCode key);
    // A screenshot of `frame` once it is drawn; the host decides where `file` goes.
    TouchScript& Shot(int frame, std::string file);

    struct ShotRequest {
        int frame;
        std::string file;
    };
    // In frame order.
    const std::vector<ShotRequest>& shots() const { return shots_; }

    void Apply(int frame) const;
    // The last frame anything happens in (a press's release and screenshots included).
    int lastFrame() const;
    bool empty() const { return steps_.empty() && shots_.empty(); }
    void Clear() {
        steps_.clear();
        shots_.clear();
    }

private:
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct Step {
        int frame;
        Kind kind;
        Input::HostTouchId finger;
        Vector2 position;
        KeyCode key = KeyCode::None;
    };
    TouchScript& Add(int frame, Kind kind, Input::HostTouchId finger, Vector2 position,
                     KeyCode key = KeyCode::None);
    std::vector<Step> steps_;  // in frame order, a frame's steps as written
    std::vector<ShotRequest> shots_;
};

}  // namespace engine
