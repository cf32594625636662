/*
 * Lets one finger drag the tweezers while keeping them inside the camera's view. Load finds the
 * camera and subscribes the handlers; a touch then claims the tweezers and records its offset from
 * them, swipes move them by that offset, and lifting the finger frees them for the next touch.
 * `m_FingerIndex` is the owner of the drag, with -1 for nobody, and events from other fingers are
 * ignored. Unload undoes the subscriptions and also runs on destruction.
 */
#include "game/nail/NieZiProxy.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/tween/Tw.h"

using namespace engine;

void NieZiProxy::Load(const std::vector<std::any>&) {
    m_Camera = Camera::main();
    if (!m_Camera) Log::Get("NieZiProxy").error("no main camera: the tweezers will not move");
    isCanDrawZone = true;
    // A gesture camera that is already registered is kept; the main camera only fills an empty
    // first slot.
    if (!Gestures::GetCamera(0) && m_Camera) Gestures::AddCamera(m_Camera.Get());
    AttachTouchHandlers();
}

void NieZiProxy::Unload() {
    Tw::DOKill(transform(), false);
    DetachTouchHandlers();
}

void NieZiProxy::AttachTouchHandlers() {
    m_Enabled = true;
    // Subscribing a member handler again keeps its one subscription.
    Gestures::Subscribe(GestureEvent::TouchStart, this, &NieZiProxy::OnTouchStart);
    Gestures::Subscribe(GestureEvent::TouchUp, this, &NieZiProxy::OnTouchUp);
    Gestures::Subscribe(GestureEvent::SwipeStart, this, &NieZiProxy::OnSwipeStart);
    Gestures::Subscribe(GestureEvent::Swipe, this, &NieZiProxy::OnSwipe);
    Gestures::Subscribe(GestureEvent::SwipeEnd, this, &NieZiProxy::OnSwipeEnd);
}

void NieZiProxy::DetachTouchHandlers() {
    m_Enabled = false;
    Gestures::Unsubscribe(GestureEvent::TouchStart, this, &NieZiProxy::OnTouchStart);
    Gestures::Unsubscribe(GestureEvent::TouchUp, this, &NieZiProxy::OnTouchUp);
    Gestures::Unsubscribe(GestureEvent::SwipeStart, this, &NieZiProxy::OnSwipeStart);
    Gestures::Unsubscribe(GestureEvent::Swipe, this, &NieZiProxy::OnSwipe);
    Gestures::Unsubscribe(GestureEvent::SwipeEnd, this, &NieZiProxy::OnSwipeEnd);
}

Vector3 NieZiProxy::GetTouchToWorldPoint(const Gesture& gesture) {
    return Gestures::GetTouchToWorldPoint(gesture.position, transform()->position());
}

// Shifts the point along world y by its plane distance divided by the downward part of the forward
// direction. With forward.y at -0.5, `k` is 0.5, so a distance of 0.2 lowers y by 0.4. A point on
// the plane comes back unchanged.
Vector3 NieZiProxy::GetPositionAxes(Vector3 position) {
    const float d = m_Plane.GetDistanceToPoint(position);
    const float k = -Vector3::Dot(transform()->forward(), Vector3::up);
    // Tweezers lying level with the world's up give no correction rather than a division by 0.
    const float dy = (d != 0.0f && std::fabs(k) > 1e-6f) ? d / k : 0.0f;
    m_TempAxes = Vector3{position.x, position.y - dy, position.z};
    return m_TempAxes;
}

void NieZiProxy::LoadDecoration(std::shared_ptr<Sprite> sprite) {
    if (SpriteRenderer* decal = Decal.Get())
        decal->SetSprite(std::move(sprite));
    else
        Log::Get("NieZiProxy").error("'{}' has no decoration sprite renderer", gameObject()->name);
}

// The edges count as inside and depth is not tested. Without a camera the answer is false, so the
// tweezers stay where they are.
bool NieZiProxy::InView(Vector3 position) const {
    const Camera* camera = m_Camera.Get();
    if (!camera) return false;
    const Vector3 v = camera->WorldToViewportPoint(position);
    return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

void NieZiProxy::OnTouchStart(const Gesture& gesture) {
    if (gesture.isOverGui || m_FingerIndex >= 0) return;
    m_IsOnTouch = true;
    m_FingerIndex = gesture.fingerIndex;
    // Keeps the grip point: with the tweezers at x 2 and the touch at x 5 the offset is 3, so a
    // swipe to x 6 moves them to x 3 instead of under the finger.
    m_StartPosition = GetTouchToWorldPoint(gesture) - transform()->position();
}

void NieZiProxy::OnSwipeStart(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex) return;
    if (!gesture.isOverGui && m_IsOnTouch && !m_IsOnDrag) m_IsOnDrag = true;
}

void NieZiProxy::OnSwipe(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex || !m_IsOnDrag) return;
    Vector3 p = GetTouchToWorldPoint(gesture);
    if (m_Enabled) {
        p = p - m_StartPosition;
        const Vector3 a = GetPositionAxes(p);
        // The corrected point serves only for the view test; the tweezers themselves go to the
        // uncorrected one.
        if (InView(a)) {
            transform()->SetPosition(p);
            return;
        }
        // At the edge: stay, and take the offset afresh so dragging back moves them at once.
        m_StartPosition = GetTouchToWorldPoint(gesture) - transform()->position();
    } else {
        // While movement is disabled the offset keeps following the finger, so enabling it in
        // mid-drag does not make the tweezers jump.
        m_StartPosition = p - transform()->position();
    }
}

void NieZiProxy::OnSwipeEnd(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex) return;
    m_IsOnDrag = false;
}

void NieZiProxy::OnTouchUp(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex) return;
    m_IsOnTouch = false;
    m_FingerIndex = -1;
}
