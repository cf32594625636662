#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Graphic;
class Canvas;

// One hit of a UI ray cast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    int index = 0;  // place in the sorted list, 0 topmost
    bool isValid() const { return gameObject.Get() != nullptr; }
};

// What an event handler is told. `used` lets a handler stop a caller that checks it.
struct BaseEventData {
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
};

// A finger (or the mouse, finger 0) as the event system tracks it, from press to release.
struct PointerEventData : BaseEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;

    Ref<GameObject> pointerEnter;     // under the pointer, receiving enter/exit
    Ref<GameObject> pointerPress;     // got the down, gets up and click
    Ref<GameObject> rawPointerPress;  // hit at the press, handler or not
    Ref<GameObject> pointerDrag;      // gets the drag events
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // got enter and no exit yet

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace engine
