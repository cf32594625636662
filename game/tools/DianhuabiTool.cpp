/*
 * Drives a pen that makes one dab when the finger lifts. The touch start notes whether the finger
 * landed on the tool and keeps its offset; the release then dips the pen either where it was
 * dragged to or at the finger's point. Each dab starts a delayed check of the painted area, and
 * that check sets `isFinish`, which also ends the pulsing of the tip object.
 */
#include "game/tools/DianhuabiTool.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "fmt/format.h"
#include "foundation/ui/SortOrder.h"

using namespace engine;

namespace {
Logger& Logs() {
    return engine::Log::Get("DianhuabiTool");
}

constexpr float kRayDistance = 100.0f;
constexpr float kDab = 0.13f;

BrushToolSettings PenSettings() {
    // Four values differ from the defaults: no pose, no UI test at touch start or swipe, and the
    // offset taken at touch start, which matches On_TouchStart below.
    BrushToolSettings s;
    s.setUp = BrushToolSettings::SetUp::OnStart;
    s.pose = BrushToolSettings::Pose::None;
    s.uiTestTouchStart = false;
    s.uiTestSwipeStart = false;
    s.uiTestSwipe = false;
    s.brushPoint = BrushToolSettings::BrushPoint::Never;
    s.offset = BrushToolSettings::Offset::AtTouchStart;
    return s;
}
}  // namespace

DianhuabiTool::DianhuabiTool() : BrushTool(PenSettings()) {}

void DianhuabiTool::StartDianZhuiAction() {
    if (dianzhuiTip) {
        if (auto* order = dianzhuiTip->GetComponent<SortOrder>()) {
            order->MyOrder = 2;
            order->Apply();
        }
    }
    StartCoroutine(ChangeDianZhuiTipAlpha());
    if (dianzhuiObject) dianzhuiObject->SetActive(true);
}

Routine DianhuabiTool::ChangeDianZhuiTipAlpha() {
    Color c{1, 1, 1, 1};
    // Alpha starts at 1, above the 0.6 limit, so the first pass merely flips the direction. After
    // that it swings between about 0 and 0.6, one second each way at 0.6 per second.
    bool rising = true;
    co_await NextFrame();
    while (!isFinish) {
        const float step = Time::deltaTime() * 0.6f;
        if (rising) {
            if (c.a <= 0.6f)
                c.a += step;
            else
                rising = false;
        } else {
            if (c.a >= 0.0f)
                c.a -= step;
            else
                rising = true;
        }
        // Looked up anew every frame, so the loop carries on if the tip or its renderer is
        // missing.
        if (GameObject* tip = dianzhuiTip.Get())
            if (auto* r = tip->GetComponent<MeshRenderer>())
                if (auto m = r->material()) m->SetColor(c);
        co_await NextFrame();
    }
}

void DianhuabiTool::On_TouchStart(const Gesture& gesture) {
    // A touch refused here never claims the finger index, so its release is ignored as well.
    if (isAnimation) return;
    const Vector3 p = GetTouchToWorldPoint(gesture);
    Camera* cam = m_Camera.Get();
    if (cam) {
        const Vector3 from = cam->transform()->position();
        isTouchTool = Physics::Raycast(from, p - from, kRayDistance, LayerBit(toolLaymask));
    } else {
        isTouchTool = false;
    }
    if (m_FingerIndex >= 0) return;
    m_FingerIndex = gesture.fingerIndex;
    m_IsOnTouch = true;
    // With the finger at 3 and the tool at 1 the offset is 2; a release at 5 then gives a target
    // of 3, so the tool moves as far as the finger did.
    m_StartPosition = p - transform()->position();
}

void DianhuabiTool::On_TouchUp(const Gesture& gesture) {
    if (m_FingerIndex < 0 || gesture.fingerIndex != m_FingerIndex) return;
    // The finger is let go before the camera test, so the early return below cannot leave it
    // claimed and block later touches.
    m_IsOnTouch = false;
    m_FingerIndex = -1;
    const Vector3 p = GetTouchToWorldPoint(gesture);
    const Vector3 target = p - m_StartPosition;
    Camera* cam = m_Camera.Get();
    if (!cam) {
        Logs().error("'{}' has no camera to aim the dab", gameObject()->name);
        isTouchTool = false;
        return;
    }
    const Vector3 from = cam->transform()->position();
    const Vector3 tip =
        brushPointObject ? brushPointObject->transform()->position() : transform()->position();
    const Vector3 d = tip - from;
    const int surface = LayerBit(brushCheckLaymask);
    const bool a = Physics::Raycast(from, d, kRayDistance, surface);
    const bool b = Physics::Raycast(from, p - from, kRayDistance, surface);
    Transform* pen = transform();
    if (!isTouchTool) {
        if (b) {
            Debug::Log("手指打中");
            // Travel ends at 0.3 s, the dip at 0.31 s, and the return runs from 0.36 to 0.86 s.
            // The check at 0.9 s therefore comes after the last tween.
            Tw::DOMove(pen, p, 0.3f);
            Tw::DOMove(pen, p + d * kDab, 0.01f).SetDelay(0.3f);
            Tw::DOMove(pen, p, 0.5f).SetDelay(0.36f);
            StartCoroutine(JudgeIsFinish(0.9f));
        } else {
            Debug::Log("手指未打中");
        }
    } else if (a) {
        // The pen is already in place, so it dips at once and returns by 0.55 s, ahead of the
        // check at 0.6 s.
        pen->SetPosition(pen->position() + d * kDab);
        Tw::DOMove(pen, target, 0.5f).SetDelay(0.05f);
        StartCoroutine(JudgeIsFinish(0.6f));
    }
    isTouchTool = false;
}

Routine DianhuabiTool::JudgeIsFinish(float time) {
    co_await WaitForSeconds(time);
    auto* counter = GetComponent<ChangeCounter>();
    if (!counter) {
        Logs().error("'{}' has no painted-area counter", gameObject()->name);
        co_return;
    }
    // Finishes while a few counted units are still unpainted; a remainder equal to the margin is
    // not enough.
    if (counter->Total() - counter->Count() < kFinishMargin) {
        isFinish = true;
        if (dianzhuiTip) dianzhuiTip->SetActive(false);
    }
}

void DianhuabiTool::FinishAnimation() {
    Logs().info("FinishAnimation");
    isAnimation = false;
}

// Touch starts stay blocked until the wait is over and FinishAnimation clears the flag.
Routine DianhuabiTool::WeatingForAnimation(float time) {
    Logs().info("WeatingForAnimation = {}", time);
    co_await WaitForSeconds(time);
    FinishAnimation();
}
