#pragma once

#include "engine/core/Ref.h"
#include "foundation/ui/View.h"
#include "game/tools/GuideStep.h"

namespace engine {
class Text;
}

// The two-line guide of the nail-fixing step, opened on the view stack by name
// "FixFingerGuide": one line telling the player what the current tool wants.
class FixFingerGuide : public View {
public:
    static constexpr const char* kViewName = "FixFingerGuide";

    engine::Ref<engine::Text> guideText;

    // Any value outside GuideStep leaves the text as it is.
    void UpdateFixFingerGuide(GuideStep step);

    // The open guide view (any View named so), or null.
    static View* FindOpen();
    // Closes the open guide view; false when none is open.
    static bool CloseOpen();
};
