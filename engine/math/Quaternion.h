#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Unit quaternion for rotations. Euler angles are in degrees and applied Z,
// then X, then Y (roll, pitch, yaw): Euler(x, y, z) == AngleAxis(y, up) *
// AngleAxis(x, right) * AngleAxis(z, forward).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion identity;

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    void Set(float nx, float ny, float nz, float nw) {
        x = nx;
        y = ny;
        z = nz;
        w = nw;
    }

    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Identity for a (near) zero quaternion.
    Quaternion normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        if (m < 1e-10f) return identity;
        return {x / m, y / m, z / m, w / m};
    }
    void Normalize() { *this = normalized(); }
    static Quaternion Normalize(Quaternion q) { return q.normalized(); }

    // Hamilton product: (a * b) applies b first, then a.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    Quaternion& operator*=(Quaternion o) { return *this = *this * o; }

    // Rotates a vector.
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v), u = (x, y, z)
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }

    // Approximate: the same rotation within about 0.16 degrees; q and -q are equal.
    friend bool operator==(Quaternion a, Quaternion b) {
        return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f;
    }
    friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

    static Quaternion Inverse(Quaternion q) {
        float n = Dot(q, q);
        if (n < 1e-20f) return identity;
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }

    // Rotation of angle degrees about axis (any length but zero).
    static Quaternion AngleAxis(float angle, Vector3 axis) {
        Vector3 n = axis.normalized();
        if (n.sqrMagnitude() == 0.0f) return identity;
        float h = angle * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }

    // Gives the angle in degrees and unit axis; axis is right for identity.
    void ToAngleAxis(float& angle, Vector3& axis) const {
        Quaternion q = normalized();
        if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
        float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
        angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
        float s = std::sqrt(1.0f - w * w);
        axis = s > 1e-6f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right;
    }

    static Quaternion Euler(float ex, float ey, float ez) {
        float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f,
              hz = ez * Mathf::Deg2Rad * 0.5f;
        float sx = std::sin(hx), cx = std::cos(hx);
        float sy = std::sin(hy), cy = std::cos(hy);
        float sz = std::sin(hz), cz = std::cos(hz);
        // qY * qX * qZ expanded.
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // Euler angles in degrees, each in [0, 360). At +-90 degrees of pitch the
    // roll is folded into the yaw (z = 0).
    Vector3 eulerAngles() const {
        Quaternion q = normalized();
        float m12 = 2.0f * (q.y * q.z - q.w * q.x);
        float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
        float ex, ey, ez;
        if (Mathf::Abs(sx) < 0.99999f) {
            ex = std::asin(sx);
            float m02 = 2.0f * (q.x * q.z + q.w * q.y);
            float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
            float m10 = 2.0f * (q.x * q.y + q.w * q.z);
            float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {
            ex = sx > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
            float m20 = 2.0f * (q.x * q.z - q.w * q.y);
            float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
            ey = std::atan2(-m20, m00);
            ez = 0.0f;
        }
        auto wrap = [](float rad) {
            float d = Mathf::Repeat(rad * Mathf::Rad2Deg, 360.0f);
            return d >= 360.0f ? 0.0f : d;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
    void SetEulerAngles(Vector3 e) { *this = Euler(e); }

    // Rotation whose +z looks along forward and whose +y is as close to up as
    // possible. Identity for a zero forward; a parallel up picks another one.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up) {
        Vector3 f = forward.normalized();
        if (f.sqrMagnitude() == 0.0f) return identity;
        Vector3 r = Vector3::Cross(up, f);
        if (r.sqrMagnitude() < 1e-12f) {
            // up is parallel to forward: take the shortest turn from +z.
            return FromToRotation(Vector3::forward, f);
        }
        r.Normalize();
        Vector3 u = Vector3::Cross(f, r);
        return FromBasis(r, u, f);
    }

    // Rotation taking the axes to the given orthonormal columns.
    static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
        float m00 = r.x, m01 = u.x, m02 = f.x;
        float m10 = r.y, m11 = u.y, m12 = f.y;
        float m20 = r.z, m21 = u.z, m22 = f.z;
        float trace = m00 + m11 + m22;
        Quaternion q;
        if (trace > 0.0f) {
            float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.normalized();
    }

    // Shortest rotation turning from onto to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        Vector3 a = from.normalized(), b = to.normalized();
        if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
        float d = Vector3::Dot(a, b);
        if (d < -0.999999f) {
            // Opposite: half turn about any axis perpendicular to from.
            Vector3 axis = Vector3::Cross(Vector3::right, a);
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
            axis.Normalize();
            return {axis.x, axis.y, axis.z, 0.0f};
        }
        Vector3 c = Vector3::Cross(a, b);
        return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
    }
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }
    void SetLookRotation(Vector3 forward, Vector3 up = Vector3::up) {
        *this = LookRotation(forward, up);
    }

    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b) {
        float d = Mathf::Min(Mathf::Abs(Dot(a.normalized(), b.normalized())), 1.0f);
        return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }

    // Spherical interpolation along the shorter arc.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = Dot(a, b);
        if (d < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        if (d > 0.9995f) return LerpRaw(a, b, t);
        float theta = std::acos(Mathf::Min(d, 1.0f));
        float s = std::sin(theta);
        float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
        return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                          a.w * wa + b.w * wb}
            .normalized();
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Normalised linear interpolation along the shorter arc.
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
        return LerpRaw(a, b, t);
    }
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
        float angle = Angle(from, to);
        if (angle == 0.0f) return to;
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
    }

    static bool ApproxEquals(Quaternion a, Quaternion b, float eps) { return Angle(a, b) <= eps; }

private:
    static Quaternion LerpRaw(Quaternion a, Quaternion b, float t) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace engine
