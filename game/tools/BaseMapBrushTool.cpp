/*
 * Adds a paint decal to the brush that is switched on shortly after a press and off at release,
 * limits guided moves to the brush's forward axis, and reacts to the painted share of the nail.
 */
#include "game/tools/BaseMapBrushTool.h"

#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintDecal.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/BaseController.h"

using namespace engine;

namespace {
BrushToolSettings Settings() {
    BrushToolSettings s;  // at start, pressed while touching, tilt about z, plane-corrected
    s.uiTestTouchStart = true;
    s.uiTestSwipe = true;
    return s;
}
}  // namespace

BaseMapBrushTool::BaseMapBrushTool() : BrushTool(Settings()) {}

void BaseMapBrushTool::SetBrushSphereTexture(std::shared_ptr<Texture> texture) {
    if (!brushSphere) return;
    if (auto* decal = brushSphere->GetComponent<PaintDecal>()) decal->texture = std::move(texture);
}

void BaseMapBrushTool::BrushDownAnimation() {
    // Read before the base call, which sets isTouchDown; otherwise a new press could not be told
    // from a repeat.
    const bool wasDown = isTouchDown;
    BrushTool::BrushDownAnimation();
    // A press shorter than 0.05 s never paints.
    if (!wasDown && isActiveAndEnabled()) StartCoroutine(EnableSphereSoon());
}

Routine BaseMapBrushTool::EnableSphereSoon() {
    co_await WaitForSeconds(0.05f);
    // The finger may have lifted during the wait, so the press is checked again.
    if (isTouchDown && brushSphere) brushSphere->SetActive(true);
}

void BaseMapBrushTool::BrushUpAnimation() {
    if (!isTouchDown) return;
    if (brushSphere) brushSphere->SetActive(false);
    BrushTool::BrushUpAnimation();
}

Vector3 BaseMapBrushTool::MoveTarget(Vector3 target) {
    if (isFreeMode) return target;
    // Guided sliding: only the part of the move along the brush's own forward axis.
    const Vector3 current = transform()->position();
    const Vector3 forward = transform()->forward();
    // With forward (1, 0, 0) and a requested move of (3, 4, 0), the dot product is 3 and the brush
    // moves by (3, 0, 0).
    return current + forward * Vector3::Dot(target - current, forward);
}

void BaseMapBrushTool::SetChangeCounterAction() {
    ChangeCounter* counter = changeCounter.Get();
    if (!counter) return;
    const float ratio = counter->Ratio();
    // A ratio of 0.95 shows Next in free design but does not yet finish the guided step.
    if (ratio <= 0.9f) return;
    if (IFreeModeView* view = BaseController::GetFreeModeView()) {
        view->ShowNext();
    } else if (ratio > 0.99f) {
        GameplayServices::Call(GameplayServices::OnFinishBaseMap);
    }
}
