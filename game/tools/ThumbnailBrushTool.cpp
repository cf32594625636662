/*
 * Adapts the shared brush to the thumbnail layer and decides at each lift whether the layer is
 * done. The settings are fixed at construction, and the lift hook compares the counter's painted
 * and total pixels, then tells the controller through isFinish.
 */
#include "game/tools/ThumbnailBrushTool.h"

#include "engine/paint/ChangeCounter.h"
#include "game/tools/ThumbnailBrushController.h"

using namespace engine;

namespace {
BrushToolSettings Settings() {
    BrushToolSettings s;
    s.perFrameRayCast = true;
    s.pose = BrushToolSettings::Pose::TouchOverZone;
    s.pressWeight = 100.0f;
    s.tilt = BrushToolSettings::Tilt::EulerPlusZ;
    s.uiTestTouchStart = false;
    s.uiTestSwipe = false;
    s.offset = BrushToolSettings::Offset::AtTouchStart;
    return s;
}
}  // namespace

ThumbnailBrushTool::ThumbnailBrushTool() : BrushTool(Settings()) {}

void ThumbnailBrushTool::Start() {
    BrushTool::Start();
    // The counter on the brush's own object decides the finish.
    changeCounter = Ref<ChangeCounter>(GetComponent<ChangeCounter>());
}

// The renderer is the brush object's second child, so fewer than two children means there is none.
GameObject* ThumbnailBrushTool::BrushRendererObject() const {
    if (!brushObject || brushObject->transform()->childCount() < 2) return nullptr;
    return brushObject->transform()->GetChild(1)->gameObject();
}

void ThumbnailBrushTool::OnTouchUpHook(const Gesture&) {
    ChangeCounter* counter = GetComponent<ChangeCounter>();
    if (!counter) return;
    const int total = counter->Total();
    // A total of 0 would divide by zero and counts as unfinished. The ratio must reach 1: 999 of
    // 1000 pixels leaves the layer open.
    if (total == 0 || float(counter->Count()) / float(total) < 1.0f) return;
    // Setting the flag ends the controller's pulse loop.
    if (thumbnailBrushController)
        if (auto* c = thumbnailBrushController->GetComponent<ThumbnailBrushController>())
            c->isFinish = true;
    if (thumbnailImageTip) Object::Destroy(thumbnailImageTip.Get());
}
