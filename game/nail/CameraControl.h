#pragma once

#include "engine/math/Vector3.h"
#include "foundation/Singleton.h"

// The main camera's shake: a quick there-and-back jolt along its local z, which the nail
// clipper triggers on every cut. Shakes that overlap are neither merged nor cancelled.
class CameraControl : public Singleton<CameraControl> {
public:
    static constexpr float kShakeZ = -0.04f;
    static constexpr float kShakeHalfTime = 0.02f;

    engine::Vector3 cameraOriginalPostion;

    void CameraShake();

protected:
    void Start() override;
};
