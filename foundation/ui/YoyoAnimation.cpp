/*
 * Pulses the scale once at start: 1 peaks at 1.1, then returns.
 */
#include "foundation/ui/YoyoAnimation.h"

#include "engine/tween/TransformTweens.h"

using namespace engine;

void YoyoAnimation::Start() {
    Tw::DOScale(transform(), Vector3{0.1f, 0.1f, 0.1f}, 0.25f)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo);
}
