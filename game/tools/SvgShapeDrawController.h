#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/tools/BaseController.h"
#include "game/tools/SVGScript.h"

namespace engine {
class ChangeCounter;
class Texture2D;
}  // namespace engine
class SvgShapeBrushTool;

// The SVG pattern step: has the chosen shape analysed, lays its images over the nail plate, shows
// the zone to paint (pulsing highlight in the free design, dotted outline), keeps the paint inside
// it, points the painted-area counter at it, and goes zone by zone until the last, when it tells
// the step controller that created it. The paint layer stays on the finger afterwards.
class SvgShapeDrawController : public BaseController, public ISvgShapeAnalysisListener {
public:
    static constexpr const char* kAnalysisTemplate = "Other/Prefabs/SVG/SVGAnalysis.prefab";

    engine::Ref<engine::GameObject> brushTool;
    engine::Ref<engine::GameObject> svgShapeDrawColor;
    engine::Ref<engine::ChangeCounter> changeCounter;
    std::string svgNameString;
    engine::Ref<engine::GameObject> svgShapeImageTip;
    engine::Ref<engine::GameObject> svgShapeImageObject;
    engine::Ref<engine::GameObject> svgShapeImageDottedLine;
    bool isFinish = false;
    engine::Ref<SVGScript> svgScript;
    int32_t totalStep = 0;
    int32_t currentStep = 0;
    bool isSetSvgShapeDrawView = false;
    bool isProductMode = false;
    std::string plateMaskString = "Other/Image/NakedPlateMask/";

    void SelectSvgWithSvgName(const std::string& svgName);
    void StartSvgAction(const std::string& svgName);
    void FinishSvgShapeTransformMaskImage() override;
    void StartSvgShapeDrawColor();
    void UpdateBrushSphereColor(engine::Color color);
    void NextZoneAction();
    void ShowTool();
    void DetachTouchHandlers();
    void DestoryDrawColors();

    void SetDrawImageForProductMode();
    void SetPreviewImage();
    void SetDrawImageAndMaskImage();
    void ShowThumbnailTipAction();
    engine::Routine ChangeStickersTipAlpha();
    // The zone restricted to the plate: source pixels where both the source and the mask are
    // not transparent, transparent elsewhere.
    static std::shared_ptr<engine::Texture2D> GetColorTexture(const engine::Texture2D& source,
                                                              const engine::Texture2D& mask);

    SvgShapeBrushTool* Brush() const;

private:
    // Places the draw-colour object once; hides the paint layer and outline every time.
    void PlaceShape();
    engine::RoutineHandle pulse_;
};
