#pragma once

#include "foundation/ui/ButtonScaler.h"

// An endless gentle swell (+0.08 on each axis over 0.7 s) and back.
class BreathingEffect : public ButtonScaler {
protected:
    void InitSequence() override;
};

// Builds the yoyo swell of the pulses: from the object's scale at wake by `add` per axis.
void AppendSwell(ButtonScaler& scaler, engine::Sequence& sequence, float add, float duration);
