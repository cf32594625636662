#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MeshCollider.h"

// Where the next sticker or decoration lands on a nail: the nail's points taken in turn by the
// item's index (the plate's own position when it has none), nudged at random by up to `jitter`
// and kept inside the nail collider's bounds.
engine::Vector3 NextNailPoint(engine::GameObject* plate,
                              const std::vector<engine::Ref<engine::Transform>>& points, int index,
                              float jitter, engine::MeshCollider* collider);

// The item a tap at `point` picks: the first one not yet saved, other than `current`, whose last
// hit lies within 0.5 of the tap; null when there is none.
template <class Data>
Data* ItemNear(const std::vector<std::unique_ptr<Data>>& items, const Data* current,
               engine::Vector3 point) {
    for (const auto& d : items) {
        if (d->isSave || d.get() == current) continue;
        if ((d->LastHitPos - point).sqrMagnitude() > 0.25f) continue;
        return d.get();
    }
    return nullptr;
}
