#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Gesture.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Sprite;
}

// The tweezers of the guided decoration step: shown over the hand, they follow one finger's drag
// so the player seems to hold the decoration being placed, and never leave the camera's view.
// Placing decorations is the decoration layer's business, not theirs.
class NieZiProxy : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> DecorationCenter;
    engine::Ref<engine::SpriteRenderer> Decal;
    engine::Ref<engine::Camera> m_Camera;
    bool m_Enabled = false;
    int32_t m_FingerIndex = -1;
    bool m_IsOnDrag = false;
    bool m_IsOnTouch = false;
    bool isCanDrawZone = false;
    engine::Plane m_Plane;
    engine::Vector3 m_TempAxes;
    engine::Vector3 m_StartPosition;

    // `param` is not used. Takes the main camera, registers it for the gestures when none is,
    // and subscribes the touch handlers (once, however often it is called).
    virtual void Load(const std::vector<std::any>& param = {});
    // Stops the tweens on the tweezers without completing them and unsubscribes the handlers.
    virtual void Unload();
    virtual engine::Vector3 GetTouchToWorldPoint(const engine::Gesture& gesture);
    virtual engine::Vector3 GetPositionAxes(engine::Vector3 position);

    void AttachTouchHandlers();
    void DetachTouchHandlers();
    void EnableTouch() { m_Enabled = true; }
    void DisableTouch() { m_Enabled = false; }

    void LoadDecoration(std::shared_ptr<engine::Sprite> sprite);
    void SetBrushStatus() {}
    void BrushDownAnimation() {}
    void BrushUpAnimation() {}
    void PutDecoration(engine::Vector3) {}

    void OnTouchStart(const engine::Gesture& gesture);
    void OnTouchUp(const engine::Gesture& gesture);
    void OnSwipeStart(const engine::Gesture& gesture);
    void OnSwipe(const engine::Gesture& gesture);
    void OnSwipeEnd(const engine::Gesture& gesture);

protected:
    void OnDestroy() override { Unload(); }

private:
    bool InView(engine::Vector3 position) const;
};
