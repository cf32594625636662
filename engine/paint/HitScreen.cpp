/*
 * Turns pointer movement into evenly spaced raycasts and sends a hit for each one that meets a
 * collider. Update gets the pointers from the installed source or the touches, and Step compares
 * them with last_ to place stamps along each path.
 */
#include "engine/paint/HitScreen.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/paint/IHitPoint.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

HitScreen::PointerSource& pointerSource() {
    // A local static is built on first use, so installing a source does not depend on
    // initialisation order between source files.
    static HitScreen::PointerSource source;
    return source;
}

// Bounds the stamps one long jump can make in a frame (a pointer teleporting across the screen).
constexpr int kMaxStampsPerFrame = 256;

}  // namespace

void HitScreen::SetPointerSource(PointerSource source) {
    pointerSource() = std::move(source);
}

// The fingers that are down this frame (the mouse counts as finger 0 while pressed).
static std::vector<ScreenPointer> TouchesDown() {
    std::vector<ScreenPointer> out;
    for (const Touch& t : Input::touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            out.push_back({t.fingerId, t.position});
    return out;
}

void HitScreen::Update() {
    Step(pointerSource() ? pointerSource()() : TouchesDown());
}

bool HitScreen::HitAt(Camera& cam, Vector2 screen) {
    Ray ray = cam.ScreenPointToRay(Vector3{screen.x, screen.y, 0});
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance, layerMask)) return false;
    // A zero normal gives no direction, so the ray's own is used.
    Vector3 into = hit.normal.sqrMagnitude() > 0 ? -hit.normal : ray.direction;
    // An up vector nearly parallel to the view direction cannot fix the roll, so floors and
    // ceilings use forward instead.
    Vector3 up = std::fabs(Vector3::Dot(into.normalized(), Vector3::up)) > 0.99f ? Vector3::forward
                                                                                 : Vector3::up;
    IHitPoint::Send(gameObject(), false, priority, pressure, ++seed_, hit.point,
                    Quaternion::LookRotation(into, up));
    return true;
}

int HitScreen::Step(const std::vector<ScreenPointer>& pointers) {
    Camera* cam = camera ? camera.Get() : Camera::main();
    std::map<int, Vector2> seen;
    int hits = 0;
    for (const ScreenPointer& p : pointers) {
        auto it = last_.find(p.id);
        if (it == last_.end()) {
            if (cam && HitAt(*cam, p.position)) ++hits;
            seen[p.id] = p.position;
            continue;
        }
        Vector2 from = it->second;
        if (interval <= 0) {
            if (cam && HitAt(*cam, p.position)) ++hits;
            seen[p.id] = p.position;
            continue;
        }
        Vector2 delta = p.position - from;
        float dist = delta.magnitude();
        // Converting a NaN or infinite distance to int is undefined, so such a move makes no
        // stamps.
        int steps = std::isfinite(dist) ? int(dist / interval) : 0;
        if (steps > kMaxStampsPerFrame) steps = kMaxStampsPerFrame;
        Vector2 dir = dist > 0 ? delta / dist : Vector2{};
        // With interval 10 and a 35 pixel move, stamps fall at 10, 20 and 30. The stored point
        // stays at 30, so the remaining 5 pixels count towards the next frame.
        for (int i = 1; i <= steps; ++i) {
            from = from + dir * interval;
            if (cam && HitAt(*cam, from)) ++hits;
        }
        // At the cap the rest of the path is dropped, so it does not spill into later frames.
        if (steps == kMaxStampsPerFrame) from = p.position;
        seen[p.id] = from;
    }
    // Replacing the map forgets lifted pointers; a reused id then starts a new touch.
    last_ = std::move(seen);
    return hits;
}

}  // namespace engine
