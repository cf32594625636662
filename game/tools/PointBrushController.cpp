/*
 * Start puts the dot layer on the plate, wires and starts the pen, then tries to replace the
 * template images with those of the current finger. The two halves are independent: a missing pen
 * does not stop the images, and a failure in the image half leaves the pen running on what the
 * template gave it. The images are swapped only when both have loaded, so picture and mask stay a
 * pair.
 */
#include "game/tools/PointBrushController.h"

#include "engine/core/Log.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/DianhuabiTool.h"
#include "game/tools/ResourceName.h"

using namespace engine;

namespace {
Logger& Logs() {
    return engine::Log::Get("PointBrushController");
}
}  // namespace

// Null both when the tool object is missing and when it carries no pen, so callers need just one
// test. The component is looked up on each call.
DianhuabiTool* PointBrushController::pen() const {
    return pointBrushTool ? pointBrushTool->GetComponent<DianhuabiTool>() : nullptr;
}

void PointBrushController::Start() {
    if (!pointBrushColor || !nailPlateObject) {
        Logs().error("'{}' needs its dot layer and a nail plate", gameObject()->name);
        return;
    }
    LayOnNailPlate(pointBrushColor.Get(), nailPlateObject.Get(), false, true);
    DianhuabiTool* p = pen();
    if (p) {
        // The references are set before SetActive and StartPointAction, so the pen already has its
        // plate and step controller when it wakes. A non-null pen also proves that pointBrushTool
        // is set.
        p->processController = processController;
        p->nailPlateTransform = nailPlateObject->transform();
        pointBrushTool->SetActive(true);
        StartPointAction();
    } else {
        Logs().error("'{}' has no dotting pen", gameObject()->name);
    }

    IPorcessController* process = GetProcessController();
    NailModel* model = nailModel.Get();
    // Each link may be absent; the chain then yields null and the check below reports it.
    LayerModel* layer = model && model->PointModel ? model->PointModel->FirstLayer() : nullptr;
    if (!process || !layer) {
        // If both are missing, the message names the step controller.
        Logs().error("'{}': no {}; the dot layer keeps its template images", gameObject()->name,
                     process ? "dot layer in the level data" : "step controller");
        return;
    }
    // These three names become parts of a resource path, so a name such as "a/b" or an empty one
    // is refused before the path is built.
    if (!ResourceName::IsPlain(model->MetaName) || !ResourceName::IsPlain(layer->LayerImageName) ||
        !ResourceName::IsPlain(layer->LayerImageMaskName)) {
        Logs().error("'{}': level data names no plain design or image ('{}', '{}', '{}')",
                     gameObject()->name, model->MetaName, layer->LayerImageName,
                     layer->LayerImageMaskName);
        return;
    }
    // Folders count fingers from 1 while the controller counts from 0: finger 0 reads from the
    // folder ending in "/1/".
    const std::string folder = "Other/ZavuZirs/" + model->MetaName + "/" +
                               std::to_string(process->GetCurrentFingerNumber() + 1) + "/";
    auto image = ResourcesManager::Load<Texture2D>(folder + layer->LayerImageName + ".png");
    auto mask = ResourcesManager::Load<Texture2D>(folder + layer->LayerImageMaskName + ".png");
    if (!image || !mask) {
        Logs().error("missing dot images in '{}' ('{}', '{}')", folder, layer->LayerImageName,
                     layer->LayerImageMaskName);
        return;
    }
    // At most the first two children get the image; a child without a PaintableTexture is passed
    // over.
    for (int i = 0; i < 2 && i < pointBrushColor->transform()->childCount(); ++i)
        if (auto* paint = pointBrushColor->transform()
                              ->GetChild(i)
                              ->gameObject()
                              ->GetComponent<PaintableTexture>())
            paint->SetSource(image);
    // The counter sits on the pen's object, not on the dot layer, and needs the same image and
    // mask pair as the layer shows.
    if (auto* counter = pointBrushTool ? pointBrushTool->GetComponent<ChangeCounter>() : nullptr) {
        counter->maskTexture = mask;
        counter->texture = image;
    }
}

void PointBrushController::StartPointAction() {
    if (DianhuabiTool* p = pen()) p->StartDianZhuiAction();
}

void PointBrushController::DetachTouchHandlers() {
    if (DianhuabiTool* p = pen()) p->DetachTouchHandlers();
}
