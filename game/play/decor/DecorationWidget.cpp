/*
 * Binds the shared edit frame to the live DecorationProxy, which supplies scale, quad and nail
 * centre and receives size, turn and surface hits. The proxy is looked up at each call, so with
 * none present the frame falls back to scale 1, no quad and the zero point.
 */
#include "game/play/decor/DecorationWidget.h"

#include "game/play/decor/DecorationProxy.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

using namespace engine;

void DecorationWidget::Awake() {
    Instance = this;
}

void DecorationWidget::OnDestroy() {
    // A newer widget may have registered itself already, and its registration must survive this
    // one's destruction.
    if (Instance == this) Instance = nullptr;
}

void DecorationWidget::UnLoad() {
    if (DecorationProxy* p = DecorationProxy::Instance) p->Close();
    gameObject()->SetActive(false);
}

void DecorationWidget::OnBtnClose() {
    if (DecorationProxy* p = DecorationProxy::Instance) p->RemoveCurrent();
}

float DecorationWidget::CurrentScale() const {
    return DecorationProxy::Instance ? DecorationProxy::Instance->GetScale() : 1.0f;
}

GameObject* DecorationWidget::QuadObject() const {
    return DecorationProxy::Instance ? DecorationProxy::Instance->Quad.Get() : nullptr;
}

Vector3 DecorationWidget::NailCenter() {
    return DecorationProxy::Instance ? DecorationProxy::Instance->GetNailCenter() : Vector3::zero;
}

void DecorationWidget::SizeRot(float size, float z) {
    if (DecorationProxy* p = DecorationProxy::Instance) p->UpdatePointSizeRot(size, z);
}

bool DecorationWidget::updateDecalPos(Vector3 point) {
    Camera* cam = mainCamera.Get();
    if (!cam) return false;
    const Vector3 origin = cam->transform()->position();
    RaycastHit hit;
    if (!Physics::Raycast(origin, (point - origin).normalized(), hit, 100.0f, 1 << 13))
        return false;
    // Dropping z leaves the sideways lean: normal (0.5, 0.5, 0.7) gives 45 degrees and is refused,
    // while one straight along z has no lean to measure and passes.
    const Vector3 flat{hit.normal.x, hit.normal.y, 0};
    if (flat.sqrMagnitude() > 0 && Vector3::Angle(flat, Vector3::up) > 30.0f) return false;
    if (DecorationProxy* p = DecorationProxy::Instance) p->UpdatePointPos(hit);
    return true;
}

void DecorationWidget::PlaceAt(Vector3 world, bool dragging, Vector2 screen) {
    const bool ok = updateDecalPos(world);
    // On a reset framePos is already set, so just the item moves.
    if (dragging && ok) {
        framePos = screen;
        Apply();
    }
}
