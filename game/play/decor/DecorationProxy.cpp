/*
 * Runs the decoration step for one finger: it adds decorations to the nail, lets one of them be
 * edited at a time and stores them all at the end. Init binds the plate, its collider and its
 * placement points; ChangeTex then adds an item and makes it current, and the UpdatePoint methods
 * move, scale and turn that item. A tap near another item makes that one current. Datas owns the
 * items and CurrentData only points into it, so it must be reset whenever its item is removed.
 * Close saves the items, hands the records to the game flow and destroys the proxy.
 */
#include "game/play/decor/DecorationProxy.h"

#include <algorithm>

#include "services/analytics/EventLogger.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/play/decor/DecorationWidget.h"
#include "game/play/decor/NailPoints.h"
#include "game/play/decor/StickerProxy.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/nail/GameplayServices.h"

using namespace engine;

namespace {

Logger& ProxyLog() {
    return Log::Get("DecorationProxy");
}

const char* YesNo(bool b) {
    return b ? "yes" : "no";
}

}  // namespace

void DecorationProxy::Awake() {
    Instance = this;
    // Without a plate Init is put off until it is called directly or by the first ChangeTex. With
    // no process controller the finger number falls back to 0.
    if (inited_ || !nailPlateObject) return;
    const IPorcessController* owner = GetProcessController();
    Init(owner ? owner->GetCurrentFingerNumber() : 0);
}

void DecorationProxy::OnDestroy() {
    // Leaves Instance alone if another proxy has already taken it over.
    if (Instance == this) Instance = nullptr;
}

void DecorationProxy::Init(int currentFingerNumber) {
    // Set before the plate is checked, so an Init that fails for lack of a plate still counts as
    // done and ChangeTex will not repeat it.
    inited_ = true;
    CurrentFingerNum = currentFingerNumber;
    Datas.clear();
    CurrentData = nullptr;
    collider = {};
    points.clear();
    GameObject* plate = nailPlateObject.Get();
    if (!plate) {
        ProxyLog().error("Init: no nail plate");
        return;
    }
    if (auto* r = plate->GetComponent<Renderer>())
        if (auto m = r->material()) m->SetColor("_FrontColor", Color::white);
    // The search starts at the plate's parent, so a collider beside the plate is found as well as
    // one below it.
    if (Transform* parent = plate->transform()->parent())
        collider = Ref<MeshCollider>(parent->gameObject()->GetComponentInChildren<MeshCollider>());
    // The placement points the sticker step left on the plate, else the plate's own.
    Transform* pointsObject = nullptr;
    for (Transform* c : plate->transform()->children())
        if (c->gameObject()->name.starts_with("NailsPoint")) {
            // The first matching child wins; later ones are ignored.
            pointsObject = c;
            break;
        }
    if (!pointsObject) {
        const int index = PlateIndexFromName(plate->name);
        if (auto tpl = GameData::GetNailPoints(index))
            pointsObject = Instantiate(tpl, plate->transform())->transform();
        else
            ProxyLog().error("Init: no nail points for plate {}", index);
    }
    if (pointsObject)
        for (Transform* c : pointsObject->children()) points.emplace_back(c);
}

// Gives the order one above the highest in use, or 0 when there are no items: orders 101 and 104
// give 105.
int DecorationProxy::getMaxOrder() const {
    if (Datas.empty()) return 0;
    int m = Datas.front()->order;
    for (const auto& d : Datas) m = std::max(m, d->order);
    return m + 1;
}

// Adds a new decoration on every call and does not re-texture the current one. The name "None"
// clears the nail instead.
void DecorationProxy::ChangeTex(const std::string& name) {
    if (name == "None") {
        // Takes the current item out of Datas first, so RemoveAll does not close it again and
        // count its cancellation twice.
        RemoveCurrent();
        RemoveAll();
        return;
    }
    if (!inited_) Init(CurrentFingerNum);
    auto data = std::make_unique<DecorationData>(int(Datas.size()), DecalPrefab, transform());
    CurrentData = data.get();
    // Must come before the order and the nail point are worked out, since both read Datas.
    Datas.push_back(std::move(data));
    std::shared_ptr<Texture2D> texture = GameData::GetDecorationTexture(name);
    if (!texture) {
        ProxyLog().warning("decoration '{}' has no texture; placed plain white", name);
        texture = StickerProxy::WhiteTexture();
    }
    // The new item is already in the list with its starting order, so it counts too: the first
    // starts at 100 and moves to 101, the second starts at 101 and moves to 102.
    CurrentData->ChangeOrder(getMaxOrder());
    CurrentData->ChangeTex(name, texture);
    if (DecorationWidget* w = DecorationWidget::Instance) {
        w->Show();
    } else {
        // No frame on screen: place the decoration as the frame's reset would.
        UpdatePointSizeRot(originalScale, 0);
        if (Camera* cam = Camera::main()) {
            // Casts a ray from the camera towards the chosen nail point to get a surface point and
            // normal. On a miss the decoration stays where Build put it, at the world origin.
            const Vector3 origin = cam->transform()->position();
            RaycastHit hit;
            if (Physics::Raycast(origin, (GetNailCenter() - origin).normalized(), hit, 100.0f,
                                 1 << 13))
                UpdatePointPos(hit);
        }
    }
    ::PointData& p = *CurrentData->PointData;
    p.sticker_name = name;
    // These values are kept for the analytics event in Close. A name the catalogue does not know
    // leaves them at their defaults.
    if (auto d = GameData::Instance().FindDecorationData(name)) {
        p.category = d->DecorationType;
        p.isWatchAd = UserData::Instance().CheckState(*d) == GameData::ResState::Ad;
        // The catalogue's order, not the drawing order held by the decoration itself.
        p.order = d->Order;
    }
}

void DecorationProxy::UpdatePointPos(const RaycastHit& hit) {
    if (!CurrentData) return;
    CurrentData->ChangePos(hit.point, hit.normal);
    if (!CurrentData->PointData) return;
    ::PointData& p = *CurrentData->PointData;
    // A zero lastPos means not placed yet, so the first hit only sets the reference. lastPos is
    // not updated afterwards, and isMove stays set even if the item returns to its first place.
    if (p.lastPos == Vector3::zero)
        p.lastPos = hit.point;
    else if (p.lastPos != hit.point)
        p.isMove = true;
}

void DecorationProxy::UpdatePointSizeRot(float sizeDelta, float z) {
    if (!CurrentData) return;
    CurrentData->ChangeScale(sizeDelta);
    // The turn is stored with its sign reversed: z = 30 gives an Angle of -30.
    CurrentData->ChangeAngle(-z);
    if (!CurrentData->PointData) return;
    ::PointData& p = *CurrentData->PointData;
    // Works like the move flag: a first size of 1 is remembered, another 1 changes nothing, and
    // 1.5 sets isZoom.
    if (p.lastScale == 0)
        p.lastScale = sizeDelta;
    else if (p.lastScale != sizeDelta)
        p.isZoom = true;
}

Vector3 DecorationProxy::GetNailCenter() {
    // Uses the index of the newest item, so the item has to be in Datas already: with one
    // decoration the index is 0.
    return NextNailPoint(nailPlateObject.Get(), points, int(Datas.size()) - 1, 0.01f,
                         collider.Get());
}

Vector3 DecorationProxy::GetSamplePos(Vector3 point) const {
    MeshCollider* c = collider.Get();
    // Gives the nearest point of the collider's bounding box, which need not lie on the nail's
    // surface. Without a collider the point comes back unchanged.
    return c ? c->bounds().ClosestPoint(point) : point;
}

void DecorationProxy::checkDecoration(Vector3 point) {
    if (Datas.empty()) return;
    // Taken before the pick, so the picked item ends up above all the others. Each pick raises the
    // top order by one, even for the item already on top.
    topOrder = getMaxOrder();
    auto* picked = ItemNear(Datas, CurrentData, point);
    if (!picked) return;
    CurrentData = picked;
    CurrentData->Focus(topOrder);
    // Hands the frame the stored scale, angle and hit point of the picked item, so that editing
    // continues from its present state.
    if (DecorationWidget* w = DecorationWidget::Instance)
        w->SetTarget(CurrentData->Scale, CurrentData->Angle, CurrentData->LastHitPos);
}

void DecorationProxy::OnDoubleClicked() {
    if (!picker.DoubleTap()) return;
    ProxyLog().info("clicked");
    if (auto hit = picker.Poll()) checkDecoration(*hit);
}

void DecorationProxy::LateUpdate() {
    if (auto hit = picker.Poll()) {
        ProxyLog().info("clicked");
        checkDecoration(*hit);
    }
}

void DecorationProxy::RemoveCurrent() {
    if (CurrentData) {
        // Close must come before the erase, which frees the item that CurrentData points to.
        CurrentData->Close();
        std::erase_if(Datas, [this](const auto& d) { return d.get() == CurrentData; });
        CurrentData = nullptr;
    }
    if (DecorationWidget::Instance) DecorationWidget::Instance->Hide();
}

void DecorationProxy::RemoveAll() {
    while (!Datas.empty()) {
        Datas.back()->Close();
        Datas.pop_back();
    }
    CurrentData = nullptr;
    if (DecorationWidget::Instance) DecorationWidget::Instance->Hide();
    picker.nextClick = 0.2f;
}

void DecorationProxy::Close() {
    // Counts the items still on the nail; removed ones were counted as cancelled when they were
    // closed.
    GameContoller::freeModeGame().ApplayDecorationCount = int32_t(Datas.size());
    std::vector<DecorationSaveData> saved;
    for (const auto& d : Datas) {
        if (!d->isSave) {
            // Must run before ToSaveData below, so the record holds placements relative to the
            // bone. It also takes the sprite out from under this proxy, whose object is destroyed
            // at the end.
            d->Save(nailPlateObject.Get());
            const ::PointData p = d->PointData ? *d->PointData : ::PointData{};
            EventParams params;
            params.SetValue("decor_name", p.sticker_name);
            params.SetValue("category", p.category);
            params.SetValue("isWatchAd", YesNo(p.isWatchAd));
            params.SetValue("order", std::to_string(p.order));
            params.SetValue("isZoom", YesNo(p.isZoom));
            params.SetValue("isMove", YesNo(p.isMove));
            // The event may be logged after this loop has moved on, so the lambda carries its own
            // copy of params.
            OrvaneMainThreadDispatcher::Instance()->Enqueue(
                [params] { EventLogger::Instance()->LogEvent("ApplyDecors", &params); }, true);
        }
        // Every item is recorded, including those already marked as saved; only the event is
        // limited to newly saved ones.
        saved.push_back(d->ToSaveData(CurrentFingerNum));
    }
    GameContoller::freeModeGame().SaveDecorations(CurrentFingerNum, &saved);
    // Frees the bookkeeping only: DecorationData has no destructor that destroys its sprite
    // object, so the saved sprites stay on the finger.
    Datas.clear();
    CurrentData = nullptr;
    if (Instance == this) Instance = nullptr;
    Object::Destroy(gameObject());
}
