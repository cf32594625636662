#pragma once

#include "game/tools/BaseController.h"

// The thumbnail layer of a guided design: a pulsing tip shows the picture on the nail, the paint
// layer starts from the same picture, and the counter over the layer mask decides the finish.
class ThumbnailBrushController : public BaseController {
public:
    engine::Ref<engine::GameObject> brushTool;
    engine::Ref<engine::GameObject> thumbnailDrawColor;
    engine::Ref<engine::GameObject> svgObject;
    engine::Ref<engine::GameObject> thumbnaiImageTip;
    engine::Ref<engine::GameObject> thumbnaiImageObject;
    engine::Ref<engine::GameObject> thumbnaiImageDottedLine;
    bool isFinish = false;

    void ShowThumbnailTipAction();
    engine::Routine ChangeStickersTipAlpha();
    void FinishAction() { isFinish = true; }
    void DetachTouchHandlers();

protected:
    void Start() override;
};
