/*
 * Recognises a tap from the times of press and release and turns it into the world point under the
 * pointer.
 */
#include "game/play/decor/TapPicker.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

using namespace engine;

std::optional<Vector3> TapPicker::Poll() {
    // Input during the cool-down is dropped, presses included: 0.2 seconds at 0.05 per frame skips
    // about four polls.
    if (nextClick > 0) {
        nextClick -= Time::deltaTime();
        return std::nullopt;
    }
    nextClick = 0;
    if (Input::GetMouseButtonDown(0)) firstClicked = Time::time();
    if (!Input::GetMouseButtonUp(0) || Time::time() - firstClicked >= Interval) return std::nullopt;
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, 100.0f))
        return std::nullopt;
    return hit.point;
}

bool TapPicker::DoubleTap() {
    secondClicked = Time::time();
    if (secondClicked - firstClicked < Interval) return true;
    firstClicked = Time::time();
    return false;
}
