/*
 * Drives the end of free-design sponge painting: each next action moves the brush to its next
 * zone, and once none is left the tip and button are hidden, the stamp coroutine starts and the
 * gradient is built from the brush's colours.
 */
#include "game/tools/SpongeFreeModeGradientCtrl.h"

#include <vector>

#include "game/nail/GameplayServices.h"
#include "game/tools/BaseController.h"
#include "game/tools/HaiMianFreeModeBushTool.h"

using namespace engine;

void SpongeFreeModeGradientCtrl::Start() {
    RecordOriginsAndPrepare();
}

HaiMianFreeModeBushTool* SpongeFreeModeGradientCtrl::Brush() const {
    return spongeBrush ? spongeBrush->GetComponent<HaiMianFreeModeBushTool>() : nullptr;
}

void SpongeFreeModeGradientCtrl::SpongeNextAction() {
    HaiMianFreeModeBushTool* brush = Brush();
    if (brush && brush->IsHaveNextZone()) {
        brush->DrawNextZone();
        return;
    }
    if (brush) brush->HideTipImage();
    if (sNextButton) sNextButton->SetActive(false);
    StartCoroutine(StartStamp());
    SetGradientAction();
    if (IFreeModeView* view = BaseController::GetFreeModeView()) view->UnLoadBaseMapSelectWidget();
}

void SpongeFreeModeGradientCtrl::SetGradientAction() {
    HaiMianFreeModeBushTool* brush = Brush();
    std::vector<Color> colors;
    // Copied back to front: a list A, B, C gives the keys C, B, A. Without a brush the list is
    // empty and the horizontal copy below is taken.
    if (brush) colors.assign(brush->colorList.rbegin(), brush->colorList.rend());
    SetGradientKeys(colors);
    if (brush && brush->isVerticalDirection)
        CopyAction();
    else
        CopyHorizontalAction(isLongPlate);
}

void SpongeFreeModeGradientCtrl::FinishStamp() {
    GameplayServices::Call(GameplayServices::FinishSpongeColorAction);
}
