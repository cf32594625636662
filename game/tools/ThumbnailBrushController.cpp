/*
 * Sets up one thumbnail layer when the controller starts and pulses its tip until the layer is
 * finished. Start lays the layer group on the nail plate, links the brush, and hands the level's
 * image to the tip, the paint layer and the change counter before it starts the pulse. The
 * coroutine and the brush tool share isFinish: the brush sets it at a lift, and the loop ends at
 * its next check.
 */
#include "game/tools/ThumbnailBrushController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/SortOrder.h"
#include "game/tools/ThumbnailBrushTool.h"

using namespace engine;

namespace {
Logger& ToolLog() {
    return engine::Log::Get("ThumbnailBrushController");
}

// Answers null for a missing group or an index past the last child, so a group with two children
// yields null for index 2 and Start stores an empty Ref.
GameObject* ChildObject(GameObject* group, int i) {
    if (!group || i >= group->transform()->childCount()) return nullptr;
    return group->transform()->GetChild(i)->gameObject();
}

// A null texture is passed on to the material; that is how the dotted line gets a material without
// a picture.
void GiveSpriteMaterial(GameObject* go, std::shared_ptr<Texture> texture) {
    if (!go) return;
    auto* r = go->GetComponent<Renderer>();
    if (!r) return;
    r->SetSharedMaterial(BaseController::NewLayerMaterial(std::move(texture)));
}
}  // namespace

void ThumbnailBrushController::Start() {
    GameObject* group = thumbnailDrawColor.Get();
    GameObject* plate = nailPlateObject.Get();
    if (!group || !plate) {
        ToolLog().error("thumbnail step without {}", group ? "a nail plate" : "its layers");
        return;
    }
    LayOnNailPlate(group, plate);
    if (brushTool) {
        // The brush gets its process controller and plate before its object is activated below, so
        // both are in place when it is switched on.
        if (auto* brush = brushTool->GetComponent<ThumbnailBrushTool>()) {
            brush->processController = processController;
            brush->nailPlateTransform = Ref<Transform>(plate->transform());
        }
        brushTool->SetActive(true);
    }
    // The children are found by position, not by name, so reordering them in the group would swap
    // their roles.
    thumbnaiImageTip = Ref<GameObject>(ChildObject(group, 0));
    thumbnaiImageObject = Ref<GameObject>(ChildObject(group, 1));
    thumbnaiImageDottedLine = Ref<GameObject>(ChildObject(group, 2));

    LayerModel* layer =
        nailModel && nailModel->ThumbnailModel ? nailModel->ThumbnailModel->FirstLayer() : nullptr;
    // The brush is already active at this point; without level data the pictures, the counter's
    // textures and the pulse are left out.
    if (!layer) {
        ToolLog().error("thumbnail step without its level data");
        return;
    }
    auto mask = ResourcesManager::Load<Texture2D>(LevelImagePath(layer->LayerImageMaskName));
    auto image = ResourcesManager::Load<Texture2D>(LevelImagePath(layer->LayerImageName));
    if (!image)
        ToolLog().warning("missing layer image '{}'", LevelImagePath(layer->LayerImageName));

    GiveSpriteMaterial(thumbnaiImageTip.Get(), image);
    if (thumbnaiImageObject)
        if (auto* pt = thumbnaiImageObject->GetComponent<PaintableTexture>()) pt->SetSource(image);
    GiveSpriteMaterial(thumbnaiImageDottedLine.Get(), nullptr);
    if (brushTool)
        if (auto* counter = brushTool->GetComponent<ChangeCounter>()) {
            counter->maskTexture = mask;
            counter->texture = image;
        }
    ShowThumbnailTipAction();
}

void ThumbnailBrushController::ShowThumbnailTipAction() {
    if (thumbnaiImageTip)
        if (auto* order = thumbnaiImageTip->GetComponent<SortOrder>()) {
            order->MyOrder = 2;
            order->Apply();
        }
    StartCoroutine(ChangeStickersTipAlpha());
}

Routine ThumbnailBrushController::ChangeStickersTipAlpha() {
    float alpha = 1.0f;
    bool rising = true;
    co_await NextFrame();
    while (!isFinish) {
        // Alpha starts at 1.0, above the 0.6 ceiling, so the first pass only turns the direction
        // round. It then falls by 0.6 a second, reaches zero after about 1.7 seconds, and from
        // there swings between about 0 and 0.6, one second each way. The limit is tested before
        // the step, so a value can pass it by one frame's step.
        if (rising) {
            if (alpha <= 0.6f)
                alpha += 0.6f * Time::deltaTime();
            else
                rising = false;
        } else {
            if (alpha >= 0.0f)
                alpha -= 0.6f * Time::deltaTime();
            else
                rising = true;
        }
        // The tip is looked up again each frame because the brush tool may destroy it once the
        // layer is finished.
        if (GameObject* tip = thumbnaiImageTip.Get())
            if (auto* r = tip->GetComponent<Renderer>())
                if (auto m = r->material()) m->SetColor(Color{1, 1, 1, alpha});
        co_await NextFrame();
    }
}

void ThumbnailBrushController::DetachTouchHandlers() {
    if (auto* brush = brushTool ? brushTool->GetComponent<ThumbnailBrushTool>() : nullptr)
        brush->DetachTouchHandlers();
}
