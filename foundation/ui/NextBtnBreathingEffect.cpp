/*
 * Runs ButtonScaler's setup first, then adds its own swell to tweenSequence.
 */
#include "foundation/ui/NextBtnBreathingEffect.h"

#include "foundation/ui/BreathingEffect.h"

void NextBtnBreathingEffect::InitSequence() {
    ButtonScaler::InitSequence();
    AppendSwell(*this, tweenSequence, 0.12f, 0.5f);
}
