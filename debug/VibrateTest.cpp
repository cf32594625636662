/*
 * Ties the slider to the stored length and its label. The listener runs only on value changes, so
 * label and length keep their set values until the first one.
 */
#include "debug/VibrateTest.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/plugins/Vibration.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

void VibrateTest::Start() {
    Slider* s = slider.Get();
    if (!s) {
        Log::Get("VibrateTest")
            .warning("\"{}\" has no slider; the length stays {} ms", gameObject()->name, Time);
        return;
    }
    // The slider can outlive this object, so the listener captures a Ref and looks it up on each
    // event.
    Ref<VibrateTest> self = this;
    s->onValueChanged.AddListener([self](float value) {
        VibrateTest* t = self.Get();
        if (!t) return;
        t->Time = static_cast<int>(value);  // truncated
        if (Text* label = t->time.Get()) label->SetText(std::to_string(t->Time));
    });
}

void VibrateTest::Vibrate() {
    Vibration::Vibrate(Time, 255);
}
void VibrateTest::VibratePop() {
    Vibration::VibratePop();
}
void VibrateTest::VibrateNope() {
    Vibration::VibrateNope();
}
void VibrateTest::VibratePeek() {
    Vibration::VibratePeek();
}
