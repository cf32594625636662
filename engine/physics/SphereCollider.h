#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around `center` (local space). Its world radius is `radius` times the largest
// absolute scale of the transform.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;

    Bounds bounds() const override;
    bool OverlapsSphere(Vector3 c, float r) const override;

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
