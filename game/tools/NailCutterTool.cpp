/*
 * Moves the clipper from point to point and turns each tap into one timed cut. A lift of the
 * followed finger calls TapAction, which starts two coroutines side by side: one plays the sound
 * and slices, the other shakes the camera and then either moves on or hands over to
 * NailController. m_TapIndex names the current point and stepStartList records which points have
 * been cut.
 */
#include "game/tools/NailCutterTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/SoundMgr.h"
#include "game/nail/CameraControl.h"
#include "game/tools/CutterSlicer.h"
#include "game/tools/FixFingerGuide.h"
#include "game/tools/NailController.h"

using namespace engine;

namespace {
Logger& log() {
    return Log::Get("NailCutterTool");
}
}  // namespace

void NailCutterTool::Load(const std::vector<std::any>&) {
    m_Camera = Camera::main();
    // A camera already registered for gestures is kept; the main one is added only when there is
    // none.
    if (!Gestures::GetCamera(0) && m_Camera) Gestures::AddCamera(m_Camera.Get(), false);
    Gestures::Subscribe(GestureEvent::TouchStart, this, &NailCutterTool::On_TouchStart);
    Gestures::Subscribe(GestureEvent::TouchUp, this, &NailCutterTool::On_TouchUp);
    // One flag per point, so points has to be filled before Load runs. TapAction checks its index
    // against both lists.
    stepStartList.assign(points.size(), false);
    if (GameObject* model = nailClipper.Get())
        animator1 = model->GetComponentInChildren<Animator>(true);
}

void NailCutterTool::Unload() {
    // The tween and both subscriptions refer to this object, so they must end before it goes away.
    Tw::DOKill(transform());
    Gestures::Unsubscribe(GestureEvent::TouchStart, this, &NailCutterTool::On_TouchStart);
    Gestures::Unsubscribe(GestureEvent::TouchUp, this, &NailCutterTool::On_TouchUp);
}

// Movement and rotation take the same time, and done is tied to the rotation alone. For a missing
// point done never runs, so a caller waiting on it does not advance.
void NailCutterTool::MoveToPoint(int i, std::function<void()> done) {
    GameObject* point = i >= 0 && size_t(i) < points.size() ? points[size_t(i)].Get() : nullptr;
    if (!point) {
        log().error("cutting point {} is missing", i);
        return;
    }
    Tw::DOMove(transform(), point->transform()->position(), animationTime);
    auto rotate = Tw::DORotate(transform(), point->transform()->eulerAngles(), animationTime,
                               RotateMode::Fast);
    if (done) rotate.OnComplete(std::move(done));
}

void NailCutterTool::InitCutterStatus() {
    if (points.empty()) {
        log().error("the clipper has no cutting points");
        return;
    }
    MoveToPoint(m_TapIndex, nullptr);
}

void NailCutterTool::On_TouchStart(const Gesture& gesture) {
    // While one finger is followed, further fingers are ignored, and their lifts fail the index
    // test in On_TouchUp.
    if (m_FingerIndex >= 0) return;
    m_IsOnTouch = true;
    m_FingerIndex = gesture.fingerIndex;
}

void NailCutterTool::On_TouchUp(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex) return;
    m_IsOnTouch = false;
    m_FingerIndex = -1;
    TapAction();
}

void NailCutterTool::TapAction() {
    const int i = m_TapIndex;
    if (i < 0 || size_t(i) >= points.size() || size_t(i) >= stepStartList.size()) return;
    // One cut per point. During the walk to the next point m_TapIndex still names the old one,
    // whose flag is set, so taps are ignored until the clipper arrives.
    if (stepStartList[size_t(i)]) return;
    StartCoroutine(TrimNailsAction());
    FixFingerGuide::CloseOpen();
    StartCoroutine(SetCutterPaintAction());
    if (Animator* a = animator1.Get()) a->SetBool("Play", true);
    stepStartList[size_t(i)] = true;
}

Routine NailCutterTool::TrimNailsAction() {
    co_await WaitForSeconds(0.2f);
    if (SoundMgr* sound = SoundMgr::Instance.Get()) sound->StartCutNailSound();
    // The slice comes 0.2 + 0.3 = 0.5 s after the tap. By default SetCutterPaintAction leaves the
    // point at 0.41 + 0.1 = 0.51 s, so a shorter cameraShakeDelayTime would move the clipper off
    // before the blade cuts.
    co_await WaitForSeconds(0.3f);
    CutterSlicer* slicer = cutterPaint ? cutterPaint->GetComponent<CutterSlicer>() : nullptr;
    if (slicer) {
        slicer->SlicedAction();
    } else {
        log().error("the clipper has no blade to cut with");
    }
}

Routine NailCutterTool::SetCutterPaintAction() {
    const int i = m_TapIndex;
    co_await WaitForSeconds(cameraShakeDelayTime);
    CameraShake();
    co_await WaitForSeconds(0.1f);
    if (size_t(i + 1) < points.size()) {
        // The tween may outlast the tool, so the callback holds a Ref and advances the index only
        // if the tool still exists.
        Ref<NailCutterTool> self(this);
        MoveToPoint(i + 1, [self, i] {
            if (NailCutterTool* t = self.Get()) t->m_TapIndex = i + 1;
        });
        co_return;
    }
    // Waits out the rest of the cut: 1.0 - 0.41 - 0.1 = 0.49 s by default, which puts the handover
    // cutAnimTime after the last tap.
    co_await WaitForSeconds(cutAnimTime - cameraShakeDelayTime - 0.1f);
    NailController* controller =
        nailController ? nailController->GetComponent<NailController>() : nullptr;
    if (controller) {
        controller->ChangeToolAction();
    } else {
        log().error("no fixing controller to hand the cut nail to");
    }
}

void NailCutterTool::CameraShake() {
    // The shake belongs to the main camera; a scene without one cuts without it.
    if (CameraControl* control = CameraControl::Existing()) control->CameraShake();
}
