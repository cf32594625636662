/*
 * Turns drags on a screen frame into the position, size and angle of the test decal. Moving the
 * frame casts a ray from the main camera to find the hit point, and dragging its handle scales and
 * turns it about its centre; both pass their results to the DecalController instance, if there is
 * one. Each drag needs its begin call first, which stores the values the later calls measure from.
 * DecalProxy separately switches a depth-test setting on trigger contact.
 */
#include "game/play/decor/DecalPointer.h"

#include <algorithm>
#include <cmath>

#include "game/play/decor/DecalController.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/paint/PaintDecal.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

void DecalPointer::init() {
    if (isInited) return;
    // The work below runs once, so the size found on the first call, measured or fallback, remains
    // the starting size for every later Show.
    isInited = true;
    mainCamera = Camera::main();
    Hide();
    if (!dashBox) dashBox = gameObject();
    DecalController* c = DecalController::Instance;
    GameObject* quad = c ? c->Quad.Get() : nullptr;
    MeshFilter* mf = quad ? quad->GetComponent<MeshFilter>() : nullptr;
    Camera* cam = UICamera ? UICamera.Get() : mainCamera.Get();
    if (cam && mf && mf->sharedMesh()) {
        const Bounds& b = mf->sharedMesh()->bounds();
        // The quad's bounds are projected to the screen, so the frame starts at the size the quad
        // appears to have in pixels.
        const Vector3 lo = cam->WorldToScreenPoint(quad->transform()->TransformPoint(b.min()));
        const Vector3 hi = cam->WorldToScreenPoint(quad->transform()->TransformPoint(b.max()));
        originalSizeDelta = {hi.x - lo.x, hi.y - lo.y};
    } else {
        originalSizeDelta = {minSize, minSize};
    }
}

void DecalPointer::Show() {
    // Must run before the group is made visible, because the first init hides it. The position is
    // kept from the last use, while angle and size start afresh.
    init();
    frameAngle = 0;
    frameSize = originalSizeDelta;
    resetDecal();
    alpha = 1;
    if (group) group->alpha = 1, group->interactable = true, group->blocksRaycasts = true;
}

void DecalPointer::Hide() {
    alpha = 0;
    if (group) group->alpha = 0, group->interactable = false, group->blocksRaycasts = false;
}

void DecalPointer::GiveController() {
    if (DecalController* c = DecalController::Instance) {
        c->Angle = frameAngle;
        c->Scale = frameSize.x * c->sizeScale;
        if (PaintDecal* d = c->Decal.Get()) d->angle = frameAngle;
    }
}

void DecalPointer::resetDecal() {
    GiveController();
    if (Camera* cam = mainCamera.Get())
        updateDecalPos(cam->ScreenToWorldPoint({framePos.x, framePos.y, UIDepth}));
}

void DecalPointer::updateDecalPos(Vector3 point) {
    Camera* cam = mainCamera.Get();
    if (!cam) return;
    const Vector3 origin = cam->transform()->position();
    RaycastHit hit;
    // A miss within 100 units leaves the previous hit in place, so the decal stays at its last
    // point on a surface.
    if (Physics::Raycast(origin, (point - origin).normalized(), hit, 100.0f))
        if (DecalController* c = DecalController::Instance) c->lastHitPos = hit.point;
}

void DecalPointer::FrameBeginDrag(Vector2 pointer) {
    // Remembers where the frame was gripped, so it does not jump to centre itself on the pointer.
    dragOffset_ = pointer - framePos;
}

void DecalPointer::FrameDrag(Vector2 pointer) {
    framePos = pointer - dragOffset_;
    if (Camera* cam = mainCamera.Get())
        updateDecalPos(cam->ScreenToWorldPoint({framePos.x, framePos.y, UIDepth}));
}

void DecalPointer::HandleBeginDrag(Vector2 pointer) {
    handleStart_ = pointer;
    handleStartWidth_ = frameSize.x;
    handleCentre_ = framePos;
}

void DecalPointer::HandleDrag(Vector2 pointer) {
    const float startDist = (handleStart_ - handleCentre_).magnitude();
    // A grab exactly on the centre has no distance to scale against and would divide by zero
    // below.
    if (startDist <= 0) return;
    // Width grows with the distance from the centre: 100 wide, gripped at 50 and pulled to 75,
    // gives 150 before the limits apply.
    const float side = std::clamp(
        handleStartWidth_ * (pointer - handleCentre_).magnitude() / startDist, minSize, maxSize);
    frameSize = {side, side};
    const Vector2 v = pointer - handleCentre_;
    // Measures the angle from straight up and shifts it by 225 degrees; the next steps bring it
    // into 0 to 360. A pointer straight above the centre gives 0 - 225 = -225, hence 135.
    float a = std::atan2(-v.x, v.y) * Mathf::Rad2Deg - 225.0f;
    a = std::fmod(a, 360.0f);
    frameAngle = a < 0 ? a + 360.0f : a;
    GiveController();
}

// Reacts only to an object named "BG"; OnTriggerExit sets the value back to 0. The member
// `Renderer` hides the engine type of that name, hence the qualified `engine::Renderer`.
void DecalProxy::OnTriggerEnter(GameObject* other) {
    if (!other || other->name != "BG" || !Renderer) return;
    if (auto* r = Renderer->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->SetInt("_ZTest", 2);
}

void DecalProxy::OnTriggerExit(GameObject* other) {
    if (!other || other->name != "BG" || !Renderer) return;
    if (auto* r = Renderer->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->SetInt("_ZTest", 0);
}
