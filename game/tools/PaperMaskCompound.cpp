/*
 * Start places the decals and gives them their shapes, then a coroutine stamps them, reads the
 * textures of the two sheets and reports to the controller. The order matters: a shape must be on
 * its decal before the stamp, and the decals are switched off only after the sheets have been
 * read. Missing objects are skipped or logged, so the routine still reaches its end.
 */
#include "game/tools/PaperMaskCompound.h"

#include "engine/core/Log.h"
#include "engine/paint/PaintDecal.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/tools/PaperColorFreeModeController.h"

using namespace engine;

namespace {
Logger& Logs() {
    return engine::Log::Get("PaperMaskCompound");
}

// A decal object without a PaintDecal is still moved; the missing component is reported later by
// StampOnce.
void PlaceDecal(GameObject* decal, Vector3 local, const std::shared_ptr<Texture>& shape) {
    if (!decal) return;
    decal->transform()->SetLocalPosition(local);
    if (auto* d = decal->GetComponent<PaintDecal>()) d->texture = shape;
}

// Stamps once where the decal stands, looking along its reversed up axis.
void StampOnce(GameObject* decal) {
    if (!decal) return;
    auto* d = decal->GetComponent<PaintDecal>();
    if (!d) {
        Logs().error("'{}' has no paint decal", decal->name);
        return;
    }
    Transform* t = decal->transform();
    d->HandleHitPoint(false, 0, 1.0f, 0, t->position(), Quaternion::LookRotation(-t->up()));
}

// What the sheet shows: its material's main texture, which is the live painted layer; a sheet
// drawn without a material still has its layer.
std::shared_ptr<Texture> SheetTexture(GameObject* sheet) {
    if (!sheet) return nullptr;
    if (auto* r = sheet->GetComponent<Renderer>())
        if (auto material = r->material(); material && material->mainTexture())
            return material->mainTexture();
    if (auto* layer = sheet->GetComponent<PaintableTexture>())
        return std::shared_ptr<Texture>(layer->current());
    Logs().error("sheet '{}' shows no texture", sheet->name);
    return nullptr;
}
}  // namespace

void PaperMaskCompound::Start() {
    // The right paper decal and the mask decal get the same local offset, so a change to one needs
    // the same change to the other to keep face and mask aligned.
    const float z = isLongNailPlate ? -0.009765625f : -0.15625f;
    PlaceDecal(PaperPaintColliderLeft.Get(), {isLongNailPlate ? 2.5f : 2.490234375f, 0, z},
               paperShapeT);
    PlaceDecal(PaperPaintColliderRight.Get(), {-2.5f, 0, z}, paperShapeT);
    PlaceDecal(PaperMaskPaintCollider.Get(), {-2.5f, 0, z}, paperMaskShapeT);
    StartCoroutine(GetPaperAndMaskTexture());
}

Routine PaperMaskCompound::GetPaperAndMaskTexture() {
    co_await EndOfFrame();
    StampOnce(PaperPaintColliderRight.Get());
    StampOnce(PaperMaskPaintCollider.Get());
    // This second wait puts a frame between issuing the stamps and reading the sheets.
    co_await EndOfFrame();
    finalPaperShapeT = SheetTexture(paperTempObj.Get());
    finalPaperMaskShapeT = SheetTexture(paperMaskTempObj.Get());
    for (GameObject* decal : {PaperPaintColliderLeft.Get(), PaperPaintColliderRight.Get(),
                              PaperMaskPaintCollider.Get()})
        if (decal) decal->SetActive(false);
    // Set before the callback, so a controller that asks delivered() from inside it gets true. It
    // means the routine has run, not that both textures exist: SheetTexture may have returned
    // null.
    delivered_ = true;
    if (GameObject* target = callBackObj.Get()) {
        if (auto* controller = target->GetComponent<PaperColorFreeModeController>())
            controller->FinishCreatePaperAndPaperMaskTexture();
        else
            Logs().error("'{}' carries no paper controller to hand the paper to", target->name);
    }
}
