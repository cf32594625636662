#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class PaintDecal;
}

// Test rig: holds one decal and paints it each frame at its last hit, as a preview, or for good
// in a frame in which the secondary mouse button went down. Moved, scaled and turned by the
// DecalPointer frame; nothing in the game creates it.
class DecalController : public engine::Behaviour {
public:
    static inline DecalController* Instance = nullptr;
    engine::Ref<engine::PaintDecal> Decal;
    float Angle = 0;
    float Scale = 0.25f;
    engine::Quaternion Qua = engine::Quaternion::identity;
    engine::Vector3 lastHitPos;
    int Order = 0;
    float sizeScale = 1.0f;
    engine::Ref<engine::GameObject> Quad;

    void UpdatePointPos(engine::Vector3 hitPoint) { lastHitPos = hitPoint; }
    void UpdatePointSizeRot(engine::Vector2 size, float z);

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void LateUpdate() override;
};
