#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Gesture.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}
class StickerController;

// The guided game's draggable sticker preview: the player drags the design's sticker image onto
// the nail; dropped close enough to its place on the nail, it fades out and the sticker fades in
// on the nail (StickerController.StartStickerAction); otherwise it slides back. The preview's
// position is in screen pixels (an overlay canvas).
class StickerDrag : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> theTargetObject;
    engine::Ref<engine::GameObject> stickerController;
    int imagePositionX = 0, imagePositionY = 0;
    int fingerId = -1;
    bool drag = true;
    engine::Ref<engine::Camera> m_Camera;
    engine::Vector3 originPosition;
    engine::Ref<StickerController> stickerCont;
    static constexpr engine::Vector3 targetUVPosition{512, 1011, 0};
    static constexpr engine::Vector3 bottomUVPosition{512, 12, 0};
    static constexpr engine::Vector3 leftUVPosition{417, 560, 0};
    static constexpr engine::Vector3 rightUVPosition{602, 560, 0};
    engine::Vector3 targetPosition, screenBottomP, screenLeftP, screenRightP;
    engine::Vector2 targetImageCenter;

    void On_TouchStart(const engine::Gesture& g);
    void On_TouchDown(const engine::Gesture& g);
    void On_TouchUp(const engine::Gesture& g);
    void DragLaterAction();

    // The screen point the preview belongs on, from the screen places of the target and of the
    // bottom, left and right markers and the sticker's texture position.
    static engine::Vector2 ImageCenter(engine::Vector3 target, engine::Vector3 bottom,
                                       engine::Vector3 left, engine::Vector3 right, int x, int y);
    // Dropped less than 80 across and 50 up or down from the centre.
    static bool IsGoodDrop(engine::Vector2 position, engine::Vector2 centre);
    // Signed area of the triangle (p1, p2, p3).
    static float Area(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Touches(const engine::Gesture& g) const;
};
