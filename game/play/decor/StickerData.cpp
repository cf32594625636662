/*
 * Holds one sticker's placement and shows it through a PaintDecal until it is saved or closed. The
 * Change methods and Focus update the stored values, and DrawUpdate sends position, rotation and
 * order to the decal. Save stamps the same shape into the nail's second paintable layer and ends
 * the preview drawing. Close destroys the decal object without painting.
 */
#include "game/play/decor/StickerData.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintDecal.h"
#include "engine/paint/PaintStamp.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture.h"
#include "game/play/gameplay/GameContoller.h"

using namespace engine;

namespace {
Logger& StickerLog() {
    return Log::Get("StickerData");
}
}  // namespace

StickerData::StickerData(int id, const std::shared_ptr<Template>& decalTemplate, Transform* parent,
                         GameObject* nailPlate) {
    ID = id;
    Order = id;
    GameObject* go = nullptr;
    // The template copy stays inactive until its decal is found and its transform reset; without a
    // template a bare object is created and gets its own decal below.
    if (decalTemplate)
        go = InstantiateInactive(decalTemplate, parent);
    else
        go = GameObject::Create("StickerDecal", parent);
    go->transform()->SetPosition({0, 0, 0});
    go->transform()->SetRotation(Quaternion::identity);
    // The search has to include inactive objects, because the copy is not active yet.
    PaintDecal* decal = go->GetComponentInChildren<PaintDecal>(true);
    if (!decal) decal = go->AddComponent<PaintDecal>();
    Decal = Ref<PaintDecal>(decal);
    // The stickers go into the second paintable layer under the finger (the highlight layer that
    // the finger image captures).
    if (nailPlate && nailPlate->transform()->parent()) {
        // The layers are looked up from the plate's parent, so their order in that hierarchy
        // decides which one is painted. With fewer than two, the sticker can be previewed but Save
        // logs an error.
        auto layers = nailPlate->transform()
                          ->parent()
                          ->gameObject()
                          ->GetComponentsInChildren<PaintableTexture>();
        if (layers.size() >= 2)
            target_ = Ref<PaintableTexture>(layers[1]);
        else
            StickerLog().error("sticker: the nail has {} paintable layers, needs two",
                               layers.size());
    }
    go->SetActive(true);
    Scale = 1.0f;
    Qua = Quaternion::LookRotation(Vector3::down, Vector3::forward);
}

void StickerData::ChangeTex(std::shared_ptr<Texture> texture) {
    // Save also takes the stamp's width-to-height ratio from this texture.
    if (PaintDecal* d = Decal.Get()) d->texture = std::move(texture);
}

void StickerData::ChangeScale(float s) {
    Scale = s;
    if (PaintDecal* d = Decal.Get()) d->radius = s * baseTexScale;
}

void StickerData::ChangeAngle(float a) {
    Angle = a;
    // The decal turns the opposite way, so it gets the negated angle while Angle keeps the
    // caller's sign.
    if (PaintDecal* d = Decal.Get()) d->angle = -a;
}

void StickerData::DrawUpdate() {
    if (isSave) return;
    if (PaintDecal* d = Decal.Get()) d->HandleHitPoint(true, Order, 1.0f, 0, LastHitPos, Qua);
}

// Paints at most once: isSave is set even when the decal or layer is missing, so a failed save is
// not retried, and ItemNear no longer picks the sticker.
void StickerData::Save(GameObject*) {
    if (isSave) return;
    PaintDecal* d = Decal.Get();
    PaintableTexture* layer = target_.Get();
    if (d && layer) {
        // The same shape the decal would stamp, into this sticker's layer only.
        const Texture* shape = d->texture.get();
        // A 200 by 100 texture has ratio 2, so radius 0.5 gives a stamp 2 wide and 1 high. A
        // missing or zero-height texture counts as square.
        const float aspect =
            shape && shape->height() > 0 ? float(shape->width()) / float(shape->height()) : 1.0f;
        PaintStamp::Decal s;
        s.position = LastHitPos;
        s.rotation = Qua;
        s.size = {2 * d->radius * aspect, 2 * d->radius};
        // A decal without a depth of its own reaches as deep as its diameter.
        s.depth = d->depth > 0 ? d->depth : 2 * d->radius;
        s.angle = d->angle;
        s.opacity = d->opacity;
        s.color = d->color;
        s.blend = d->blendMode;
        s.shape = shape;
        PaintStamp::Apply(*layer, s);
    } else {
        StickerLog().error("sticker {}: no decal or no layer to paint into", ID);
    }
    isSave = true;
}

void StickerData::Close() {
    // Counts every call, even when the decal is already gone.
    ++GameContoller::freeModeGame().CancelStickerCount;
    if (PaintDecal* d = Decal.Get()) Object::Destroy(d->gameObject());
    // With the reference cleared, later changes and draws do nothing to the decal.
    Decal = {};
}

void StickerData::Focus(int topOrder) {
    // Takes effect at the next DrawUpdate, which passes the order to the decal.
    Order = topOrder;
}
