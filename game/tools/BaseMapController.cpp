/*
 * Lays the polish layers on the nail plate and fills them with the images of the chosen base map.
 * DrawColorWithName stores the type and number, derives the folder and calls ReloadLayers, which
 * looks up an image per slot from an ordered list of candidate paths and hands the results to the
 * layers, the fades, the brush head and the change counter. nailPlateNum must be set before that,
 * as it picks the short or long image variant. FinishBaseMapAction then hides the paint layers and
 * stops the brush's touch input.
 */
#include "game/tools/BaseMapController.h"

#include "engine/core/Log.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/BaseMapBrushTool.h"
#include "game/tools/ResourceName.h"

using namespace engine;

namespace {
Logger& ToolLog() {
    return engine::Log::Get("BaseMapController");
}

PaintableTexture* LayerOf(const Ref<GameObject>& go) {
    return go ? go->GetComponent<PaintableTexture>() : nullptr;
}

// A new texture for a layer; a layer already painted is made anew so the choice shows at once.
void SetLayerTexture(PaintableTexture* layer, const std::shared_ptr<Texture2D>& texture) {
    if (!layer) return;
    layer->SetSource(texture);
    if (layer->IsActivated() && layer->painted()) layer->Replace(texture, layer->color());
}
}  // namespace

void BaseMapController::Start() {
    GameObject* group = brushDrawColor.Get();
    GameObject* plate = nailPlateObject.Get();
    if (!group || !plate) {
        ToolLog().error("base-map step without {}", group ? "a nail plate" : "its layers");
        return;
    }
    LayOnNailPlate(group, plate, /*includeInactive=*/true, /*withColliders=*/true);
    // Runs after laying, since it keeps the world pose that the plate has just given the group.
    MoveUnderFingerBone(group, plate);
    if (auto* brush = brushTool ? brushTool->GetComponent<BaseMapBrushTool>() : nullptr) {
        brush->processController = processController;
        brush->nailPlateTransform = Ref<Transform>(plate->transform());
    }
    // Plate number 2 gives the mask "Other/Image/NakedPlateMask/jiapian002_mask.png" with the
    // default folder.
    if (ChangeCounter* counter = changeCounter.Get())
        counter->maskTexture = ResourcesManager::Load<Texture2D>(
            plateMaskString + "jiapian00" + std::to_string(nailPlateNum) + "_mask.png");
}

bool BaseMapController::SharedFolder() const {
    return baseMapTypeName == "pt" || baseMapTypeName == "qg" || baseMapTypeName == "yg";
}

void BaseMapController::DrawColorWithName(const std::string& typeName, const std::string& num) {
    // The catalogue may come in remote packages: a choice names a folder and an image inside the
    // base-map folder, nothing else. Anything else is refused and the current base map stays.
    if (!ResourceName::IsPlain(typeName) || !ResourceName::IsPlain(num)) {
        ToolLog().error("refused base map '{}' '{}': not a plain name", typeName, num);
        return;
    }
    baseMapTypeName = typeName;
    baseMapNumName = num;
    baseMapImageName = num;
    // Types "pt", "qg" and "yg" share the folder "pt/"; another type such as "catEye" gets
    // "catEye/" under baseMapImagePath. The path must be set before ReloadLayers, whose look-ups
    // start from it.
    baseMapDetailPath = baseMapImagePath + (SharedFolder() ? std::string("pt") : typeName) + "/";
    ReloadLayers();
}

std::vector<std::string> BaseMapController::Candidates(Slot slot) const {
    const std::string& P = baseMapDetailPath;
    const std::string& N = baseMapImageName;
    const std::string& T = baseMapTypeName;
    // Plates 1 to 3 use the short images, 4 and up the long ones.
    const std::string S = nailPlateNum < 4 ? shortString : longString;
    std::vector<std::string> names;
    auto layered = [&](const std::string& h) {
        if (SharedFolder()) {
            // Type "qg" on plate 2 tries "qg/highlight_short", then "qg/highlight", inside the
            // shared folder; the number plays no part.
            names = {P + T + "/" + h + S, P + T + "/" + h};
        } else {
            // Goes from the most specific to the most general: number "03" on plate 2 tries
            // "03_highlight_short", "03_highlight", "highlight_short" and "highlight".
            names = {P + N + "_" + h + S, P + N + "_" + h, P + h + S, P + h};
        }
    };
    switch (slot) {
        case Slot::BaseColor:
            names = {P + N, P + N + S};
            break;
        case Slot::PaintColor:
            names = {P + N + changeString, P + N + changeString + S};
            break;
        case Slot::Highlight:
            layered(highlightString);
            break;
        case Slot::Shadow:
            layered(shadowString);
            break;
        case Slot::PaintHighlight:
            layered(highlightString + changeString);
            break;
        case Slot::BrushHead:
            // Other types leave the list empty, so LookUp gives null and the brush head shows the
            // base colour.
            if (T == "catEye" || T == "yr") names = {P + brushImageString + N};
            break;
    }
    for (std::string& n : names) n += ".png";
    return names;
}

std::shared_ptr<Texture2D> BaseMapController::LookUp(Slot slot) const {
    for (const std::string& name : Candidates(slot))
        if (auto tex = ResourcesManager::Load<Texture2D>(name)) return tex;
    return nullptr;
}

void BaseMapController::ReloadLayers() {
    auto naked = ResourcesManager::Load<Texture2D>(kNakedNail);
    auto color = LookUp(Slot::BaseColor);
    auto paint = LookUp(Slot::PaintColor);
    auto highlight = LookUp(Slot::Highlight);
    auto paintHighlight = LookUp(Slot::PaintHighlight);
    auto shadow = LookUp(Slot::Shadow);
    if (!color)
        ToolLog().warning("no base colour image for '{}' '{}'", baseMapTypeName, baseMapNumName);

    // The bare nail goes in first and, on an active controller, the colour follows at the end of
    // the frame, so the layer is reset before it takes the new choice.
    SetLayerTexture(LayerOf(baseColorObject), naked);
    if (isActiveAndEnabled()) {
        StartCoroutine(SetBaseColorAtEndOfFrame(color));
    } else {
        // Chosen before the controller is active (guided game): the start frame shows it.
        SetLayerTexture(LayerOf(baseColorObject), color);
    }
    SetLayerTexture(LayerOf(baseHighlightObject), highlight);
    SetLayerTexture(LayerOf(baseShadowObject), shadow);
    SetLayerTexture(LayerOf(paintColorObject), paint);
    if (paintColorObject)
        if (auto* fade = paintColorObject->GetComponent<GradualFade>()) fade->blendTexture = paint;
    SetLayerTexture(LayerOf(paintHighlightObject), paintHighlight);
    if (paintHighlightObject)
        if (auto* fade = paintHighlightObject->GetComponent<GradualFade>())
            fade->blendTexture = paintHighlight;

    if (SkinnedMeshRenderer* head = brushHeadMeshRenderer.Get()) {
        // Fetched once and kept, so later choices change the texture of the same material.
        if (!brushHeadMaterial) brushHeadMaterial = head->material();
        if (brushHeadMaterial) {
            auto headImage = LookUp(Slot::BrushHead);
            brushHeadMaterial->SetMainTexture(headImage ? headImage : color);
            head->SetSharedMaterial(brushHeadMaterial);
        }
    }
    if (ChangeCounter* counter = changeCounter.Get()) {
        counter->texture = color;
        // Switches between 3 and 4 so that the value passed differs from the current one at each
        // choice: 3 becomes 4, and 4 becomes 3.
        counter->SetDownsampleSteps(counter->downsampleSteps() == 3 ? 4 : 3);
    }
}

Routine BaseMapController::SetBaseColorAtEndOfFrame(std::shared_ptr<Texture2D> texture) {
    co_await WaitForEndOfFrame();
    // The layer is looked up after the wait, so one that has gone meanwhile is skipped.
    SetLayerTexture(LayerOf(baseColorObject), texture);
}

void BaseMapController::FinishBaseMapAction() {
    if (paintColorObject) paintColorObject->SetActive(false);
    if (paintHighlightObject) paintHighlightObject->SetActive(false);
    DetachTouchHandlers();
}

void BaseMapController::DetachTouchHandlers() {
    if (auto* brush = brushTool ? brushTool->GetComponent<BaseMapBrushTool>() : nullptr)
        brush->DetachTouchHandlers();
}

void BaseMapController::DestoryDrawColors() {
    // After Start the group hangs from the finger's bone, not from this controller, so it needs
    // its own destruction.
    if (brushDrawColor) Object::Destroy(brushDrawColor.Get());
}
