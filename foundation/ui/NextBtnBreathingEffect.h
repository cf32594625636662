#pragma once

#include "foundation/ui/ButtonScaler.h"

// The Next button's stronger pulse (+0.12 on each axis over 0.5 s) and back, without end.
class NextBtnBreathingEffect : public ButtonScaler {
protected:
    void InitSequence() override;
};
