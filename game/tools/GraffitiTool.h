#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Gesture.h"

// Touch listener of the graffiti step. Every finger counts (none is tracked): a touch outside the
// UI closes the gesture hint and shows the Undo and Next buttons, and its lift adds a stroke
// record to the controller on `callBackObj`.
class GraffitiTool : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> callBackObj;

    void AttachTouchHandlers();
    void DetachTouchHandlers();
    virtual void Unload();
    virtual void On_TouchStart(const engine::Gesture& gesture);
    virtual void On_TouchUp(const engine::Gesture& gesture);
    void HideGestrueAction();

protected:
    void Start() override { AttachTouchHandlers(); }
    void OnDestroy() override { Unload(); }
};
