#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in local space (it turns and scales with the transform).
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    Bounds bounds() const override;
    bool OverlapsSphere(Vector3 c, float r) const override;

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
