#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tools/BaseController.h"

// The guided game's drag-on sticker tool: shows the design's sticker preview on screen for the
// player to drag onto the nail (StickerDrag), a pulsing tip on the nail where it belongs, and on
// a good drop fades the sticker in on the nail and tells the guided step controller.
class StickerController : public BaseController {
public:
    engine::Ref<engine::GameObject> stickerObject;
    engine::Ref<engine::GameObject> stickerCanvas;
    engine::Ref<engine::GameObject> stickerImageTip, stickerImageObject;
    bool isFinish = false;

    void InitStickerAction();
    void StartStickerAction();
    engine::Routine ChangeStickersTipAlpha();
    engine::Routine FinishAction(float seconds);

protected:
    void Start() override;
};
