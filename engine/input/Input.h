#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// What the player's fingers, mouse and keys are doing this frame. The host feeds raw events as
// they arrive (main thread only); `Update`, the first step of the frame, turns what was fed since
// the last frame into this frame's touches and button states, which stay fixed for the frame.
//
// Coordinates are screen pixels from the bottom-left corner, y up; a host whose window has y
// down passes (x, Screen::height() - y).
//
// Each finger, button and key changes state at most once a frame: a finger that goes down and up
// between two frames is Began in one frame and Ended in the next, so no tap is ever lost. Moves
// fed after a finger's down wait for the next frame too, so Began is reported at the down point.
//
// The mouse is finger 0 (the lowest free id, which is 0 unless a touch already holds it) while
// its left button is down, and touches drive mouse button 0 and `mousePosition` (the first
// finger down), so code reading either works with both.
class Input {
public:
    using HostTouchId = int64_t;

    // --- this frame ---
    static int touchCount();
    // Touches in the order their fingers went down. Out of range: an error and a Canceled touch
    // with finger id -1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // The touch of `fingerId` this frame, or null.
    static const Touch* FindTouch(int fingerId);

    static bool mousePresent();
    static Vector3 mousePosition();  // z is 0
    // Buttons 0 (left), 1 (right), 2 (middle); other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The text typed since the last frame (UTF-8), as the keyboard's layout produced it.
    static const std::string& inputString();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Both on by default.
    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool on);
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool on);

    // Two taps count as one multi-tap when the second comes within this time (seconds, unscaled)
    // and distance (pixels) of the first one's lift.
    static constexpr float kMultiTapInterval = 0.3f;
    static constexpr float kMultiTapDistance = 40.0f;

    // --- fed by the host; applied at the next Update ---
    // `id` is the host's own name for the finger (any number, unique while it is down).
    static void FeedTouchDown(HostTouchId id, Vector2 position);
    static void FeedTouchMove(HostTouchId id, Vector2 position);
    static void FeedTouchUp(HostTouchId id, Vector2 position);
    static void FeedTouchCancel(HostTouchId id);
    static void FeedMouseButton(int button, bool down, Vector2 position);
    static void FeedMouseMove(Vector2 position);
    static void FeedKey(KeyCode key, bool down);
    static void FeedText(const std::string& utf8);

    // The frame step (InputStage runs it): applies what was fed since the last call.
    static void Update();

    // Back to nothing pressed, nothing queued, default switches (tests, host restart).
    static void ResetForTests();
};

}  // namespace engine
