/*
 * Keeps a box as centre and half-size and derives its corners on demand, so min(), max() and
 * size() are recomputed on each call. Operations that think in corners, such as Encapsulate,
 * convert to min and max and come back through FromMinMax. The point, box and ray queries read the
 * same corners and leave the box unchanged.
 */
#pragma once

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box given by its centre and half-size (extents).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static Bounds FromCenterSize(Vector3 c, Vector3 size) { return {c, size * 0.5f}; }
    // Corners must be ordered: with mn above mx on an axis the extent turns negative, and Contains
    // then rejects all points.
    static Bounds FromMinMax(Vector3 mn, Vector3 mx) {
        return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
    }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    void SetSize(Vector3 s) { extents = s * 0.5f; }
    void SetMinMax(Vector3 mn, Vector3 mx) { *this = FromMinMax(mn, mx); }

    // There is no empty state. A zero-size box still counts as a point, so growing from one keeps
    // its centre in the result.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }

    // Faces inclusive.
    bool Contains(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z &&
               p.z <= mx.z;
    }
    bool Intersects(const Bounds& b) const {
        // Boxes overlap unless some axis separates them; touching counts, so [0, 1] and [1, 2]
        // intersect.
        Vector3 amn = min(), amx = max(), bmn = b.min(), bmx = b.max();
        return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y &&
               amn.z <= bmx.z && amx.z >= bmn.z;
    }
    // A point inside comes back unchanged, which makes SqrDistance 0 there.
    Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
    float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    // Slab test. distance is where the ray enters the box (0 when the origin is
    // inside it).
    bool IntersectRay(const Ray& ray, float& distance) const {
        Vector3 mn = min(), mx = max();
        // Starting tmin at 0 rejects boxes wholly behind the origin. For x in [-1, 1], origin x -3
        // and direction (1, 0, 0), the x slab gives 2 and 4, so distance is 2.
        float tmin = 0.0f, tmax = Mathf::Infinity;
        for (int i = 0; i < 3; ++i) {
            float o = ray.origin[i], d = ray.direction[i];
            // A ray parallel to a slab never crosses its faces, so only the origin's position
            // decides; dividing by a zero d could yield NaN.
            if (Mathf::Abs(d) < 1e-12f) {
                if (o < mn[i] || o > mx[i]) return false;
                continue;
            }
            float t1 = (mn[i] - o) / d, t2 = (mx[i] - o) / d;
            if (t1 > t2) std::swap(t1, t2);
            tmin = Mathf::Max(tmin, t1);
            tmax = Mathf::Min(tmax, t2);
            if (tmin > tmax) return false;
        }
        // Written only on a hit, and measured in multiples of ray.direction's length.
        distance = tmin;
        return true;
    }
    bool IntersectRay(const Ray& ray) const {
        float d;
        return IntersectRay(ray, d);
    }

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

}  // namespace engine
