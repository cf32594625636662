#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/tools/BrushTool.h"

// The brush of the paper-mask step: the player drags it over the paper laid on the nail. It
// slides in when shown and out when the step finishes, carries the chosen colour to its paint
// spheres (the paper itself gets a slightly darker shade), shows the Next button - or, in the
// guided game, reports the mask finished - once enough of the pattern is painted, and reports the
// end of the step two seconds after the finish starts.
class PaperBrushTool : public BrushTool {
public:
    PaperBrushTool();

    engine::Ref<engine::GameObject> processController;
    // True under the free-design paper controller; false selects the guided one at the finish.
    bool isFreeMode = false;
    bool isLongPlate = false;
    engine::Ref<engine::GameObject> brushSphere;        // paint spheres of the nail's paper layer
    engine::Ref<engine::GameObject> maskModelCollider;  // paint sphere of the paper itself
    engine::Ref<engine::GameObject> brushHeadObject;    // child 1 of the brush model
    engine::Vector3 brushOriginPosition;
    bool isSelectedColor = false;

    void Load() override;
    // Also gives the touch input back when this brush switched it off and was never shown, so
    // leaving the step early does not leave every other tool deaf.
    void Unload() override;

    // Slides the brush in from the side; touch input comes on when it has arrived.
    void Show();
    // Touch input off, brush model hidden.
    void Hide();
    void FinishPaperDrawAction();
    void SetBrushSphereTexture(engine::Color color);

    // RGBA as eight upper-case hex digits, red, green and blue each lowered by 10 when above 10:
    // the shade the paper itself is painted in.
    static std::string ColorToHex(engine::Color color);

    // Whether the guided finish has been reported (it is reported once per brush).
    bool reportedMaskFinished() const { return reportedMaskFinished_; }

protected:
    void SetChangeCounterAction() override;
    bool CanShowBrushPoint() const override { return isSelectedColor; }
    engine::GameObject* BrushRendererObject() const override { return brushHeadObject.Get(); }

private:
    engine::Routine brushMoveIn();
    engine::Routine DelayFInishPaperDrawColorPaintingAction();

    bool reportedMaskFinished_ = false;
    bool holdsInputOff_ = false;
};
