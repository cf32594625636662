#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"

class IPorcessController;

// Poses the 3-D hand between the steps of a manicure: from its rest pose it opens and turns to
// the current finger's nail-fixing pose, moves to that finger's close-up, enlarged and finishing
// poses, plays the finger-done gesture and turns back for the next finger. Every pose is an
// anchor object of the scene; the hand is placed on an anchor at once or with parallel move,
// rotate and scale tweens. When an animation ends the active step controller (free design or
// guided) is called back.
class ModelController : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef mainCanvas;
    ObjectRef processController;
    ObjectRef processControllerFreeMode;
    ObjectRef modelObject;
    ObjectRef modelInitTransform;
    ObjectRef modelFingerFinishTransform;
    ObjectRef modelThumbFinish2Position;
    ObjectRef modelIndexFingerFinish2Position;
    ObjectRef modelMiddleFingerFinish2Position;
    ObjectRef modelRingFingerFinish2Position;
    ObjectRef modelLittleFingerFinish2Position;
    ObjectRef modelThumbFingerTransform;
    ObjectRef modelIndexFingerTransform;
    ObjectRef modelMiddleFingerTransform;
    ObjectRef modelRingFingerTransform;
    ObjectRef modelLitteFingerTransform;
    ObjectRef modelFixThumbFingerTransform;
    ObjectRef modelFixIndexFingerTransform;
    ObjectRef modelFixMiddleFingerTransform;
    ObjectRef modelFixRingFingerTransform;
    ObjectRef modelFixLitterFingerTransform;
    ObjectRef modelThumbFingerTransformLarge;
    ObjectRef modelIndexFingerTransformLarge;
    ObjectRef modelMiddleFingerTransformLarge;
    ObjectRef modelRingFingerTransformLarge;
    ObjectRef modelLitteFingerTransformLarge;
    bool isFreeMode = false;
    int32_t fingerIndex = 0;
    engine::Ref<engine::Animator> handAnimator;

    // Durations of the moves and waits.
    static constexpr float kCloseUpMoveTime = 0.4f;
    static constexpr float kFixMoveTime = 0.8f;
    static constexpr float kAmplificationMoveTime = 0.3f;
    static constexpr float kLittleFingerFinishTime = 0.35f;
    static constexpr float kFingerFinishTime = 0.6f;
    static constexpr float kFingerDonePoseTime = 0.5f;
    static constexpr float kFingerDoneBack = 0.3f;  // behind the finger-done anchor, world z

    void ResetHandMode();
    void JumpFingerPos(int32_t finger);
    void ResetFingerIndex();
    void DoOpenHandlAnimation(bool freeMode);
    void PositioningFingerAction();
    void PositioningFixFingerAction();
    void isAmplificationFingerAction(bool isAmp);
    void DoFinishFingerAnimation();
    void DoFinishFingerAnimationBakcWards();

    // The anchors of a finger; an index outside 0 to 4 gives the thumb's.
    engine::GameObject* CloseUpAnchor(int32_t finger) const;
    engine::GameObject* FixAnchor(int32_t finger) const;
    engine::GameObject* LargeAnchor(int32_t finger) const;
    engine::GameObject* FinishAnchor(int32_t finger) const;

private:
    engine::Routine OpenRoutine();
    engine::Routine OpenAndFinishRoutine();
    engine::Routine FingerDoneRoutine(float moveTime);
    engine::Routine BackwardsRoutine();

    // The step controller of the active mode, taken from its object now; null (logged) if absent.
    IPorcessController* ActiveProcess() const;
    IPorcessController* FreeModeProcess() const;
    void Place(engine::GameObject* anchor);
    void TweenTo(engine::GameObject* anchor, float duration);
    engine::Animator* HandAnimator();
};
