/*
 * While `pressing` is set, each update sends one hit at the object's transform; without a
 * transform nothing is sent.
 */
#include "engine/paint/HitNearby.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/paint/IHitPoint.h"

namespace engine {

void HitNearby::Update() {
    if (pressing) HitNow();
}

void HitNearby::HitNow() {
    if (!transform()) return;
    IHitPoint::Send(gameObject(), preview, priority, pressure, Time::frameCount(),
                    transform()->position(), transform()->rotation());
}

}  // namespace engine
