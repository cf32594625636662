/*
 * Turns the gestures of one finger into moves of the tool over a plane. Awake runs Load, which
 * captures the plane and camera and subscribes the handlers; OnDestroy runs Unload, which undoes
 * the subscriptions. A touch claims the finger, a swipe start records the grab offset, each swipe
 * proposes a position, and the swipe's end calls OnDragEnded. Derived tools hook in through the
 * virtual methods.
 */
#include "game/tools/PlaneDragTool.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

// Without a plane transform the world origin stands in, so an override can add its offset to the
// result either way.
Vector3 PlaneDragTool::PlanePoint() const {
    return m_PlaneTransform ? m_PlaneTransform->position() : Vector3::zero;
}

void PlaneDragTool::Load(const std::vector<std::any>&) {
    // The plane is captured once, with its normal against the transform's forward axis. Moving the
    // transform later has no effect on the drag until Load runs again.
    if (Transform* t = m_PlaneTransform.Get())
        m_Plane = Plane(-t->forward(), PlanePoint());
    else
        Log::Get(GetTypeName()).warning("'{}' has no drag plane", gameObject()->name);
    m_Camera = Camera::main();
    // A camera is added only if the gesture system has none at index 0, so several tools in a
    // scene do not each add one.
    if (!Gestures::GetCamera(0) && m_Camera) Gestures::AddCamera(m_Camera.Get(), false);
    m_Enabled = true;
    // Pointers to virtual methods call the derived override. Each subscription here needs its
    // counterpart in Unload, or events would reach a destroyed tool.
    Gestures::Subscribe(GestureEvent::TouchStart, this, &PlaneDragTool::On_TouchStart);
    Gestures::Subscribe(GestureEvent::TouchUp, this, &PlaneDragTool::On_TouchUp);
    Gestures::Subscribe(GestureEvent::SwipeStart, this, &PlaneDragTool::On_SwipeStart);
    Gestures::Subscribe(GestureEvent::Swipe, this, &PlaneDragTool::On_Swipe);
    Gestures::Subscribe(GestureEvent::SwipeEnd, this, &PlaneDragTool::On_SwipeEnd);
    animator1 = GetComponent<Animator>();
}

void PlaneDragTool::Unload() {
    // Ends running tweens first, so none goes on moving the transform after unloading.
    Tw::DOKill(transform());
    m_Enabled = false;
    Gestures::Unsubscribe(GestureEvent::TouchStart, this, &PlaneDragTool::On_TouchStart);
    Gestures::Unsubscribe(GestureEvent::TouchUp, this, &PlaneDragTool::On_TouchUp);
    Gestures::Unsubscribe(GestureEvent::SwipeStart, this, &PlaneDragTool::On_SwipeStart);
    Gestures::Unsubscribe(GestureEvent::Swipe, this, &PlaneDragTool::On_Swipe);
    Gestures::Unsubscribe(GestureEvent::SwipeEnd, this, &PlaneDragTool::On_SwipeEnd);
}

void PlaneDragTool::SetPlay(bool on) {
    if (Animator* a = animator1.Get()) a->SetBool("Play", on);
}

// Moves the point along z only, so x and y stay under the finger. With normal (0, 0, -1) through
// (0, 0, 5), the point (1, 2, 3) has d = 2 and k = -1, which gives z = 3 + 2 = 5.
Vector3 PlaneDragTool::GetPositionAxes(Vector3 p) {
    const float d = m_Plane.GetDistanceToPoint(p);
    const float k = Vector3::Dot(m_Plane.normal, Vector3{0, 0, 1});
    // A plane along the z axis cannot be reached along z: the point stays as it is.
    m_TempAxes = std::abs(k) < 1e-6f ? p : Vector3{p.x, p.y, p.z - d / k};
    return m_TempAxes;
}

Vector3 PlaneDragTool::GetTouchToWorldPoint(const Gesture& gesture) {
    return Gestures::GetTouchToWorldPoint(gesture.position, transform()->position());
}

bool PlaneDragTool::IsInView(Vector3 p) const {
    Camera* cam = m_Camera.Get();
    // No camera counts as out of view, so the tool stays where it is.
    if (!cam) return false;
    const Vector3 v = cam->WorldToViewportPoint(p);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void PlaneDragTool::On_TouchStart(const Gesture& gesture) {
    // A second finger is ignored until the followed one lifts and resets the index to -1.
    if (m_FingerIndex >= 0) return;
    m_FingerIndex = gesture.fingerIndex;
    m_IsOnTouch = true;
}

void PlaneDragTool::On_TouchUp(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex) return;
    m_FingerIndex = -1;
    m_IsOnTouch = false;
}

void PlaneDragTool::On_SwipeStart(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex || !m_IsOnTouch || m_IsOnDrag) return;
    m_IsOnDrag = true;
    // The offset from tool to finger: a grab at x = 3 of a tool at x = 2 stores 1, and On_Swipe
    // subtracts it again so the tool does not jump to the finger.
    m_StartPosition = GetTouchToWorldPoint(gesture) - transform()->position();
}

void PlaneDragTool::On_Swipe(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex || !m_IsOnDrag) return;
    const Vector3 p = GetTouchToWorldPoint(gesture);
    const Vector3 target = GetPositionAxes(p - m_StartPosition);
    if (m_Enabled && IsInView(target)) {
        transform()->SetPosition(target);
        OnMoved();
        return;
    }
    // Also reached while touch is disabled, so enabling it in the middle of a drag continues from
    // where the tool stands.
    m_StartPosition = p - transform()->position();
}

void PlaneDragTool::On_SwipeEnd(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex || !m_IsOnDrag) return;
    m_IsOnDrag = false;
    OnDragEnded();
}
