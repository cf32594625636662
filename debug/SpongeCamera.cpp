/*
 * Starts a linear tween to the origin without waiting for it to finish.
 */
#include "debug/SpongeCamera.h"

#include "engine/tween/TransformTweens.h"

void SpongeCamera::Move2Finger() {
    engine::Tw::DOMove(transform(), engine::Vector3{0, 0, 0}, kMoveSeconds)
        .SetEase(engine::Ease::Linear);
}
