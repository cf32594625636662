#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// A developer screen for the vibrator: a slider sets the length in milliseconds (shown in a
// label); buttons vibrate that long at full strength or play the short patterns.
class VibrateTest : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> time;
    int Time = 0;

    void Vibrate();
    void VibratePop();
    void VibrateNope();
    void VibratePeek();

protected:
    void Start() override;
};
