/*
 * Builds and moves the sprite object of one decoration and turns it into a save record and back.
 * The root object carries position, tilt and scale, while the sprite's own transform carries the
 * turn on the nail. A new decoration is shaped through the Change methods; a stored one has its
 * recorded local transforms written back directly. Save moves the object to the finger's bone and
 * Close destroys it, and the setters and getters tolerate an object that is gone.
 */
#include "game/play/decor/DecorationData.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/play/decor/StickerProxy.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/play/gameplay/GameContoller.h"

using namespace engine;

namespace {
Logger& DataLog() {
    return Log::Get("DecorationData");
}
// Layer the decoration sprites are drawn on.
constexpr int kDecorationLayer = 4;
// World units a decoration floats over the nail where it touches it.
constexpr float kLift = 0.003f;
}  // namespace

// Leaves the object inactive so that the constructors can finish setting it up before they show
// it. Position and rotation are set in world space, which cancels any offset of the parent.
void DecorationData::Build(const std::shared_ptr<Template>& decalTemplate, Transform* parent) {
    GameObject* go = nullptr;
    if (decalTemplate) {
        go = InstantiateInactive(decalTemplate, parent);
    } else {
        DataLog().error("no decoration template; building a bare sprite");
        go = GameObject::Create("Decal", parent);
        go->SetActive(false);
        GameObject::Create("Sprite", go->transform())->AddComponent<SpriteRenderer>();
    }
    go->transform()->SetPosition({0, 0, 0});
    go->transform()->SetRotation(Quaternion::identity);
    Decal = go;
    // The object is still inactive here, so the search has to include inactive children.
    SpriteRenderer* r = go->GetComponentInChildren<SpriteRenderer>(true);
    if (!r) r = go->AddComponent<SpriteRenderer>();
    renderer = Ref<SpriteRenderer>(r);
    r->gameObject()->SetLayer(kDecorationLayer);
}

// Searches from the sprite's object downwards, so a collider that sits only on the root is not
// found.
Collider* DecorationData::FirstCollider() const {
    SpriteRenderer* r = renderer.Get();
    return r ? r->gameObject()->GetComponentInChildren<Collider>(true) : nullptr;
}

DecorationData::DecorationData(int id, const std::shared_ptr<Template>& decalTemplate,
                               Transform* parent) {
    ID = id;
    Build(decalTemplate, parent);
    if (Collider* c = FirstCollider()) c->SetEnabled(false);
    // A starting order only: id 2 gives 102. The proxy raises it above the other items straight
    // afterwards.
    ChangeOrder(id + 100);
    ChangeScale(1.0f);
    ChangeAngle(0);
    Decal->SetActive(true);
    PointData = std::make_unique<::PointData>();
}

DecorationData::DecorationData(const std::shared_ptr<Template>& decalTemplate, Transform* parent,
                               const DecorationSaveData& record) {
    Build(decalTemplate, parent);
    // The recorded values are local, so parent must be the same bone the decoration hung from when
    // it was saved. Scale and Angle are not restored from the record, and a later ChangeScale or
    // ChangeAngle would overwrite these transforms.
    SetRootPos(record.RootPos);
    SetRootRot(record.RootRot);
    SetRootScale(record.RootScale);
    SetDecalRot(record.DecalRot);
    SetTexName(record.TexName);
    order = record.Order;
    ChangeOrder(record.Order);
    Decal->SetActive(true);
}

void DecorationData::ChangeOrder(int o) {
    order = o;
    if (SpriteRenderer* r = renderer.Get()) r->SetSortingOrder(o);
}

void DecorationData::ChangeScale(float s) {
    Scale = s;
    // Size is the product of the texture's own factor, the chosen scale and the base factor: with
    // texScale 0.5 and s = 2 the root is scaled by 0.5 * 2 * 0.3 = 0.3.
    const float k = texScale * s * baseTexScale;
    if (GameObject* d = Decal.Get()) d->transform()->SetLocalScale({k, k, k});
}

void DecorationData::ChangeAngle(float a) {
    Angle = a;
    // ChangePos points the root's up axis along the surface normal, so the fixed 90 degrees lay
    // the sprite flat on the nail and a turns it within that plane.
    if (SpriteRenderer* r = renderer.Get()) r->transform()->SetLocalEulerAngles({90, a, 180});
}

void DecorationData::ChangeTex(const std::string& name, const std::shared_ptr<Texture2D>& texture) {
    // The name is kept even when no texture came with it; the sprite and texScale then stay as
    // they were.
    texName = name;
    if (!texture) return;
    if (SpriteRenderer* r = renderer.Get()) r->SetSprite(Sprite::Create(texture));
    // At 100 pixels per unit the larger side measures 0.6 units at scale 1, whatever the size.
    const int side = std::max(texture->width(), texture->height());
    // A 400 x 200 image gives 200 / 400 = 0.5. The new factor reaches the object only at the next
    // ChangeScale.
    if (side > 0) texScale = 200.0f / float(side);
}

void DecorationData::ChangePos(Vector3 point, Vector3 normal) {
    // Stores the raw hit point without the lift, so feeding it back in does not raise the
    // decoration further each time.
    LastHitPos = point;
    if (GameObject* d = Decal.Get()) {
        // A hair above the surface, so the flat sprite does not fight the nail for depth.
        d->transform()->SetPosition(point + normal.normalized() * kLift);
        d->transform()->SetRotation(Quaternion::LookRotation(Vector3::back, normal));
    }
}

void DecorationData::Save(GameObject* nailPlate) {
    GameObject* d = Decal.Get();
    if (d && nailPlate && nailPlate->transform()->parent())
        d->transform()->SetParent(nailPlate->transform()->parent(), true);
    if (Collider* c = FirstCollider()) c->SetEnabled(true);
    isSave = true;
}

void DecorationData::Close() {
    // Counts as a cancelled decoration; the path through Save does not touch this count.
    ++GameContoller::freeModeGame().CancelDecorationCount;
    if (GameObject* d = Decal.Get()) Object::Destroy(d);
    Decal = {};
}

Vector3 DecorationData::RootPos() const {
    // With the object gone, this and the getters below return zeros, for the scale too.
    return Decal ? Decal->transform()->localPosition() : Vector3{};
}
Vector3 DecorationData::RootRot() const {
    return Decal ? Decal->transform()->localEulerAngles() : Vector3{};
}
Vector3 DecorationData::RootScale() const {
    return Decal ? Decal->transform()->localScale() : Vector3{};
}
Vector3 DecorationData::DecalRot() const {
    return renderer ? renderer->transform()->localEulerAngles() : Vector3{};
}
void DecorationData::SetRootPos(Vector3 v) {
    if (Decal) Decal->transform()->SetLocalPosition(v);
}
void DecorationData::SetRootRot(Vector3 v) {
    if (Decal) Decal->transform()->SetLocalEulerAngles(v);
}
void DecorationData::SetRootScale(Vector3 v) {
    if (Decal) Decal->transform()->SetLocalScale(v);
}
void DecorationData::SetDecalRot(Vector3 v) {
    if (renderer) renderer->transform()->SetLocalEulerAngles(v);
}

// Leaves texScale alone, unlike ChangeTex, because a rebuilt decoration takes its size from the
// stored root scale. The name survives a missing texture, so saving again does not lose it.
void DecorationData::SetTexName(const std::string& name) {
    texName = name;
    std::shared_ptr<Texture2D> t = GameData::GetDecorationTexture(name);
    if (!t) {
        DataLog().warning("decoration '{}' has no texture; shown plain white", name);
        t = StickerProxy::WhiteTexture();
    }
    if (SpriteRenderer* r = renderer.Get()) r->SetSprite(Sprite::Create(t));
}

// Reads the transforms as they are now, so call it after Save, when they are relative to the bone.
DecorationSaveData DecorationData::ToSaveData(int finger) const {
    DecorationSaveData s;
    s.NailNum = finger;
    s.RootPos = RootPos();
    s.RootRot = RootRot();
    s.RootScale = RootScale();
    s.DecalRot = DecalRot();
    s.TexName = texName;
    s.Order = order;
    return s;
}
