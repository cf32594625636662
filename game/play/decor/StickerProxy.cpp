/*
 * Holds the stickers placed on one nail, from the choice of a texture to the final painting.
 * ChangeTex appends a sticker and makes it current, StickerWidget then moves, scales and turns it
 * through the static Instance, and LateUpdate draws the previews. Datas owns the stickers while
 * CurrentData is a plain pointer into it, so whatever removes the current sticker must also clear
 * CurrentData. Close paints and reports the unsaved stickers and then destroys the proxy's object.
 */
#include "game/play/decor/StickerProxy.h"

#include <algorithm>

#include "services/analytics/EventLogger.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/play/decor/NailPoints.h"
#include "game/play/decor/StickerWidget.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "game/play/gameplay/GameContoller.h"

using namespace engine;

namespace {

Logger& ProxyLog() {
    return Log::Get("StickerProxy");
}

// The point of the nail the main camera sees towards `p` (p itself when the ray misses).
Vector3 SurfacePoint(Vector3 p) {
    Camera* cam = Camera::main();
    if (!cam) return p;
    const Vector3 origin = cam->transform()->position();
    RaycastHit hit;
    if (Physics::Raycast(origin, (p - origin).normalized(), hit, 100.0f)) return hit.point;
    return p;
}

const char* YesNo(bool b) {
    return b ? "yes" : "no";
}

}  // namespace

// Reads a single digit: "nail3.001" gives 3, "nail12" gives 2, and a name that starts with a dot
// gives 0.
int PlateIndexFromName(const std::string& name) {
    if (name.empty()) return 0;
    const size_t dot = name.find('.');
    char c = 0;
    if (dot == std::string::npos)
        c = name.back();
    else if (dot > 0)
        c = name[dot - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::shared_ptr<Texture2D> StickerProxy::WhiteTexture() {
    static std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->SetPixels32(std::vector<Color32>(16, Color32{255, 255, 255, 255}));
        t->Apply();
        return t;
    }();
    return white;
}

void StickerProxy::Awake() {
    Instance = this;
    // Without a plate at this point, Init waits until ChangeTex places the first sticker.
    if (!inited_ && nailPlateObject) Init();
}

void StickerProxy::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StickerProxy::Init() {
    // Set before the checks, so an Init that stops early is not run again by ChangeTex.
    inited_ = true;
    if (box) Object::Destroy(box.Get());
    GameObject* plate = nailPlateObject.Get();
    if (!plate) {
        ProxyLog().error("Init: no nail plate");
        Datas.clear();
        return;
    }
    if (auto* r = plate->GetComponent<Renderer>())
        if (auto m = r->material()) m->SetColor("_FrontColor", Color::white);
    GameObject* b = GameObject::Create("box", plate->transform());
    b->transform()->SetLocalPosition({0, 0, 0});
    b->transform()->SetLocalRotation(Quaternion::identity);
    b->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    b->AddComponent<BoxCollider>()->size = {1, 1, 0.000001f};
    box = b;
    Datas.clear();
    CurrentData = nullptr;
    collider = {};
    if (Transform* parent = plate->transform()->parent())
        collider = Ref<MeshCollider>(parent->gameObject()->GetComponentInChildren<MeshCollider>());
    points.clear();
    const int index = PlateIndexFromName(plate->name);
    auto tpl = GameData::GetNailPoints(index);
    if (!tpl) {
        ProxyLog().error("Init: no nail points for plate {}", index);
        return;
    }
    GameObject* pts = Instantiate(tpl, plate->transform());
    // The template's children become the candidate places for new stickers, in child order.
    // Without a template the list stays empty.
    for (Transform* c : pts->transform()->children()) points.emplace_back(c);
}

// Returns one above the highest Order in use, so orders 1 and 4 give 5; an empty list gives 0.
int StickerProxy::getMaxOrder() const {
    if (Datas.empty()) return 0;
    int m = Datas.front()->Order;
    for (const auto& d : Datas) m = std::max(m, d->Order);
    return m + 1;
}

void StickerProxy::ChangeTex(const std::string& name) {
    // "None" is a command, not a texture name. RemoveCurrent runs as well as RemoveAll because it
    // also starts the picker's cool-down.
    if (name == "None") {
        RemoveCurrent();
        RemoveAll();
        return;
    }
    // Must come before the new sticker is made, because Init empties Datas.
    if (!inited_) Init();
    auto data = std::make_unique<StickerData>(int(Datas.size()), DecalPrefab, transform(),
                                              nailPlateObject.Get());
    // The pointer stays valid after the move below and when the vector grows, since only the
    // unique_ptr changes place, not the sticker.
    CurrentData = data.get();
    Datas.push_back(std::move(data));
    std::shared_ptr<Texture> texture = GameData::GetStickerTexture(name);
    if (!texture) {
        ProxyLog().warning("sticker '{}' has no texture; placed plain white", name);
        texture = WhiteTexture();
    }
    CurrentData->Order = getMaxOrder();
    CurrentData->ChangeTex(texture);
    if (StickerWidget* w = StickerWidget::Instance) {
        w->Show();
    } else {
        // No frame on screen: place the sticker as the frame's reset would.
        UpdatePointSizeRot(originalScale, 0);
        UpdatePointPos(SurfacePoint(GetNailCenter()));
    }
    ::PointData& p = CurrentData->PointData;
    p.sticker_name = name;
    if (auto s = GameData::Instance().FindStickerData(name)) {
        p.category = s->StikerType;
        p.isWatchAd = UserData::Instance().CheckState(*s) == GameData::ResState::Ad;
        p.order = s->Order;
    }
}

void StickerProxy::UpdatePointPos(Vector3 hitPoint) {
    if (!CurrentData) return;
    CurrentData->LastHitPos = hitPoint;
    ::PointData& p = CurrentData->PointData;
    // A zero lastPos means not placed yet. The first point is kept as the reference, and a later
    // different point sets isMove for good, even if the sticker returns to where it started.
    if (p.lastPos == Vector3::zero)
        p.lastPos = hitPoint;
    else if (p.lastPos != hitPoint)
        p.isMove = true;
}

void StickerProxy::UpdatePointSizeRot(float sizeDelta, float z) {
    if (!CurrentData) return;
    CurrentData->ChangeScale(sizeScale * sizeDelta);
    CurrentData->ChangeAngle(-z);
    ::PointData& p = CurrentData->PointData;
    // Compares the frame's own factor, without sizeScale. A first value of 1 is stored, a later
    // 1.5 sets isZoom, and going back to 1 leaves it set.
    if (p.lastScale == 0)
        p.lastScale = sizeDelta;
    else if (p.lastScale != sizeDelta)
        p.isZoom = true;
}

Vector3 StickerProxy::GetNailCenter() {
    // The new sticker is already in Datas when its place is asked for, hence the minus one: the
    // first sticker gets index 0.
    return NextNailPoint(nailPlateObject.Get(), points, int(Datas.size()) - 1, 0.2f,
                         collider.Get());
}

void StickerProxy::checkSticker(Vector3 point) {
    if (Datas.empty()) return;
    // Computed before the pick, so Focus receives an order above that of every sticker in the
    // list. A tap with no sticker near it leaves the selection as it was.
    topOrder = getMaxOrder();
    auto* picked = ItemNear(Datas, CurrentData, point);
    if (!picked) return;
    CurrentData = picked;
    CurrentData->Focus(topOrder);
    if (StickerWidget* w = StickerWidget::Instance)
        w->SetTarget(CurrentData->Scale, CurrentData->Angle, CurrentData->LastHitPos);
}

void StickerProxy::OnDoubleClicked() {
    if (!picker.DoubleTap()) return;
    ProxyLog().info("clicked");
    if (auto hit = picker.Poll()) checkSticker(*hit);
}

void StickerProxy::Update() {
    if (auto hit = picker.Poll()) checkSticker(*hit);
}

void StickerProxy::LateUpdate() {
    for (const auto& d : Datas) d->DrawUpdate();
}

void StickerProxy::RemoveCurrent() {
    if (CurrentData) {
        CurrentData->Close();
        // CurrentData is the search key here, so it may be cleared only after the erase.
        std::erase_if(Datas, [this](const auto& d) { return d.get() == CurrentData; });
        CurrentData = nullptr;
    }
    if (StickerWidget::Instance) StickerWidget::Instance->Hide();
    picker.nextClick = 0.2f;
}

void StickerProxy::RemoveAll() {
    while (!Datas.empty()) {
        Datas.back()->Close();
        Datas.pop_back();
    }
    CurrentData = nullptr;
    if (StickerWidget::Instance) StickerWidget::Instance->Hide();
}

void StickerProxy::Close() {
    if (box) Object::Destroy(box.Get());
    box = {};
    // Counts every sticker still in the list, including those already saved, which the loop below
    // skips so that they are not painted or reported twice.
    GameContoller::freeModeGame().ApplayStickerCount = int32_t(Datas.size());
    for (const auto& d : Datas) {
        if (d->isSave) continue;
        d->Save(nailPlateObject.Get());
        const ::PointData& p = d->PointData;
        EventParams params;
        params.SetValue("sticker_name", p.sticker_name);
        params.SetValue("category", p.category);
        params.SetValue("isWatchAd", YesNo(p.isWatchAd));
        params.SetValue("order", std::to_string(p.order));
        params.SetValue("isZoom", YesNo(p.isZoom));
        params.SetValue("isMove", YesNo(p.isMove));
        // The parameters are captured by copy, because Datas is cleared below and the queued call
        // may run after that.
        OrvaneMainThreadDispatcher::Instance()->Enqueue(
            [params] { EventLogger::Instance()->LogEvent("ApplySticker", &params); }, true);
    }
    Datas.clear();
    CurrentData = nullptr;
    // Released at once, so the edit frame no longer reaches this proxy while its object is being
    // destroyed.
    if (Instance == this) Instance = nullptr;
    Object::Destroy(gameObject());
}
