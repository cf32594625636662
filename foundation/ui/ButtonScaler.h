#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

// Base of the looping scale pulses that draw attention to a control. The pulse is built by
// InitSequence when the component wakes and plays at once; a pressed ButtonHandler pauses it and
// restarts it when released.
class ButtonScaler : public engine::Behaviour {
public:
    bool PlayOnAwake = true;  // kept for templates; the pulse always plays
    engine::Sequence tweenSequence;

    void Pause() { tweenSequence.Pause(); }
    // From the beginning, delay included.
    void Restart() { tweenSequence.Restart(true); }

protected:
    virtual void InitSequence();
    void Awake() override;
    void OnDestroy() override;
};
