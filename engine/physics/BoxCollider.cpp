/*
 * Answers bounds, overlap and ray queries for a box that is axis-aligned in the transform's local
 * space. Each query reads the transform afresh, works in local space where that is simpler, and
 * hands its result back in world space. Ray tests arrive through Collider::Raycast, which checks
 * the ray first and fills in the collider afterwards.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 h = size * 0.5f;
    Bounds b{m.MultiplyPoint3x4(center), Vector3::zero};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign on x, y and z: i = 5 gives (+h.x, -h.y, +h.z).
        Vector3 corner{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
        b.Encapsulate(m.MultiplyPoint3x4(center + corner));
    }
    return b;
}

bool BoxCollider::OverlapsSphere(Vector3 c, float r) const {
    // Clamping per local axis is exact while the transform has no shear.
    Vector3 local = transform()->InverseTransformPoint(c);
    Vector3 h = size * 0.5f;
    Vector3 closest = Vector3::Max(center - h, Vector3::Min(center + h, local));
    return (transform()->TransformPoint(closest) - c).sqrMagnitude() <= r * r;
}

bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // In local space with an unnormalised direction, t still measures world distance.
    Matrix4x4 w2l = transform()->worldToLocalMatrix();
    Vector3 o = w2l.MultiplyPoint3x4(ray.origin);
    Vector3 d = w2l.MultiplyVector(ray.direction);
    Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        float oi = o[i], di = d[i], loi = lo[i], hii = hi[i];
        // A ray parallel to this pair of faces must not be divided by di. It misses if it starts
        // outside them; otherwise the axis sets no limit.
        if (std::fabs(di) < 1e-12f) {
            if (oi < loi || oi > hii) return false;
            continue;
        }
        // With faces at -0.5 and 0.5, an origin of -3 and a direction of 1, t1 is 2.5, t2 is 3.5
        // and the entry normal points to -1. From +3 going -1 the two swap and the sign becomes 1.
        float t1 = (loi - oi) / di, t2 = (hii - oi) / di;
        float s = -1;
        if (t1 > t2) std::swap(t1, t2), s = 1;
        if (t1 > tmin) tmin = t1, axis = i, sign = s;
        tmax = std::min(tmax, t2);
        // The ray is inside the box only between the latest entry and the earliest exit.
        if (tmin > tmax) return false;
    }
    // Starting inside (or no entry face) is not a hit.
    if (axis < 0 || tmin < 0 || tmin > maxDistance) return false;
    Vector3 n{};
    if (axis == 0) n.x = sign;
    if (axis == 1) n.y = sign;
    if (axis == 2) n.z = sign;
    hit.distance = tmin;
    hit.point = ray.GetPoint(tmin);
    // The inverse transpose keeps the normal perpendicular to its face under uneven scale.
    hit.normal = w2l.transpose().MultiplyVector(n).normalized();
    return true;
}

}  // namespace engine
