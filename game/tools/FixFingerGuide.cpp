/*
 * Sets the guide's line for the current tool and lets other code find or close the open guide by
 * its view name, without holding a reference to it.
 */
#include "game/tools/FixFingerGuide.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ViewController.h"

void FixFingerGuide::UpdateFixFingerGuide(GuideStep step) {
    const char* text = nullptr;
    switch (step) {
        case GuideStep::NailClipper:
            text = "Tap to cut";
            break;
        case GuideStep::FileNail:
            text = "Hold to polish";
            break;
    }
    // A step without a case leaves text null and ends here, before the missing-field warning.
    if (!text) return;
    if (engine::Text* t = guideText.Get()) {
        t->SetText(text);
    } else {
        engine::Log::Get("FixFingerGuide").warning("guide has no text field");
    }
}

View* FixFingerGuide::FindOpen() {
    return ViewController::GetView<View>(kViewName);
}

bool FixFingerGuide::CloseOpen() {
    View* view = FindOpen();
    if (!view) return false;
    ViewController::CloseView(view->gameObject());
    return true;
}
