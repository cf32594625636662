#pragma once

#include "engine/math/Color.h"
#include "game/tools/BaseController.h"

// The free-design sponge step: lays the sponge's paint layers ("SponeDrawColor" with
// "BaseGradientColor", "Shadow", "Highlight") on the nail and under the finger's bone, sets up the
// gradient component, and forwards the step controller's requests to the brush.
class SpongeFreeModeController : public BaseController {
public:
    static constexpr const char* kPrefab =
        "Other/Prefabs/Controller/SpongeFreeModeController.prefab";

    engine::Ref<engine::GameObject> spongeNextButton;
    engine::Ref<engine::GameObject> handObject;
    engine::Ref<engine::GameObject> sponeDrawColor;
    engine::Ref<engine::GameObject> spongeGradientCtrl;
    engine::Ref<engine::GameObject> spongeBrush;

    void UpdateSpongePartCount(bool isVertical, int partCount);
    void ShowTool();
    void UpdateSpongeSelectColor(engine::Color selectColor);
    void DetachTouchHandlers();
    // Back to the plate choice: the hand returns and the layers go.
    void DestoryDrawColors();

    // "Other/ZavuZirs/NakedPlateMask/jiapian00<n>_mask.png".
    static std::string PlateMaskPath(int nailPlateNum);
    // The long or short shadow and highlight images ("Other/ZavuZirs/Gradient/...").
    static std::string ShadowPath(bool isLong);
    static std::string HighlightPath(bool isLong);

protected:
    void Start() override;
};
