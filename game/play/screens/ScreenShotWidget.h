#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}
class FreeModeView;

// The photo moment after the last finger: a flash over the screen fades the plain backdrop in to
// hide the hand, hides the camera button, switches the 3-D camera off and moves the screen on to
// the pose steps. Its "Play" animation calls the three steps; without a clip a timed routine
// calls them at the same moments.
class ScreenShotWidget : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::GameObject> ScreenShotBtn;
    engine::Ref<FreeModeView> freeModeView;  // "FreeModeView"

    void Load();
    void UnLoad();
    void OnHideHand();
    void OnHideScreenBtn();
    void OnHideScreenShot();

private:
    engine::Routine Play();
};
