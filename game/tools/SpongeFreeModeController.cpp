/*
 * Start lays the layers on the chosen plate, links and activates the gradient component, and loads
 * the mask, shadow and highlight for that plate. nailPlateNum has to be set before Start runs,
 * since it picks both the mask file and the long or short images. The remaining methods pass calls
 * on to the brush or gradient component, skipping whichever is absent.
 */
#include "game/tools/SpongeFreeModeController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/HaiMianFreeModeBushTool.h"
#include "game/tools/SpongeFreeModeGradientCtrl.h"

using namespace engine;

namespace {
Logger& ToolLog() {
    return engine::Log::Get("SpongeFreeModeController");
}

std::shared_ptr<Texture> Image(const std::string& path) {
    auto tex = ResourcesManager::Load<Texture2D>(path);
    if (!tex) ToolLog().warning("missing image '{}'", path);
    return tex;
}
}  // namespace

std::string SpongeFreeModeController::PlateMaskPath(int nailPlateNum) {
    // The two zeros are fixed text, not padding: plate 4 gives jiapian004_mask.png and plate 10
    // would give jiapian0010_mask.png.
    return "Other/ZavuZirs/NakedPlateMask/jiapian00" + std::to_string(nailPlateNum) + "_mask.png";
}
std::string SpongeFreeModeController::ShadowPath(bool isLong) {
    return std::string("Other/ZavuZirs/Gradient/shadow_") + (isLong ? "long" : "short") + ".png";
}
std::string SpongeFreeModeController::HighlightPath(bool isLong) {
    return std::string("Other/ZavuZirs/Gradient/highlight_") + (isLong ? "long" : "short") + ".png";
}

void SpongeFreeModeController::Start() {
    GameObject* layers = sponeDrawColor.Get();
    GameObject* plate = nailPlateObject.Get();
    if (!layers || !plate) {
        ToolLog().error("sponge step without {}", layers ? "a nail plate" : "its paint layers");
        return;
    }
    LayOnNailPlate(layers, plate, /*includeInactive=*/true, /*withColliders=*/true);
    MoveUnderFingerBone(layers, plate);

    // Plates up to 3 count as short and those from 4 upwards as long. The gradient component gets
    // the same flag as the shadow and highlight paths, so they agree on the length.
    const bool isLong = nailPlateNum > 3;
    if (spongeGradientCtrl) {
        if (auto* g = spongeGradientCtrl->GetComponent<SpongeFreeModeGradientCtrl>()) {
            g->sNextButton = spongeNextButton;
            g->handObject = handObject;
            g->isLongPlate = isLong;
        }
        spongeGradientCtrl->SetActive(true);
    }

    // Only the mask is set here; unlike the shadow and highlight, this layer gets no source image
    // from Start.
    if (PaintableTexture* colour = ChildLayer(layers, 0)) {
        colour->localMaskTexture = Image(PlateMaskPath(nailPlateNum));
        colour->localMaskChannel = PaintChannel::Alpha;
    }
    if (PaintableTexture* shadow = ChildLayer(layers, 1))
        shadow->SetSource(Image(ShadowPath(isLong)));
    if (PaintableTexture* light = ChildLayer(layers, 2))
        light->SetSource(Image(HighlightPath(isLong)));
}

void SpongeFreeModeController::UpdateSpongePartCount(bool isVertical, int partCount) {
    if (!spongeBrush) return;
    // The object is activated first, so the brush is switched on when the part count reaches it.
    spongeBrush->SetActive(true);
    if (auto* b = spongeBrush->GetComponent<HaiMianFreeModeBushTool>())
        b->UpdatePartCountAction(isVertical, partCount);
}

void SpongeFreeModeController::ShowTool() {
    if (spongeBrush)
        if (auto* b = spongeBrush->GetComponent<HaiMianFreeModeBushTool>()) b->Show();
}

void SpongeFreeModeController::UpdateSpongeSelectColor(Color selectColor) {
    if (spongeBrush)
        if (auto* b = spongeBrush->GetComponent<HaiMianFreeModeBushTool>())
            b->UpdateCurrentSelectColor(selectColor);
}

void SpongeFreeModeController::DetachTouchHandlers() {
    if (spongeBrush)
        if (auto* b = spongeBrush->GetComponent<HaiMianFreeModeBushTool>())
            b->DetachTouchHandlers();
}

void SpongeFreeModeController::DestoryDrawColors() {
    if (spongeGradientCtrl)
        if (auto* g = spongeGradientCtrl->GetComponent<SpongeFreeModeGradientCtrl>())
            g->MoveOriginHandObject();
    // Start moved the layers under the finger bone, so they are destroyed on their own here, after
    // the hand has been sent back.
    if (sponeDrawColor) Object::Destroy(sponeDrawColor.Get());
}
