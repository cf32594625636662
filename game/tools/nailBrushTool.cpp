/*
 * Adapts the shared brush to plain colour painting: it picks the pose and tilt settings, switches
 * the brush animations with the touch state, and recolours the paint spheres of both holders.
 */
#include "game/tools/nailBrushTool.h"

#include "engine/paint/PaintSphere.h"
#include "foundation/ui/FollowTarget.h"

using namespace engine;

namespace {
BrushToolSettings Settings() {
    BrushToolSettings s;
    s.pose = BrushToolSettings::Pose::TouchOverZone;  // no ray cast: always raised
    s.tilt = BrushToolSettings::Tilt::IntegerAboutX;
    s.uiTestTouchStart = false;
    s.uiTestSwipe = false;
    return s;
}

void SetSecondSphereColor(const Ref<GameObject>& holder, Color color) {
    if (!holder) return;
    auto spheres = holder->GetComponents<PaintSphere>();
    // The first sphere keeps its colour, and a holder with fewer than two spheres is left
    // unchanged.
    if (spheres.size() >= 2) spheres[1]->color = color;
}
}  // namespace

nailBrushTool::nailBrushTool() : BrushTool(Settings()) {}

void nailBrushTool::Load() {
    BrushTool::Load();
    if (brushPointObject)
        followTarget = Ref<FollowTarget>(brushPointObject->GetComponent<FollowTarget>());
}

void nailBrushTool::SetBrushStatus() {
    // The brush goes down only while a touch is held and the zone can be drawn; losing either one
    // lifts it.
    if (m_IsOnTouch && isCanDrawZone) {
        BrushDownAnimation();
    } else {
        BrushSwipeDown();
        BrushUpAnimation();
    }
}

void nailBrushTool::SetBrushSphereTexture(Color color) {
    SetSecondSphereColor(brushSphere, color);
    SetSecondSphereColor(fixdBrushSphere, color);
}
