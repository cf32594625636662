/*
 * Reads the band colours from a text, bakes them at start-up and hands the same colours to the
 * brush in reverse order. Start fills the gradient before CopyAction samples it. SpongeNextAction
 * later runs the stamp, whose last step calls FinishStamp to report to the step controller.
 */
#include "game/tools/SpongeGradientCtrl.h"

#include "engine/core/Log.h"
#include "foundation/ColorUtil.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/BaseController.h"
#include "game/tools/HaiMianBushTool.h"

using namespace engine;

std::vector<Color> SpongeGradientCtrl::ParseColors() const {
    std::vector<Color> colors;
    if (gradientColorString.empty()) {
        Log::Get("SpongeGradientCtrl").error("level data names no gradient colours");
        return colors;
    }
    // A bad code shortens the list, and the remaining colours are spread evenly over the range:
    // two good codes out of three land at 0 and 1.
    for (const std::string& code : BaseController::SplitText(gradientColorString, '.')) {
        Color c;
        if (ColorUtil::TryParseHtmlString("#" + code, c))
            colors.push_back(c);
        else
            Log::Get("SpongeGradientCtrl").error("bad colour code '{}'", code);
    }
    return colors;
}

void SpongeGradientCtrl::Start() {
    const std::vector<Color> colors = ParseColors();
    SetGradientKeys(colors);
    RecordOriginsAndPrepare();
    if (spongeBrush)
        if (auto* brush = spongeBrush->GetComponent<HaiMianBushTool>()) {
            // The brush may have started before us: give it its bands now either way.
            brush->gradientColors.assign(colors.rbegin(), colors.rend());
            // Counted from the parsed list, so skipped codes are left out.
            brush->colorCount = int(brush->gradientColors.size());
            brush->UpdatePaintImage();
        }
    CopyAction();
}

void SpongeGradientCtrl::SpongeNextAction() {
    // Hidden before the stamp starts, so a second press on the button cannot start another one.
    if (sNextButton) sNextButton->SetActive(false);
    StartCoroutine(StartStamp());
}

void SpongeGradientCtrl::FinishStamp() {
    // A lost owner and an owner without the component both end at the error below.
    if (GameObject* owner = processController.Get())
        if (auto* pc = owner->GetComponent<IPorcessController>()) {
            pc->FinishSpongePaintingAction();
            return;
        }
    Log::Get("SpongeGradientCtrl").error("stamp ended with no guided step controller to tell");
}
