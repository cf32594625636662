/*
 * Sets up the gloss step once, in Start: the draw group goes onto the nail plate, the brush gets
 * its references and is switched on, and the two layers are prepared. A missing group or plate
 * ends the set-up before anything is changed.
 */
#include "game/tools/LightOilController.h"

#include "engine/core/Log.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/nailBrushTool.h"

using namespace engine;

void LightOilController::Start() {
    GameObject* group = lightOilDrawColor.Get();
    GameObject* plate = nailPlateObject.Get();
    if (!group || !plate) {
        Log::Get("LightOilController")
            .error("light-oil step without {}", group ? "a nail plate" : "its layers");
        return;
    }
    LayOnNailPlate(group, plate, /*includeInactive=*/false, /*withColliders=*/true);
    if (brushTool) {
        if (auto* brush = brushTool->GetComponent<nailBrushTool>()) {
            // Both fields are filled before SetActive, so code that runs on the brush's activation
            // already finds them.
            brush->processController = processController;
            brush->nailPlateTransform = Ref<Transform>(plate->transform());
        }
        brushTool->SetActive(true);
    }
    auto oil = ResourcesManager::Load<Texture2D>(kTexture);
    Transform* t = group->transform();
    // Layers are found by position, child 0 for oil and child 1 for fade, so their order in the
    // group matters.
    if (t->childCount() < 2) {
        Log::Get("LightOilController").error("light-oil group needs an oil and a fade layer");
        return;
    }
    if (auto* layer = t->GetChild(0)->gameObject()->GetComponent<PaintableTexture>())
        layer->SetColor(Color{1, 1, 1, 0});
    if (auto* fade = t->GetChild(1)->gameObject()->GetComponent<GradualFade>())
        fade->blendTexture = oil;
}
