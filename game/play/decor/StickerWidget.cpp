/*
 * Connects the edit frame to the live StickerProxy: the frame's size, angle and position are
 * passed on through StickerProxy::Instance, and neutral values are returned while there is none.
 * PlaceAt moves the frame, asks updateDecalPos whether it still covers the nail, and removes the
 * current sticker when a drag has left it.
 */
#include "game/play/decor/StickerWidget.h"

#include <cmath>

#include "game/play/decor/StickerProxy.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
// Layer of the nail surface that stickers and decorations may cover.
constexpr int kNailSurfaceLayer = 13;
}  // namespace

void StickerWidget::Awake() {
    Instance = this;
}

void StickerWidget::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StickerWidget::UnLoad() {
    if (StickerProxy* p = StickerProxy::Instance) p->Close();
    gameObject()->SetActive(false);
}

void StickerWidget::OnBtnClose() {
    if (StickerProxy* p = StickerProxy::Instance) p->RemoveCurrent();
}

float StickerWidget::CurrentScale() const {
    return StickerProxy::Instance ? StickerProxy::Instance->GetScale() : 1.0f;
}

GameObject* StickerWidget::QuadObject() const {
    return StickerProxy::Instance ? StickerProxy::Instance->Quad.Get() : nullptr;
}

Vector3 StickerWidget::NailCenter() {
    return StickerProxy::Instance ? StickerProxy::Instance->GetNailCenter() : Vector3::zero;
}

void StickerWidget::SizeRot(float size, float z) {
    if (StickerProxy* p = StickerProxy::Instance) p->UpdatePointSizeRot(size, z);
}

bool StickerWidget::updateDecalPos(Vector3 point, RaycastHit& hit) {
    // Cleared first, so a miss does not leave the caller with an earlier hit.
    hit = RaycastHit{};
    Camera* cam = mainCamera.Get();
    if (!cam) return false;
    const Vector3 origin = cam->transform()->position();
    // A ray that misses the hand is off the nail (its empty hit would sit at the world origin).
    if (!Physics::Raycast(origin, (point - origin).normalized(), hit, 100.0f)) return false;
    // Half the frame's width in world units at the hit's depth.
    const float depth = Vector3::Dot(hit.point - origin, cam->transform()->forward());
    const float r = frameAngle * Mathf::Deg2Rad;
    const Vector2 half = frameSize * (0.5f * PixelsPerUnit());
    // Gives a top corner of the turned frame as a world point at the hit's depth. With angle 0 and
    // half = (50, 30), the two calls below project framePos + (50, 30) and framePos + (-50, 30),
    // and h becomes half their distance along world x.
    auto corner = [&](float sx) {
        const Vector2 c{sx * half.x, half.y};
        const Vector2 s = framePos + Vector2{c.x * std::cos(r) - c.y * std::sin(r),
                                             c.x * std::sin(r) + c.y * std::cos(r)};
        return cam->ScreenToWorldPoint({s.x, s.y, depth > 0 ? depth : UIDepth});
    };
    const float h = std::fabs(corner(1).x - corner(-1).x) * 0.5f;
    const Bounds area = Bounds::FromCenterSize(hit.point, Vector3{2 * h, 2 * h, 2 * h});
    // The test compares bounding boxes, not exact shapes: one enabled, active collider on the nail
    // layer that overlaps the cube around the hit is enough.
    for (Collider* c : FindObjectsOfType<Collider>()) {
        if (!c->enabled() || c->layer() != kNailSurfaceLayer) continue;
        if (c->gameObject()->activeInHierarchy() && c->bounds().Intersects(area)) return true;
    }
    return false;
}

void StickerWidget::PlaceAt(Vector3 world, bool dragging, Vector2 screen) {
    StickerProxy* p = StickerProxy::Instance;
    if (dragging) {
        // The frame moves before the test, because updateDecalPos measures the frame at framePos.
        framePos = screen;
        Apply();
    }
    RaycastHit hit;
    const bool ok = updateDecalPos(world, hit);
    if (!p) return;
    p->UpdatePointPos(hit.point);
    // A sticker dragged off the nail is deleted.
    if (dragging && !ok) p->RemoveCurrent();
}
