#pragma once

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
