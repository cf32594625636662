#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along local axis `direction` (0 = x, 1 = y, 2 = z), `height` from
// end to end (caps included). Height scales with that axis, the radius with the larger of the
// other two.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    // World end points of the core segment and the world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& r) const;

    Bounds bounds() const override;
    bool OverlapsSphere(Vector3 c, float r) const override;

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
