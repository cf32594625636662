/*
 * Records the starting offset from a target, then closes part of the remaining gap on each physics
 * step.
 */
#include "foundation/ui/FollowTarget.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void FollowTarget::Start() {
    if (Transform* t = playerBip.Get()) offset = transform()->position() - t->position();
}

void FollowTarget::FixedUpdate() {
    Transform* t = playerBip.Get();
    if (!t) return;
    const Vector3 target = t->position() + offset;
    const Vector3 from = transform()->position();
    // Smoothing 1 with a 0.02 s step gives k = 0.02, so one step closes 2% of the gap.
    const float k = smoothing * Time::deltaTime();
    transform()->SetPosition(from + (target - from) * k);
}
