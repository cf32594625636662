#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class GameObject;

// What a gesture handler is called for. For one finger the order is TouchStart, then while it
// is down TouchDown every frame, SwipeStart once it has moved past the swipe threshold, Swipe,
// and at the lift SwipeEnd (when it swiped) before TouchUp. Pinch and Twist come while two
// fingers are down, after the one-finger events of the frame.
enum class GestureEvent {
    TouchStart,
    TouchDown,  // the finger is held (every frame after the one it went down in)
    TouchUp,
    SwipeStart,
    Swipe,
    SwipeEnd,
    Pinch,
    Twist,
    Count,  // number of events, not an event
};

// The swipe's direction from its start, in eight 45-degree sectors (y up).
enum class SwipeDirection { None, Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };

// The record every gesture handler receives. Screen positions are pixels, origin bottom-left,
// y up (see Input).
struct Gesture {
    GestureEvent type = GestureEvent::TouchStart;
    int fingerIndex = -1;  // the touch's finger id; the first finger of a two-finger gesture
    int touchCount = 0;    // fingers down this frame
    Vector2 position;
    Vector2 startPosition;  // where the finger went down
    Vector2 deltaPosition;  // since the last frame
    float deltaTime = 0;
    float actionTime = 0;  // seconds since the finger went down (unscaled)

    // From the start to the current position; the direction is None until the swipe starts.
    Vector2 swipeVector;
    float swipeLength = 0;
    SwipeDirection swipe = SwipeDirection::None;

    // Over the UI, and the UI element under the touch, as the UI's event system answers.
    bool isOverGui = false;
    Ref<GameObject> pickedUIElement;
    // The object whose collider a ray from a registered camera through the touch hits first.
    Ref<GameObject> pickedObject;
    Ref<Camera> pickedCamera;
    bool isGuiCamera = false;  // pickedCamera was registered as a UI camera

    // Two fingers: the second finger, the change of the distance between them since the last
    // frame in pixels and as a ratio, and the change of the angle of the line between them in
    // degrees (counter-clockwise positive).
    int secondFingerIndex = -1;
    float deltaPinch = 0;
    float deltaScale = 1;
    float twistAngle = 0;

    // The touch's position turned into a world point at the camera depth of `worldPointForDepth`
    // (see Gestures::GetTouchToWorldPoint).
    Vector3 GetTouchToWorldPoint(Vector3 worldPointForDepth) const;
};

}  // namespace engine
