/*
 * Adds one scale tween to the sequence that ButtonScaler creates and loops it without end, Yoyo
 * playing every second pass backwards.
 */
#include "foundation/ui/BreathingEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

void AppendSwell(ButtonScaler& scaler, Sequence& sequence, float add, float duration) {
    Transform* t = scaler.transform();
    const Vector3 s = t->localScale();
    sequence.Append(Tw::DOScale(t, Vector3{s.x + add, s.y + add, s.z + add}, duration));
    sequence.SetLoops(-1, LoopType::Yoyo);
}

void BreathingEffect::InitSequence() {
    // Must come first: it replaces tweenSequence with a new one, to which the swell is appended.
    ButtonScaler::InitSequence();
    AppendSwell(*this, tweenSequence, 0.08f, 0.7f);
}
