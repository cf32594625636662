#include "engine/input/InputStage.h"

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScript.h"

namespace engine {

void InputStage::Run(TouchScript* script, int frame) {
    if (script) script->Apply(frame);
    Input::Update();
    Gestures::Update();
}

}  // namespace engine
