/*
 * Runs the guided sticker step from loading its images to reporting that it is done. Start reads
 * the first sticker layer of the nail model, fills the on-screen preview and the two children of
 * the sticker object, then starts the tip's pulse. StartStickerAction later swaps the tip for the
 * image, fades it in and starts the timed report to the step controller. Both effects work by
 * changing the colour of a renderer's shared material, so Start has to give each child its own
 * material first.
 */
#include "game/play/decor/StickerController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/ui/Image.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/SortOrder.h"
#include "game/data/LayerModel.h"
#include "game/data/NailComponentModel.h"
#include "game/data/NailModel.h"
#include "game/nail/GameplayServices.h"
#include "game/play/decor/StickerDrag.h"
#include "game/play/process/PorcessController.h"

using namespace engine;

namespace {

Logger& ControllerLog() {
    return Log::Get("StickerController");
}

// A renderer's own single material drawing `texture`.
void GiveTexture(GameObject* go, const std::shared_ptr<Texture2D>& texture) {
    if (!go) return;
    if (auto* r = go->GetComponent<Renderer>()) {
        auto m = std::make_shared<Material>(Shader::Find("Sprites/Default"));
        m->SetMainTexture(texture);
        r->SetSharedMaterial(m);
    }
}

}  // namespace

// Needs a step controller and a non-empty sticker layer list; otherwise it logs an error and sets
// up nothing. The preview is optional, but the sticker object must have two children or the pulse
// never starts.
void StickerController::Start() {
    IPorcessController* owner = GetProcessController();
    NailModel* model = nailModel.Get();
    LayerModel* layer = nullptr;
    if (model && model->StickerModel && !model->StickerModel->LayerArray.empty())
        layer = model->StickerModel->LayerArray.front().Get();
    if (!owner || !layer) {
        ControllerLog().error(
            "start: no guided step controller or no sticker layer in the level data");
        return;
    }
    // The finger number counts from zero while the folders count from one, so finger 0 reads from
    // folder 1.
    const std::string folder = "Other/ZavuZirs/" + model->MetaName + "/" +
                               std::to_string(owner->GetCurrentFingerNumber() + 1) + "/";
    // The draggable preview.
    if (GameObject* canvas = stickerCanvas.Get(); canvas && canvas->transform()->childCount() > 0) {
        GameObject* preview = canvas->transform()->GetChild(0)->gameObject();
        auto tex =
            ResourcesManager::Load<Texture2D>(folder + layer->LayerImagePreviewName + ".png");
        // A missing preview image is logged but does not stop the setup; the canvas is still shown
        // with whatever sprite it had.
        if (!tex) ControllerLog().error("missing preview image {}", layer->LayerImagePreviewName);
        if (auto* img = preview->GetComponent<Image>(); img && tex)
            img->SetSprite(Sprite::Create(tex));
        canvas->SetActive(true);
        // Hands the layer's image position to the drag component, which sits on the preview
        // itself.
        if (auto* d = preview->GetComponent<StickerDrag>()) {
            d->imagePositionX = layer->LayerImagePositionX;
            d->imagePositionY = layer->LayerImagePositionY;
        }
    }
    // The tip and the image on the nail.
    GameObject* sticker = stickerObject.Get();
    if (!sticker || sticker->transform()->childCount() < 2) {
        ControllerLog().error("start: the sticker object needs the tip and the image as children");
        return;
    }
    LayOnNailPlate(sticker, nailPlateObject.Get(), true);
    // The child order is fixed: the tip comes first and the image second.
    stickerImageTip = sticker->transform()->GetChild(0)->gameObject();
    stickerImageObject = sticker->transform()->GetChild(1)->gameObject();
    GiveTexture(stickerImageTip.Get(),
                ResourcesManager::Load<Texture2D>(folder + layer->LayerImageTipName + ".png"));
    GiveTexture(stickerImageObject.Get(),
                ResourcesManager::Load<Texture2D>(folder + layer->LayerImageName + ".png"));
    // Comes last because the pulse changes the material that GiveTexture has just put on the tip.
    InitStickerAction();
}

void StickerController::InitStickerAction() {
    if (GameObject* tip = stickerImageTip.Get()) {
        SortOrder* so = tip->GetComponent<SortOrder>();
        // Reuses a SortOrder already on the tip, so a repeated call does not add a second one.
        if (!so) so = tip->AddComponent<SortOrder>();
        so->MyOrder = 6;
        so->Apply();
    }
    StartCoroutine(ChangeStickersTipAlpha());
}

// Fades the tip out and in at one unit of alpha per second, about two seconds a cycle, until
// isFinish is set. Hiding the tip does not end the loop by itself.
Routine StickerController::ChangeStickersTipAlpha() {
    Ref<GameObject> tip = stickerImageTip;
    // Looked up again every frame, so a tip that has been destroyed or has lost its renderer is
    // skipped instead of being used through a stale pointer.
    auto material = [tip]() -> std::shared_ptr<Material> {
        auto* r = tip ? tip->GetComponent<Renderer>() : nullptr;
        return r ? r->sharedMaterial() : nullptr;
    };
    float alpha = 1.0f;
    bool rising = true;
    if (auto m = material()) m->SetColor(Color::white);
    co_await NextFrame();
    while (!isFinish) {
        if (rising) {
            // Alpha may pass a limit by up to one frame's time before the direction flips: from
            // 1.0 it first rises to about 1.02 at 60 frames a second, and the next frame just
            // turns it round.
            if (alpha <= 1.0f)
                alpha += Time::deltaTime();
            else
                rising = false;
        } else {
            if (alpha >= 0.0f)
                alpha -= Time::deltaTime();
            else
                rising = true;
        }
        if (auto m = material()) m->SetColor(Color{1, 1, 1, alpha});
        co_await NextFrame();
    }
}

void StickerController::StartStickerAction() {
    if (GameObject* tip = stickerImageTip.Get()) tip->SetActive(false);
    if (GameObject* image = stickerImageObject.Get()) {
        image->SetActive(true);
        if (auto* r = image->GetComponent<Renderer>())
            if (auto m = r->sharedMaterial()) {
                // The image must be transparent before the tween starts, since the tween runs from
                // the material's current colour to opaque white.
                m->SetColor(Color{1, 1, 1, 0});
                Tw::DOColor(m.get(), Color::white, 1.5f);
            }
    }
    // Waits 0.05 seconds longer than the 1.5-second fade, so the step ends after the image is
    // fully visible. It starts even when there is no image, so the step can still finish.
    StartCoroutine(FinishAction(1.55f));
}

Routine StickerController::FinishAction(float seconds) {
    co_await WaitForSeconds(seconds);
    // The controller is looked up after the wait, because it may have gone away in the meantime.
    engine::GameObject* owner = processController.Get();
    if (auto* pc = owner ? owner->GetComponent<PorcessController>() : nullptr)
        pc->FinishStickersAction();
    else
        engine::Log::Get("StickerController")
            .error("no guided step controller to take the finished stickers");
}
