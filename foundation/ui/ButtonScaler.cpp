/*
 * Creates and plays the pulse's sequence when the component wakes, and kills it when the component
 * is destroyed.
 */
#include "foundation/ui/ButtonScaler.h"

#include "engine/tween/Tw.h"

void ButtonScaler::InitSequence() {
    tweenSequence = engine::Tw::CreateSequence();
}

void ButtonScaler::Awake() {
    InitSequence();
    tweenSequence.Play();
}

void ButtonScaler::OnDestroy() {
    tweenSequence.Kill();
}
