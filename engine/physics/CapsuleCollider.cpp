/*
 * Reduces the capsule to a world-space core segment and a radius, so the bounds, overlap and ray
 * queries work without matrices of their own. WorldSegment derives both from the current transform
 * and has to run first in each query. The ray test then takes the nearer of the side and the two
 * end balls.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& r) const {
    // A direction outside 0 to 2 falls back to the y axis.
    int axis = direction < 0 || direction > 2 ? 1 : direction;
    Vector3 s = transform()->lossyScale();
    float along = axis == 0 ? s.x : (axis == 1 ? s.y : s.z);
    float across = axis == 0 ? shape::MaxAbs(s.y, s.z)
                             : (axis == 1 ? shape::MaxAbs(s.x, s.z) : shape::MaxAbs(s.x, s.y));
    r = radius * across;
    // At unit scale, height 2 and radius 0.5 give half = 0.5, leaving 0.5 for each cap. A height
    // below twice the radius clamps to 0, and the capsule becomes a ball.
    float half = std::max(0.0f, height * std::fabs(along) * 0.5f - r);
    Vector3 localAxis{axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f};
    Vector3 c = transform()->TransformPoint(center);
    Vector3 dir = transform()->TransformDirection(localAxis).normalized();
    a = c - dir * half;
    b = c + dir * half;
}

Bounds CapsuleCollider::bounds() const {
    Vector3 a, b;
    float r;
    WorldSegment(a, b, r);
    Bounds box = Bounds::FromMinMax(Vector3::Min(a, b), Vector3::Max(a, b));
    box.extents += Vector3{r, r, r};
    return box;
}

bool CapsuleCollider::OverlapsSphere(Vector3 c, float radiusIn) const {
    Vector3 a, b;
    float r;
    WorldSegment(a, b, r);
    float sum = r + radiusIn;
    return (shape::ClosestOnSegment(a, b, c) - c).sqrMagnitude() <= sum * sum;
}

bool CapsuleCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 pa, pb;
    float r;
    WorldSegment(pa, pb, r);
    const Vector3 ro = ray.origin, rd = ray.direction;
    if ((shape::ClosestOnSegment(pa, pb, ro) - ro).sqrMagnitude() <= r * r) return false;

    float best = std::numeric_limits<float>::infinity();
    // The side: an infinite cylinder, kept between the end points.
    Vector3 ba = pb - pa, oa = ro - pa;
    float baba = Vector3::Dot(ba, ba), bard = Vector3::Dot(ba, rd), baoa = Vector3::Dot(ba, oa);
    // This form relies on rd being unit length. The value shrinks to 0 as the ray lines up with
    // the axis, where only the caps can be hit; baba is 0 when the capsule is a ball.
    float a = baba - bard * bard;
    if (baba > 0 && a > 1e-9f * baba) {
        float b = baba * Vector3::Dot(rd, oa) - baoa * bard;
        float c = baba * oa.sqrMagnitude() - baoa * baoa - r * r * baba;
        float h = b * b - a * c;
        if (h >= 0) {
            // For a core from (0, -0.5, 0) to (0, 0.5, 0), r = 0.5 and a ray from (-3, 0, 0) along
            // +x: a = 1, b = -3, c = 8.75, h = 0.25, so t = 2.5.
            float t = (-b - std::sqrt(h)) / a;
            // Position along the axis scaled by the segment's length: 0 at pa, baba at pb.
            float y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba) best = t;
        }
    }
    // The caps: balls at both ends.
    for (Vector3 end : {pa, pb}) {
        float t;
        if (shape::RaySphere(ray, end, r, t) && t < best) best = t;
    }
    if (!(best <= maxDistance)) return false;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    // Pointing away from the nearest core point gives the right normal on side and caps alike.
    hit.normal = (hit.point - shape::ClosestOnSegment(pa, pb, hit.point)).normalized();
    return true;
}

}  // namespace engine
