/*
 * Answers bounds, overlap and ray queries for a ball, working out its world centre and radius from
 * the transform on every call, so moves and rescaling take effect at once.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::worldRadius() const {
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; the sign is ignored.
    return radius * shape::MaxAbs(transform()->lossyScale());
}

Bounds SphereCollider::bounds() const {
    float r = worldRadius();
    return Bounds{worldCenter(), Vector3{r, r, r}};
}

bool SphereCollider::OverlapsSphere(Vector3 c, float r) const {
    // Comparing squares avoids a root, and balls that just touch count as overlapping.
    float sum = worldRadius() + r;
    return (worldCenter() - c).sqrMagnitude() <= sum * sum;
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 c = worldCenter();
    float t = 0;
    if (!shape::RaySphere(ray, c, worldRadius(), t) || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).normalized();
    return true;
}

}  // namespace engine
