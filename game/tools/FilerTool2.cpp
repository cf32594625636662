/*
 * Runs the filer as a small state machine over numbered strokes, with three flag lists recording
 * whether a stroke is being hopped to, has been reached or is finished. InitFilterStartPosition
 * brings the filer to stroke 1, and until it arrives Update moves nothing. Update then slides it
 * towards the end marker and hands over to FinishCurrStep, whose NextStep either hops to the
 * following stroke or ends the work. Touch handlers pause and resume the tweens, dust and sound
 * around this, so filerIndex and the flags must stay in step.
 */
#include "game/tools/FilerTool2.h"

#include "game/data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/SoundMgr.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/FixFingerGuide.h"

using namespace engine;

namespace {

Logger& log() {
    return Log::Get("FilerTool2");
}

void StartPolishing() {
    if (SoundMgr* s = SoundMgr::Instance.Get()) s->StartPolishingSound();
}
void StopPolishing() {
    if (SoundMgr* s = SoundMgr::Instance.Get()) s->StopPolishingSound();
}

}  // namespace

void FilerTool2::Load(const std::vector<std::any>&) {
    if (Transform* nail = neckedNailsObject.Get()) {
        m_Plane = Plane(-nail->forward(), nail->position());
    } else {
        log().warning("no nail set before the filer woke");
    }
    m_Camera = Camera::main();
    // The main camera is registered for gestures only when none is there yet, so a camera set up
    // elsewhere is kept.
    if (!Gestures::GetCamera(0) && m_Camera) Gestures::AddCamera(m_Camera.Get(), false);
    AttachTouchHandlers();
    DealTotalStepIndex();
    if (GameObject* model = m_filerObject.Get())
        animator1 = model->GetComponentInChildren<Animator>(true);
    StopParticles();
}

// The tweens target this transform and the subscriptions hold this pointer, so both have to go
// before the object does.
void FilerTool2::Unload() {
    Tw::DOKill(transform());
    DetachTouchHandlers();
}

void FilerTool2::AttachTouchHandlers() {
    Gestures::Subscribe(GestureEvent::TouchStart, this, &FilerTool2::On_TouchStart);
    Gestures::Subscribe(GestureEvent::TouchUp, this, &FilerTool2::On_TouchUp);
}

void FilerTool2::DetachTouchHandlers() {
    Gestures::Unsubscribe(GestureEvent::TouchStart, this, &FilerTool2::On_TouchStart);
    Gestures::Unsubscribe(GestureEvent::TouchUp, this, &FilerTool2::On_TouchUp);
}

// Flag lists are indexed by stroke minus one and always get filerTotalStep entries. A negative
// total becomes 0, which leaves them empty; Update and InitFilterStartPosition test for that
// before reading element 0.
void FilerTool2::DealTotalStepIndex() {
    stepFinishIndexList.clear();
    moveToTargetPositionList.clear();
    reachTargetPositionList.clear();
    if (filerTotalStep < 0) filerTotalStep = 0;
    for (int i = 0; i < filerTotalStep; ++i) {
        moveToTargetPositionList.push_back(false);
        reachTargetPositionList.push_back(false);
        stepFinishIndexList.push_back(false);
    }
    size_t need = size_t(filerTotalStep);
    if (filerStartPositionList.size() < need || filerEndPositionList.size() < need)
        log().error(
            "{} strokes need {} start and end markers; the filer stops at the first missing",
            filerTotalStep, filerTotalStep);
}

// Strokes count from 1: stroke 5 reads element 4, while 0 or a number past the end gives null.
// With five strokes filerIndex ends at 6, which therefore has no marker in a list of five.
GameObject* FilerTool2::Marker(const std::vector<Ref<GameObject>>& list, int stroke) const {
    if (stroke < 1 || size_t(stroke) > list.size()) return nullptr;
    return list[size_t(stroke - 1)].Get();
}

void FilerTool2::SetPlay(bool on) {
    if (Animator* a = animator1.Get()) a->SetBool("Play", on);
}

void FilerTool2::PlayParticlesAt(int stroke) {
    ParticleSystem* p = particleSys.Get();
    if (!p) return;
    p->Play();
    // After the last stroke there is no marker: the dust stays where it was.
    if (GameObject* marker = Marker(particlePositionList, stroke))
        p->transform()->SetPosition(marker->transform()->position());
}

void FilerTool2::StopParticles() {
    if (ParticleSystem* p = particleSys.Get()) p->Stop();
}

// Stroke 1 has no hop before it, so its reached flag is set here, when the 0.2 s move completes,
// rather than in NextStep. The callback checks its Ref first because the filer may be gone by
// then.
void FilerTool2::InitFilterStartPosition() {
    GameObject* start = Marker(filerStartPositionList, 1);
    if (!start || reachTargetPositionList.empty()) {
        log().error("the filer has no first stroke");
        return;
    }
    Ref<FilerTool2> self(this);
    Tw::DOMove(transform(), start->transform()->position(), 0.2f).OnComplete([self] {
        if (FilerTool2* f = self.Get()) f->reachTargetPositionList[0] = true;
    });
    Tw::DORotate(transform(), start->transform()->eulerAngles(), 0.2f, RotateMode::Fast);
}

void FilerTool2::On_TouchStart(const Gesture& gesture) {
    // The first finger owns the filer; further fingers are ignored until that one lifts and the
    // index returns to -1.
    if (m_FingerIndex >= 0) return;
    m_FingerIndex = gesture.fingerIndex;
    m_IsOnTouch = true;
    PlayParticlesAt(filerIndex);
    // Resumes whatever the last lift paused, so a hop cut off halfway still completes and sets its
    // reached flag.
    moveSquence.Play();
    filerTweenrer.Play();
    StartPolishing();
    // The guide is marked as passed only if it is actually open at this touch.
    if (FixFingerGuide::FindOpen()) {
        UserData::Instance().PassFixFingerGuide();
        FixFingerGuide::CloseOpen();
    }
}

void FilerTool2::On_TouchUp(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex) return;
    m_FingerIndex = -1;
    m_IsOnTouch = false;
    // After the last stroke the pending finish report must survive the lift.
    if (filerIndex > filerTotalStep) return;
    // Also cancels the 0.1 s wait in FinishCurrStep, which would otherwise set m_IsOnTouch again
    // and let the filer run on with no finger down.
    StopAllCoroutines();
    moveSquence.Pause();
    filerTweenrer.Pause();
    SetPlay(false);
    StopParticles();
    StopPolishing();
}

void FilerTool2::Update() {
    if (!m_IsOnTouch) return;
    SetPlay(true);
    const int k = filerIndex;
    // Element 0 stands for the arrival at the first stroke, without which no stroke may start.
    if (reachTargetPositionList.empty() || !reachTargetPositionList[0]) return;
    if (k < 1 || k > filerTotalStep || stepFinishIndexList[size_t(k - 1)]) return;
    const size_t s = size_t(k - 1);
    if (!reachTargetPositionList[s] && !moveToTargetPositionList[s]) {
        NextStep();
        return;
    }
    if (!reachTargetPositionList[s]) return;  // hopping
    GameObject* end = Marker(filerEndPositionList, k);
    if (!end) return;  // logged at set-up
    // Only z is compared, so strokes must run towards larger z. Each pass aims positionS beyond
    // the current position: at the default 0.002, a stroke 0.3 long needs about 150 frames,
    // whatever the frame rate.
    if (transform()->position().z < end->transform()->position().z) {
        filerTweenrer =
            Tw::DOMove(transform(), transform()->position() + positionS, Time::deltaTime());
        return;
    }
    StartCoroutine(FinishCurrStep());
}

// The finished flag must be set before NextStep, which refuses to leave an unfinished stroke.
// Clearing m_IsOnTouch keeps Update idle during the hop; it is set again after 0.1 s, the length
// of the hop. NextStep has already advanced filerIndex by the second test, so after the last
// stroke nothing resumes.
Routine FilerTool2::FinishCurrStep() {
    if (filerIndex >= 1 && filerIndex <= filerTotalStep)
        stepFinishIndexList[size_t(filerIndex - 1)] = true;
    m_IsOnTouch = false;
    NextStep();
    if (filerIndex <= filerTotalStep) {
        co_await WaitForSeconds(0.1f);
        m_IsOnTouch = true;
        PlayParticlesAt(filerIndex);
    }
}

void FilerTool2::NextStep() {
    SetPlay(false);
    StopParticles();
    // The paint object is off during the hop so that moving between strokes leaves no paint.
    if (GameObject* paint = m_filerPaint.Get()) paint->SetActive(false);
    const int k = filerIndex;
    if (k < 1 || k > filerTotalStep || !stepFinishIndexList[size_t(k - 1)]) return;
    if (k < filerTotalStep) {
        GameObject* start = Marker(filerStartPositionList, k + 1);
        if (!start) return;  // logged at set-up
        filerIndex = k + 1;
        // The zero-based slot of stroke k + 1 is k itself: leaving stroke 2 sets filerIndex to 3
        // and marks slot 2 as moving.
        const size_t s = size_t(k);
        moveToTargetPositionList[s] = true;
        Ref<FilerTool2> self(this);
        moveSquence = Tw::CreateSequence(TweenTarget::Of(transform()));
        moveSquence
            .Append(Tw::DORotate(transform(), start->transform()->eulerAngles(), 0.1f,
                                 RotateMode::Fast))
            .Join(Tw::DOMove(transform(), start->transform()->position(), 0.1f))
            .OnComplete([self, s] {
                // Painting comes back only once the filer stands on the new start marker; the
                // reached flag then lets Update slide it.
                FilerTool2* f = self.Get();
                if (!f) return;
                if (GameObject* paint = f->m_filerPaint.Get()) paint->SetActive(true);
                f->reachTargetPositionList[s] = true;
                f->moveToTargetPositionList[s] = false;
            });
        return;
    }
    Tw::DOMove(transform(), transform()->position() + Vector3{4, 0, -4}, 0.5f);
    // One past the last stroke means done: Update stops moving the filer and On_TouchUp returns
    // before StopAllCoroutines, which would cancel the report.
    filerIndex = filerTotalStep + 1;
    StartCoroutine(FinishFixNailAction());
    // Needed here because On_TouchUp no longer reaches its own stop once the last stroke is done.
    StopPolishing();
}

Routine FilerTool2::FinishFixNailAction() {
    // Slightly longer than the 0.5 s exit move, so the filer has left before the step is reported.
    co_await WaitForSeconds(0.6f);
    GameplayServices::Call(GameplayServices::FinishFixNailAction);
}

Vector3 FilerTool2::GetTouchToWorldPoint(const Gesture& gesture) {
    return Gestures::GetTouchToWorldPoint(gesture.position, transform()->position());
}

// Slides the point along z onto the plane, keeping x and y. Moving by dz changes the distance by k
// * dz, so dz is -d / k: with normal (0, 0, -1) and d = 3, k is -1 and z grows by 3.
Vector3 FilerTool2::GetPositionAxes(Vector3 p) {
    float d = m_Plane.GetDistanceToPoint(p);
    float k = Vector3::Dot(m_Plane.normal, Vector3{0, 0, 1});
    // A plane parallel to the z axis cannot be reached along z: the point stays as it is.
    m_TempAxes = std::abs(k) < 1e-6f ? p : Vector3{p.x, p.y, p.z - d / k};
    return m_TempAxes;
}

// Viewport coordinates run from 0 to 1 across the screen, edges included; without a camera nothing
// counts as in view.
bool FilerTool2::IsInView(Vector3 point) const {
    Camera* cam = m_Camera.Get();
    if (!cam) return false;
    Vector3 v = cam->WorldToViewportPoint(point);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}
