/*
 * Configures the shared brush behaviour for painting pattern zones and adds the colour choice, the
 * brush point and the progress check. Choosing a colour sets the flag that CanShowBrushPoint
 * returns, and recolours both the paint sphere and the counter, which have to agree. After a move
 * the point is laid on the zone layer and the painted ratio is checked. Show and Hide also switch
 * the global gesture input, so their effect reaches beyond this tool.
 */
#include "game/tools/SvgShapeBrushTool.h"

#include "engine/core/GameObject.h"
#include "engine/input/Gestures.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/physics/Physics.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/BaseController.h"

using namespace engine;

namespace {

BrushToolSettings SvgBrushSettings() {
    BrushToolSettings s;
    s.setUp = BrushToolSettings::SetUp::OnStart;
    s.planeFromPlaneTransform = false;
    s.perFrameRayCast = true;
    s.pose = BrushToolSettings::Pose::TouchOverZone;
    s.pressWeight = 100.0f;
    s.tilt = BrushToolSettings::Tilt::EulerPlusZ;
    s.uiTestTouchStart = true;
    s.uiTestSwipeStart = true;
    s.uiTestSwipe = false;
    s.brushPoint = BrushToolSettings::BrushPoint::AtSwipeStart;
    s.offset = BrushToolSettings::Offset::AtTouchStart;
    return s;
}

}  // namespace

// The settings come from a free function because the base is constructed before this class's own
// members exist.
SvgShapeBrushTool::SvgShapeBrushTool() : BrushTool(SvgBrushSettings()) {}

// The result always differs from the input, and any value other than 3 or 4 goes to 3.
int SvgShapeBrushTool::NextDownsampleSteps(int steps) {
    if (steps == 3) return 4;
    if (steps == 4) return 5;
    return 3;
}

void SvgShapeBrushTool::Show() {
    Gestures::SetEnabled(true);
    switchedInputOff_ = false;
    if (GameObject* model = brushObject.Get()) model->SetActive(true);
}

void SvgShapeBrushTool::Hide() {
    Gestures::SetEnabled(false);
    switchedInputOff_ = true;
    SetBrushPointActive(false);
    if (GameObject* model = brushObject.Get()) model->SetActive(false);
}

void SvgShapeBrushTool::UpdateBrushSphereColor(Color color) {
    isSelectedColor = true;
    if (PaintSphere* sphere = paintSphere.Get()) sphere->color = color;
    if (ChangeCounter* counter = changeCounter.Get()) {
        counter->color = color;
        counter->SetDownsampleSteps(NextDownsampleSteps(counter->downsampleSteps()));
    }
}

void SvgShapeBrushTool::OnDestroy() {
    BrushTool::OnDestroy();
    // Input is restored only if this brush switched it off and it is still off; Show clears the
    // flag.
    if (switchedInputOff_ && !Gestures::IsEnabled()) Gestures::SetEnabled(true);
}

void SvgShapeBrushTool::AfterMove() {
    // The ray goes straight down for at most 100 units and meets the zone layer only. On a miss
    // the point stays where it was.
    if (Physics::Raycast(transform()->position(), Vector3::down, hit, 100.0f, kZoneLayerMask)) {
        if (GameObject* point = brushPointObject.Get()) point->transform()->SetPosition(hit.point);
    }
    SetChangeCounterAction();
}

void SvgShapeBrushTool::SetChangeCounterAction() {
    ChangeCounter* counter = changeCounter.Get();
    // The ratio must exceed 0.8; exactly 0.8 does not bring up Next. Every later move above the
    // limit calls ShowNext again.
    if (!counter || counter->Ratio() <= kNextRatio) return;
    if (IFreeModeView* view = BaseController::GetFreeModeView()) view->ShowNext();
}

GameObject* SvgShapeBrushTool::BrushRendererObject() const {
    GameObject* model = brushObject.Get();
    // The second child is used only when there are at least two; otherwise the model itself, or
    // null without a model.
    if (model && model->transform()->childCount() > 1)
        return model->transform()->GetChild(1)->gameObject();
    return model;
}
