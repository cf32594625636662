/*
 * Sets up a solid-colour painting step once, in Start: the layer group is laid on the plate, the
 * brush gets its controller and plate, then the child layers and the painted-area counter get
 * their textures. One loaded level image serves child 0, child 3 and the counter, and one plate
 * mask serves child 0 and the counter. The brush colour is read last, from the image name.
 */
#include "game/tools/SolidColorBrushController.h"

#include "engine/core/Log.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"
#include "foundation/ColorUtil.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/nailBrushTool.h"

using namespace engine;

namespace {
Logger& ToolLog() {
    return engine::Log::Get("SolidColorBrushController");
}
}  // namespace

void SolidColorBrushController::Start() {
    GameObject* group = brushDrawColor.Get();
    GameObject* plate = nailPlateObject.Get();
    if (!group || !plate) {
        ToolLog().error("solid-colour step without {}", group ? "a nail plate" : "its layers");
        return;
    }
    LayOnNailPlate(group, plate, /*includeInactive=*/false, /*withColliders=*/true);
    auto* brush = brushTool ? brushTool->GetComponent<nailBrushTool>() : nullptr;
    if (brush) {
        brush->processController = processController;
        brush->nailPlateTransform = Ref<Transform>(plate->transform());
    }
    // Without level data the step stops here with the group already laid and the brush already
    // linked, but no layer has been given an image.
    if (!nailModel || !nailModel->SolidColorModel) {
        ToolLog().error("solid-colour step without its level data");
        return;
    }
    const std::string layerName = nailModel->SolidColorModel->LayerImageName;
    auto mask = ResourcesManager::Load<Texture2D>(PlateMaskPath());
    auto image = ResourcesManager::Load<Texture2D>(LevelImagePath(layerName));
    // A missing image is only logged, and the null pointer still goes to both colour layers and
    // the counter.
    if (!image) ToolLog().warning("missing layer image '{}'", LevelImagePath(layerName));

    if (PaintableTexture* colour = ChildLayer(group, 0)) {
        colour->SetSource(image);
        colour->localMaskTexture = mask;
        colour->localMaskChannel = PaintChannel::Alpha;
    }
    if (PaintableTexture* shadow = ChildLayer(group, 1)) {
        shadow->SetSource(ResourcesManager::Load<Texture2D>(DesignImagePath("_yy")));
        shadow->SetColor(Color{1, 1, 1, 0.65f});
    }
    if (PaintableTexture* light = ChildLayer(group, 2)) {
        light->SetSource(ResourcesManager::Load<Texture2D>(DesignImagePath("_gg")));
        light->SetColor(Color{1, 1, 1, 0.65f});
    }
    if (PaintableTexture* copy = ChildLayer(group, 3)) copy->SetSource(image);
    if (brushTool)
        if (auto* counter = brushTool->GetComponent<ChangeCounter>()) {
            counter->maskTexture = mask;
            counter->texture = image;
        }
    // Only the second piece counts: a_FF8899_b splits into a, FF8899 and b and so gives #FF8899,
    // while a name without an underscore leaves the brush colour as it was.
    const std::vector<std::string> parts = SplitText(layerName, '_');
    if (parts.size() >= 2 && brush)
        brush->SetBrushSphereTexture(ColorUtil::HexToColor("#" + parts[1]));
}

void SolidColorBrushController::DetachTouchHandlers() {
    if (auto* brush = brushTool ? brushTool->GetComponent<nailBrushTool>() : nullptr)
        brush->DetachTouchHandlers();
}
