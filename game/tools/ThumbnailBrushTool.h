#pragma once

#include <string>

#include "game/tools/BrushTool.h"

// The thumbnail brush: follows the finger (no UI test) while the layer picture is painted in;
// at a lift with every counted pixel painted, the layer is finished and its tip goes.
class ThumbnailBrushTool : public BrushTool {
public:
    ThumbnailBrushTool();

    engine::Ref<engine::GameObject> processController;
    engine::Ref<engine::GameObject> thumbnailBrushController;
    engine::Ref<engine::GameObject> thumbnailImageTip;
    std::string m_PrefabPath;

protected:
    void Start() override;
    void OnTouchUpHook(const engine::Gesture& gesture) override;
    engine::GameObject* BrushRendererObject() const override;
};
