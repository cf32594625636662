/*
 * Start lays the sponge layers on the plate and moves them under the finger bone, then passes the
 * gradient component its links and colour string and activates its object, and last loads the
 * layer images. The level's layer name is used twice: its second underscore-separated piece is the
 * colour string, and the whole name picks the image for child 0. The brush is touched only to
 * detach its handlers.
 */
#include "game/tools/SpongeController.h"

#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/HaiMianBushTool.h"
#include "game/tools/SpongeGradientCtrl.h"

using namespace engine;

namespace {
Logger& ToolLog() {
    return engine::Log::Get("SpongeController");
}
}  // namespace

void SpongeController::Start() {
    GameObject* layers = sponeDrawColor.Get();
    GameObject* plate = nailPlateObject.Get();
    if (!layers || !plate) {
        ToolLog().error("sponge step without {}", layers ? "a nail plate" : "its paint layers");
        return;
    }
    LayOnNailPlate(layers, plate, /*includeInactive=*/true, /*withColliders=*/true);
    MoveUnderFingerBone(layers, plate);

    const std::string layerName =
        nailModel && nailModel->SpongeModel ? nailModel->SpongeModel->LayerImageName : "";
    // An empty name is logged but does not stop the step: the gradient object is still activated,
    // just without a new colour string.
    if (layerName.empty()) ToolLog().error("sponge step without its level data");
    if (spongeGradientCtrl) {
        if (auto* g = spongeGradientCtrl->GetComponent<SpongeGradientCtrl>()) {
            g->processController = processController;
            g->sNextButton = spongeNextButton;
            g->handObject = handObject;
            const std::vector<std::string> parts = SplitText(layerName, '_');
            if (parts.size() >= 2) g->gradientColorString = parts[1];
        }
        // Activated only after the fields are written, so whatever the component runs on
        // activation already finds them.
        spongeGradientCtrl->SetActive(true);
    }
    if (!nailModel) return;
    if (PaintableTexture* colour = ChildLayer(layers, 0)) {
        colour->SetSource(ResourcesManager::Load<Texture2D>(LevelImagePath(layerName)));
        colour->localMaskTexture = ResourcesManager::Load<Texture2D>(PlateMaskPath());
        colour->localMaskChannel = PaintChannel::Alpha;
    }
    if (PaintableTexture* shadow = ChildLayer(layers, 1))
        shadow->SetSource(ResourcesManager::Load<Texture2D>(DesignImagePath("_yy")));
    if (PaintableTexture* light = ChildLayer(layers, 2))
        light->SetSource(ResourcesManager::Load<Texture2D>(DesignImagePath("_gg")));
}

void SpongeController::DetachTouchHandlers() {
    if (spongeBrush)
        if (auto* b = spongeBrush->GetComponent<HaiMianBushTool>()) b->DetachTouchHandlers();
}
