/*
 * Defines the 3-D float vector on which the plane, ray and quaternion code is built. Vector2.h is
 * included first because the conversion to Vector2 needs that type complete; Vector4 is known only
 * by name until the include at the bottom. The conversion from Vector2 is defined here, after the
 * struct, since this is where both types are complete. Lengths, angles and equality go through
 * sqrMagnitude, while projection and reflection go through Dot.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector4;

// 3-D vector for positions, directions and scales. Left-handed: x right, y up,
// z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    static const Vector3 zero, one, up, down, left, right, forward, back;

    // Indices other than 0 and 1 select z; there is no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the vector is too short to give a direction.
    Vector3 normalized() const {
        float m = magnitude();
        // Short input must give exact zeros: Quaternion::AngleAxis and LookRotation compare the
        // squared length of the result with 0 to detect a missing direction.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz) {
        x = nx;
        y = ny;
        z = nz;
    }

    operator Vector2() const { return {x, y}; }
    operator Vector4() const;  // defined in Vector4.h

    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // There is no check for s = 0, which yields infinities or NaN.
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    // Approximate: equal when the squared distance is below 1e-10.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // Order matters, as swapping the arguments negates the result. Cross(up, forward) is
        // right, which LookRotation relies on to build its x axis. Parallel inputs give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Rounding can leave the result slightly off b at t = 1.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float dist = d.magnitude();
        // Arrival returns target exactly, so repeated calls settle on it. The zero test matters
        // for a negative maxDelta, which otherwise steps away from target.
        if (dist <= maxDelta || dist == 0.0f) return target;
        return current + d / dist * maxDelta;
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq <= maxLength * maxLength) return v;
        // Only vectors longer than the limit get here, so sq is above zero.
        return v * (maxLength / std::sqrt(sq));
    }
    // Unsigned angle in degrees, 0 when either vector is (near) zero.
    static float Angle(Vector3 from, Vector3 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when from -> to turns the same way as a
    // positive AngleAxis about axis (forward -> right is +90 about up).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        // The axis decides only the sign; the size is the full angle between the vectors, not one
        // measured in the plane across the axis. The axis need not have unit length, and a cross
        // product perpendicular to it counts as positive.
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0)
        // has sq 4 and dot 6, giving (3, 0, 0). A near-zero onNormal returns zero instead of
        // dividing.
        if (sq < Mathf::Epsilon) return zero;
        return onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        // Removes the part along the normal, so (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0).
        // With a near-zero normal v comes back unchanged.
        return v - Project(v, planeNormal);
    }
    static Vector3 Reflect(Vector3 dir, Vector3 normal) {
        // Unlike Project, this needs a unit normal: dir (1, -1, 0) gives (1, 1, 0) with normal (0,
        // 1, 0), but (1, 7, 0) with (0, 2, 0).
        return normal * (-2.0f * Dot(normal, dir)) + dir;
    }
    static bool ApproxEquals(Vector3 a, Vector3 b, float eps) {
        // The tolerance applies per axis, so vectors up to about 1.73 * eps apart can pass.
        return Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps &&
               Mathf::Abs(a.z - b.z) <= eps;
    }
};

// As compile-time constants these are ready before dynamic initialisation, so other static objects
// can use them.
inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

// Must stay inline, as the header can be included by many source files.
inline Vector2::operator Vector3() const {
    return {x, y, 0.0f};
}

}  // namespace engine

#include "engine/math/Vector4.h"
