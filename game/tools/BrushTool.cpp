/*
 * Moves a brush with one finger and animates its pose, with the variations between tools taken
 * from BrushToolSettings. Load builds the drawing plane, finds the camera and subscribes the
 * gesture handlers; Unload ends the subscriptions. A touch claims m_FingerIndex, a swipe start
 * sets m_IsOnDrag, and swipes then move the brush while the target stays in view, until the lift
 * frees the finger. SetBrushStatus turns the touch state, and for some tools a ray cast on the
 * paintable zone, into the press or release animation.
 */
#include "game/tools/BrushTool.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "engine/math/Mathf.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"

using namespace engine;

namespace {
Logger& ToolLog() {
    return engine::Log::Get("BrushTool");
}

// The per-frame ray cast towards the brush point: paintable zone only.
constexpr float kRayDistance = 100.0f;
constexpr int kZoneMask = 1;
}  // namespace

BrushTool::BrushTool(BrushToolSettings settings) : settings_(settings) {}

BrushTool::~BrushTool() = default;

void BrushTool::Awake() {
    if (settings_.setUp == BrushToolSettings::SetUp::OnWake) Load();
}

void BrushTool::Start() {
    if (settings_.setUp == BrushToolSettings::SetUp::OnStart) Load();
}

void BrushTool::OnDestroy() {
    Unload();
}

void BrushTool::Load() {
    Transform* plane =
        settings_.planeFromPlaneTransform ? m_PlaneTransform.Get() : nailPlateTransform.Get();
    if (plane) {
        // The normal is the reverse of the transform's forward axis; GetPositionAxes relies on the
        // same sign.
        m_Plane = Plane(-plane->forward(), plane->position());
    } else {
        ToolLog().error("'{}' has no drawing plane transform", gameObject()->name);
    }

    m_Camera = Camera::main();
    if (!m_Camera) ToolLog().error("'{}' finds no main camera", gameObject()->name);
    // The main camera is registered only while camera 0 is unset, so a second brush does not add
    // it again.
    if (!Gestures::GetCamera(0) && m_Camera) Gestures::AddCamera(m_Camera.Get(), false);

    AttachTouchHandlers();

    if (GameObject* model = BrushRendererObject())
        brushMeshRenderer = model->GetComponentInChildren<SkinnedMeshRenderer>(true);
    // The rest pose, taken once here; BrushUpAnimation turns the model back to it.
    if (brushObject) originVec3 = brushObject->transform()->eulerAngles();
    if (brushPointObject)
        brushPointCollider = brushPointObject->GetComponentInChildren<SphereCollider>(true);
}

void BrushTool::Unload() {
    Tw::DOKill(transform());
    // The subscriptions carry this, so they must end before the tool is gone.
    DetachTouchHandlers();
}

void BrushTool::AttachTouchHandlers() {
    m_Enabled = true;
    Gestures::Subscribe(GestureEvent::TouchStart, this, &BrushTool::On_TouchStart);
    Gestures::Subscribe(GestureEvent::TouchUp, this, &BrushTool::On_TouchUp);
    Gestures::Subscribe(GestureEvent::SwipeStart, this, &BrushTool::On_SwipeStart);
    Gestures::Subscribe(GestureEvent::Swipe, this, &BrushTool::On_Swipe);
    Gestures::Subscribe(GestureEvent::SwipeEnd, this, &BrushTool::On_SwipeEnd);
}

void BrushTool::DetachTouchHandlers() {
    // On_Swipe also reads this flag, so a detached tool refuses moves.
    m_Enabled = false;
    Gestures::Unsubscribe(GestureEvent::TouchStart, this, &BrushTool::On_TouchStart);
    Gestures::Unsubscribe(GestureEvent::TouchUp, this, &BrushTool::On_TouchUp);
    Gestures::Unsubscribe(GestureEvent::SwipeStart, this, &BrushTool::On_SwipeStart);
    Gestures::Unsubscribe(GestureEvent::Swipe, this, &BrushTool::On_Swipe);
    Gestures::Unsubscribe(GestureEvent::SwipeEnd, this, &BrushTool::On_SwipeEnd);
}

GameObject* BrushTool::BrushRendererObject() const {
    return brushObject.Get();
}

void BrushTool::SetBrushPointActive(bool active) {
    if (brushPointObject) brushPointObject->SetActive(active);
}

Vector3 BrushTool::GetPositionAxes(Vector3 position) {
    if (settings_.identityAxes) {
        m_TempAxes = position;
        return m_TempAxes;
    }
    const float d = m_Plane.GetDistanceToPoint(position);
    const Vector3 reversed = nailPlateTransform ? -nailPlateTransform->forward() : m_Plane.normal;
    const float k = Vector3::Dot(reversed, Vector3::up);
    // A plate standing on its edge has no vertical way onto its plane: test the point as it is.
    if (std::fabs(k) < 1e-6f) {
        if (!warnedFlatPlane_) {
            ToolLog().warning("'{}': drawing plane is vertical, view test uses the raw point",
                              gameObject()->name);
            warnedFlatPlane_ = true;
        }
        m_TempAxes = position;
        return m_TempAxes;
    }
    // Shifts the point straight up or down onto the plane. With normal (0, 0.8, 0.6) and distance
    // 2, k is 0.8 and y drops by 2.5, which takes 2.5 * 0.8 = 2 off the distance. This holds while
    // the plate faces the same way as the plane.
    m_TempAxes = Vector3{position.x, position.y - d / k, position.z};
    return m_TempAxes;
}

Vector3 BrushTool::GetTouchToWorldPoint(const Gesture& gesture) {
    return gesture.GetTouchToWorldPoint(transform()->position());
}

bool BrushTool::IsInView(Vector3 position) const {
    Camera* cam = m_Camera.Get();
    // No camera counts as out of view, so On_Swipe then refuses the move.
    if (!cam) return false;
    const Vector3 v = cam->WorldToViewportPoint(position);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void BrushTool::On_TouchStart(const Gesture& gesture) {
    if (settings_.uiTestTouchStart && gesture.isOverGui) return;
    // A second finger is ignored until the first one lifts.
    if (m_FingerIndex >= 0) return;
    if (settings_.brushPoint == BrushToolSettings::BrushPoint::AtTouchStart)
        SetBrushPointActive(true);
    // Set before SetBrushStatus, which picks the pose from it.
    m_IsOnTouch = true;
    SetBrushStatus();
    m_FingerIndex = gesture.fingerIndex;
    // Keeps the gap between finger and brush so the brush does not jump: touch x 5 and brush x 3
    // store 2, and a finger at x 6 then asks for x 4.
    if (settings_.offset == BrushToolSettings::Offset::AtTouchStart)
        m_StartPosition = GetTouchToWorldPoint(gesture) - transform()->position();
    OnTouchStartHook(gesture);
}

void BrushTool::On_TouchUp(const Gesture& gesture) {
    // There is no interface test here, so a finger lifted over a button still releases the brush.
    if (m_FingerIndex < 0 || gesture.fingerIndex != m_FingerIndex) return;
    m_IsOnTouch = false;
    SetBrushStatus();
    m_FingerIndex = -1;
    OnTouchUpHook(gesture);
}

void BrushTool::On_SwipeStart(const Gesture& gesture) {
    if (settings_.uiTestSwipeStart && gesture.isOverGui) return;
    if (m_FingerIndex < 0 || gesture.fingerIndex != m_FingerIndex) return;
    if (!m_IsOnTouch || m_IsOnDrag) return;
    m_IsOnDrag = true;
    if (settings_.offset == BrushToolSettings::Offset::AtSwipeStart)
        m_StartPosition = GetTouchToWorldPoint(gesture) - transform()->position();
    if (settings_.brushPoint == BrushToolSettings::BrushPoint::AtSwipeStart && CanShowBrushPoint())
        SetBrushPointActive(true);
}

void BrushTool::On_Swipe(const Gesture& gesture) {
    if (settings_.uiTestSwipe && gesture.isOverGui) return;
    if (m_FingerIndex < 0 || gesture.fingerIndex != m_FingerIndex || !m_IsOnDrag) return;
    const Vector3 p = GetTouchToWorldPoint(gesture);
    if (m_Enabled && CanMoveTool()) {
        const Vector3 target = p - m_StartPosition;
        // The point projected onto the plane is tested, but MoveTarget receives the unprojected
        // target.
        if (IsInView(GetPositionAxes(target))) {
            transform()->SetPosition(MoveTarget(target));
            AfterMove();
            return;
        }
    }
    // Refused: follow again from where the finger is now.
    m_StartPosition = p - transform()->position();
}

void BrushTool::On_SwipeEnd(const Gesture& gesture) {
    if (m_FingerIndex < 0 || gesture.fingerIndex != m_FingerIndex || !m_IsOnDrag) return;
    m_IsOnDrag = false;
    if (settings_.brushPoint != BrushToolSettings::BrushPoint::Never) SetBrushPointActive(false);
}

void BrushTool::Update() {
    if (!settings_.perFrameRayCast) return;
    // Cleared each frame, so a missing camera or collider counts as off the zone.
    isCanDrawZone = false;
    if (Camera* cam = m_Camera.Get(); cam && brushPointCollider) {
        // The ray starts at the camera and passes through the brush point, so it tests what lies
        // under the brush as the player sees it.
        const Vector3 from = cam->transform()->position();
        const Vector3 dir = brushPointCollider->transform()->position() - from;
        isCanDrawZone = Physics::Raycast(from, dir, kRayDistance, kZoneMask);
    }
    // Repeats each frame; the animations return at once when isTouchDown already matches, so
    // tweens are not restarted.
    SetBrushStatus();
}

void BrushTool::SetBrushStatus() {
    switch (settings_.pose) {
        case BrushToolSettings::Pose::None:
            return;
        case BrushToolSettings::Pose::Touching:
            m_IsOnTouch ? BrushDownAnimation() : BrushUpAnimation();
            return;
        case BrushToolSettings::Pose::TouchOverZone:
            (m_IsOnTouch && isCanDrawZone) ? BrushDownAnimation() : BrushUpAnimation();
            return;
    }
}

Tween BrushTool::BlendTween(int shape, float to, float duration) {
    SkinnedMeshRenderer* r = brushMeshRenderer.Get();
    if (!r) return {};
    return Tw::Property<SkinnedMeshRenderer, float>(
               r, [shape](SkinnedMeshRenderer& s) { return s.GetBlendShapeWeight(shape); },
               [shape](SkinnedMeshRenderer& s, const float& w) { s.SetBlendShapeWeight(shape, w); },
               to, duration)
        .SetEase(animationCurve);
}

void BrushTool::BrushDownAnimation() {
    if (isTouchDown) return;
    isTouchDown = true;
    // The release tweens drive the same shape and rotation, so they stop before the press tweens
    // start.
    tweener3.Kill();
    tweener4.Kill();
    tweener1 = BlendTween(0, settings_.pressWeight, 0.15f);
    Transform* model = brushObject ? brushObject->transform() : nullptr;
    if (!model) return;
    Ref<Transform> modelRef(model);
    if (settings_.tilt == BrushToolSettings::Tilt::EulerPlusZ) {
        // The target is absolute: from z 10 the model turns to z 11.
        tweener2 = Tw::DORotate(model, model->eulerAngles() + Vector3{0, 0, 1}, 0.25f)
                       .SetEase(animationCurve);
        return;
    }
    // The tilt is applied anew at every update, relative to the model itself.
    const Vector3 axis = settings_.tilt == BrushToolSettings::Tilt::IntegerAboutX
                             ? Vector3::right
                             : Vector3::forward;
    // Shared by the tween's lambdas, which run after this method has returned.
    auto value = std::make_shared<int>(0);
    tweener2 = Tw::To<int>([value] { return *value; }, [value](const int& v) { *value = v; }, -1,
                           0.25f, TweenTarget::Of(model))
                   .SetEase(animationCurve)
                   .OnUpdate([value, modelRef, axis] {
                       // Steps add up: a value of 0 leaves the model as it is, and -1 turns it one
                       // more degree at that update.
                       if (Transform* t = modelRef.Get())
                           t->Rotate(axis, float(*value), Space::Self);
                   });
}

void BrushTool::BrushUpAnimation() {
    if (!isTouchDown) return;
    isTouchDown = false;
    tweener1.Kill();
    tweener2.Kill();
    tweener3 = BlendTween(0, 0.0f, 0.15f);
    // Returns to fixed angles, which undoes whatever tilt the press had added up.
    if (Transform* model = brushObject ? brushObject->transform() : nullptr)
        tweener4 = Tw::DORotate(model, originVec3, 0.25f).SetEase(animationCurve);
}

void BrushTool::BrushSwipeUp() {
    if (isSwipeUp) return;
    // Uses shape 1, so it runs beside the press on shape 0; isSwipeUp keeps repeat calls from
    // starting it again.
    BlendTween(1, 55.0f, 0.2f);
    isSwipeUp = true;
}

void BrushTool::BrushSwipeDown() {
    if (!isSwipeUp) return;
    BlendTween(1, 0.0f, 0.2f);
    isSwipeUp = false;
}

void BrushTool::OnSwitchFreezeX(float x) {
    // The height is fixed at 1.2 and z is kept, so only x follows the caller.
    const Vector3 p{x, 1.2f, transform()->position().z};
    transform()->SetPosition(p);
    m_StartPosition = p;
    m_FreezeX = x;
}
