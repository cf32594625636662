/*
 * Turns touches outside the UI into two effects: the start clears the hint and brings up the
 * buttons, the lift asks the graffiti controller to store a record. It keeps no state between the
 * two.
 */
#include "game/tools/GraffitiTool.h"

#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "foundation/ui/View.h"
#include "foundation/ui/ViewController.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/BaseController.h"
#include "game/tools/GraffitiController.h"

using namespace engine;

void GraffitiTool::AttachTouchHandlers() {
    Gestures::Subscribe(GestureEvent::TouchStart, this, &GraffitiTool::On_TouchStart);
    Gestures::Subscribe(GestureEvent::TouchUp, this, &GraffitiTool::On_TouchUp);
}

void GraffitiTool::DetachTouchHandlers() {
    Gestures::Unsubscribe(GestureEvent::TouchStart, this, &GraffitiTool::On_TouchStart);
    Gestures::Unsubscribe(GestureEvent::TouchUp, this, &GraffitiTool::On_TouchUp);
}

void GraffitiTool::Unload() {
    // GraffitiController may have detached the handlers earlier, so this can be the second
    // unsubscribe for the same pair.
    DetachTouchHandlers();
}

void GraffitiTool::On_TouchStart(const Gesture& gesture) {
    if (!gesture.isOverGui) HideGestrueAction();
}

void GraffitiTool::On_TouchUp(const Gesture& gesture) {
    // Judged by the lift itself: one over the UI adds no record.
    if (gesture.isOverGui) return;
    GameObject* target = callBackObj.Get();
    auto* controller = target ? target->GetComponent<GraffitiController>() : nullptr;
    if (controller)
        controller->TouchEndAction();
    else
        engine::Log::Get("GraffitiTool").error("no graffiti controller to record the stroke");
}

void GraffitiTool::HideGestrueAction() {
    // Runs on every touch outside the UI; once the hint is closed, the lookup gives null and only
    // the button calls repeat.
    if (View* hint = ViewController::GetView<View>("GraffitiGesture"))
        ViewController::CloseView(hint->gameObject(), 0.0f);
    if (IFreeModeView* view = BaseController::GetFreeModeView()) {
        view->ShowUndoBtn();
        view->ShowNext();
    }
}
