/*
 * Moves the hand between anchors, times its animations and tells the step controller when each
 * sequence is over. The anchor getters turn a finger number into a scene object through one shared
 * lookup, and Place or TweenTo copies that object's pose to the hand. Longer sequences are
 * coroutines with fixed waits, each at least as long as the tween it covers, so a tween's duration
 * and its wait must be changed together. `fingerIndex` and `isFreeMode` are shared state that the
 * routines read after a wait, not when they are started.
 */
#include "game/nail/ModelController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/nail/GameplayServices.h"
#include "game/nail/ICanvasScript.h"

using namespace engine;

namespace {

Logger& log() {
    return Log::Get("ModelController");
}

// Finger numbers run from the little finger, 0, to the thumb, 4. The thumb is the default case, so
// 7 or -1 gives the thumb's anchor too, and a caller that wants another fallback must test the
// range first.
GameObject* Pick(const Ref<GameObject>& little, const Ref<GameObject>& ring,
                 const Ref<GameObject>& middle, const Ref<GameObject>& index,
                 const Ref<GameObject>& thumb, int32_t finger) {
    switch (finger) {
        case 0:
            return little.Get();
        case 1:
            return ring.Get();
        case 2:
            return middle.Get();
        case 3:
            return index.Get();
        default:
            return thumb.Get();
    }
}

}  // namespace

GameObject* ModelController::CloseUpAnchor(int32_t finger) const {
    return Pick(modelLitteFingerTransform, modelRingFingerTransform, modelMiddleFingerTransform,
                modelIndexFingerTransform, modelThumbFingerTransform, finger);
}

GameObject* ModelController::FixAnchor(int32_t finger) const {
    return Pick(modelFixLitterFingerTransform, modelFixRingFingerTransform,
                modelFixMiddleFingerTransform, modelFixIndexFingerTransform,
                modelFixThumbFingerTransform, finger);
}

GameObject* ModelController::LargeAnchor(int32_t finger) const {
    return Pick(modelLitteFingerTransformLarge, modelRingFingerTransformLarge,
                modelMiddleFingerTransformLarge, modelIndexFingerTransformLarge,
                modelThumbFingerTransformLarge, finger);
}

GameObject* ModelController::FinishAnchor(int32_t finger) const {
    return Pick(modelLittleFingerFinish2Position, modelRingFingerFinish2Position,
                modelMiddleFingerFinish2Position, modelIndexFingerFinish2Position,
                modelThumbFinish2Position, finger);
}

// Position and rotation are copied in world space but scale is copied as local scale, so the hand
// matches the anchor's size only if the parents of both are scaled alike. With both objects unset
// the log names `modelObject`.
void ModelController::Place(GameObject* anchor) {
    GameObject* hand = modelObject.Get();
    if (!hand || !anchor) {
        log().error("cannot place the hand: {} is not set", hand ? "the anchor" : "modelObject");
        return;
    }
    Transform* t = hand->transform();
    const Transform* a = anchor->transform();
    t->SetPosition(a->position());
    t->SetEulerAngles(a->eulerAngles());
    t->SetLocalScale(a->localScale());
}

// Sets the same pose as Place, but over `duration` seconds. It returns at once, so a caller that
// must act after the move has to wait for that time itself.
void ModelController::TweenTo(GameObject* anchor, float duration) {
    GameObject* hand = modelObject.Get();
    if (!hand || !anchor) {
        log().error("cannot move the hand: {} is not set", hand ? "the anchor" : "modelObject");
        return;
    }
    Transform* t = hand->transform();
    const Transform* a = anchor->transform();
    // Tweens already running on the hand are left alone; the three run side by side.
    Tw::DORotate(t, a->eulerAngles(), duration);
    Tw::DOMove(t, a->position(), duration);
    Tw::DOScale(t, a->localScale(), duration);
}

// Stays silent when the object or component is absent, unlike ActiveProcess, because
// DoOpenHandlAnimation also asks for it in guided mode.
IPorcessController* ModelController::FreeModeProcess() const {
    GameObject* go = processControllerFreeMode.Get();
    return go ? go->GetComponent<IPorcessController>() : nullptr;
}

IPorcessController* ModelController::ActiveProcess() const {
    GameObject* go = isFreeMode ? processControllerFreeMode.Get() : processController.Get();
    IPorcessController* p = go ? go->GetComponent<IPorcessController>() : nullptr;
    if (!p)
        log().error("no {} step controller to call back", isFreeMode ? "free-design" : "guided");
    return p;
}

Animator* ModelController::HandAnimator() {
    if (!handAnimator) {
        // The game start takes the animator in ResetHandMode; an animation asked for earlier
        // still finds it rather than failing.
        if (GameObject* hand = modelObject.Get()) handAnimator = hand->GetComponent<Animator>();
        if (!handAnimator) log().error("the hand has no animator");
    }
    return handAnimator.Get();
}

// Takes the animator afresh from the hand, replacing the cached one. OpenHand is entered at 1.0,
// its end, which matches the negative `OpenHandSpeed` the opening routines set later.
void ModelController::ResetHandMode() {
    Place(modelInitTransform.Get());
    GameObject* hand = modelObject.Get();
    handAnimator = hand ? hand->GetComponent<Animator>() : nullptr;
    if (Animator* a = HandAnimator()) a->Play("OpenHand", 0, 1.0f);
}

// The range is tested here because the lookup would turn a bad number into the thumb: 4 gives the
// thumb's close-up, while 5 or -1 puts the hand back in its rest pose.
void ModelController::JumpFingerPos(int32_t finger) {
    Place(finger >= 0 && finger <= 4 ? CloseUpAnchor(finger) : modelInitTransform.Get());
}

// Without a controller the old finger number is kept, and the log line reports it.
void ModelController::ResetFingerIndex() {
    GameObject* go = isFreeMode ? processControllerFreeMode.Get() : processController.Get();
    IPorcessController* p = go ? go->GetComponent<IPorcessController>() : nullptr;
    if (!p) {
        log().error("ResetFingerIndex: no step controller; the finger stays {}", fingerIndex);
        return;
    }
    fingerIndex = p->GetCurrentFingerNumber();
}

// Stores the mode first, since the callbacks at the end of the routines use it to choose their
// controller. The start button is hidden before any animation begins. If the free-design
// controller reports all fingers finished, the hand goes straight to the finger-done gesture
// instead of turning to another finger.
void ModelController::DoOpenHandlAnimation(bool freeMode) {
    isFreeMode = freeMode;
    if (GameObject* canvas = mainCanvas.Get()) {
        if (auto* script = canvas->GetComponent<ICanvasScript>())
            script->SetStartButtonAction(false);
    }
    IPorcessController* freeProcess = FreeModeProcess();
    if (freeProcess && freeProcess->GetIsFinishAllFinger()) {
        StartCoroutine(OpenAndFinishRoutine());
        return;
    }
    if (isFreeMode && freeProcess) freeProcess->UpdateNakedNailObjectAction();
    StartCoroutine(OpenRoutine());
}

void ModelController::PositioningFingerAction() {
    TweenTo(CloseUpAnchor(fingerIndex), kCloseUpMoveTime);
}

void ModelController::PositioningFixFingerAction() {
    TweenTo(FixAnchor(fingerIndex), kFixMoveTime);
}

void ModelController::isAmplificationFingerAction(bool isAmp) {
    TweenTo(isAmp ? LargeAnchor(fingerIndex) : CloseUpAnchor(fingerIndex), kAmplificationMoveTime);
}

// The same duration drives the tween and the routine's first wait, so the gesture starts as the
// move ends. For finger 0 that is 0.35 s and the callback comes after about 2.35 s; for the others
// it is 0.6 s and 2.6 s.
void ModelController::DoFinishFingerAnimation() {
    const float duration = fingerIndex == 0 ? kLittleFingerFinishTime : kFingerFinishTime;
    TweenTo(FinishAnchor(fingerIndex), duration);
    StartCoroutine(FingerDoneRoutine(duration));
}

void ModelController::DoFinishFingerAnimationBakcWards() {
    // Must come before the routine starts: its turn to the fixing pose uses `fingerIndex`, which
    // has to be the controller's current finger by then.
    if (IPorcessController* p = ActiveProcess()) fingerIndex = p->GetCurrentFingerNumber();
    if (Animator* a = HandAnimator()) {
        // Starts the gesture from its end so that the negative speed plays it backwards.
        a->Play("FingerDone", 0, 1.0f);
        a->SetFloat("FingerDoneSpeed", -0.1f);
        a->SetBool("PlayFingerDone", true);
    }
    StartCoroutine(BackwardsRoutine());
}

Routine ModelController::OpenRoutine() {
    if (Animator* a = HandAnimator()) {
        a->SetFloat("OpenHandSpeed", -0.1f);
        a->SetBool("PlayOpenHand", true);
    }
    co_await WaitForSeconds(0.5f);
    PositioningFixFingerAction();
    // Covers the 0.8 s fixing move with 0.2 s to spare; the controller is called back about 1.5 s
    // after the start.
    co_await WaitForSeconds(1.0f);
    if (IPorcessController* p = ActiveProcess()) p->FinishModelAnimation();
}

Routine ModelController::OpenAndFinishRoutine() {
    if (Animator* a = HandAnimator()) {
        a->SetFloat("OpenHandSpeed", -0.1f);
        a->SetBool("PlayOpenHand", true);
    }
    co_await WaitForSeconds(0.5f);
    // Goes to the gesture almost at once, because no move to a finishing anchor comes before it
    // here.
    StartCoroutine(FingerDoneRoutine(0.01f));
}

Routine ModelController::FingerDoneRoutine(float moveTime) {
    co_await WaitForSeconds(moveTime);
    if (Animator* a = HandAnimator()) {
        a->SetFloat("FingerDoneSpeed", 1.0f);
        a->SetBool("PlayFingerDone", true);
    }
    GameObject* hand = modelObject.Get();
    GameObject* anchor = modelFingerFinishTransform.Get();
    if (hand && anchor) {
        Transform* t = hand->transform();
        const Transform* a = anchor->transform();
        Tw::DORotate(t, a->eulerAngles(), kFingerDonePoseTime);
        // TweenTo is not used because the target is shifted: `back` is (0, 0, -1), so an anchor at
        // z 2.0 gives the hand a target of z 1.7.
        Tw::DOMove(t, a->position() + Vector3::back * kFingerDoneBack, kFingerDonePoseTime);
        Tw::DOScale(t, a->localScale(), kFingerDonePoseTime);
    } else {
        log().error("cannot show the finger-done pose: modelObject or its anchor is not set");
    }
    // The pose tweens take 0.5 s of this wait; the rest leaves the gesture on show before the
    // controller moves on.
    co_await WaitForSeconds(2.0f);
    if (IPorcessController* p = ActiveProcess()) p->FinishCurrentFingerAnimationAction();
}

Routine ModelController::BackwardsRoutine() {
    co_await WaitForSeconds(0.3f);
    PositioningFixFingerAction();
    // The 0.8 s fixing move ends 0.5 s before this wait does, so the callback comes about 1.6 s
    // after the start.
    co_await WaitForSeconds(1.3f);
    if (IPorcessController* p = ActiveProcess()) p->FinishModelAnimation();
}
