/*
 * Shakes the camera with a single tween.
 */
#include "game/nail/CameraControl.h"

#include "engine/tween/TransformTweens.h"

void CameraControl::Start() {
    cameraOriginalPostion = transform()->localPosition();
}

void CameraControl::CameraShake() {
    // Two yoyo loops: 0.02 s out to z -0.04, then 0.02 s back.
    engine::Tw::DOLocalMoveZ(transform(), kShakeZ, kShakeHalfTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
}
