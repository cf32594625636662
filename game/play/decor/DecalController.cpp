/*
 * Passes the frame's angle and scale to one paint decal and, in LateUpdate, sends it a hit at the
 * last position with a fixed orientation.
 */
#include "game/play/decor/DecalController.h"

#include "engine/input/Input.h"
#include "engine/paint/PaintDecal.h"

using namespace engine;

void DecalController::UpdatePointSizeRot(Vector2 size, float z) {
    Angle = z;
    Scale = size.x * sizeScale;
    if (PaintDecal* d = Decal.Get()) d->angle = z;
}

void DecalController::LateUpdate() {
    Qua = Quaternion::LookRotation(Vector3::up, Vector3::back);
    PaintDecal* d = Decal.Get();
    if (!d) return;
    d->HandleHitPoint(!Input::GetMouseButtonDown(1), Order, 1.0f, 0, lastHitPos, Qua);
    d->radius = Scale;
}
