/*
 * Four-float value type with inline arithmetic, length, interpolation and clamping helpers. The
 * static helpers and binary operators return new vectors, while Set, the member Normalize and the
 * compound operators change the object itself. Converting to Vector3 drops w, and converting back
 * fills it with 0, so a round trip loses w.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// 4-D vector: homogeneous points, shader parameters, packed values.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    // Only declared here, because Vector4 is still incomplete inside its own body; the definitions
    // follow the class.
    static const Vector4 zero, one;

    // There is no range check: an index other than 0, 1 or 2, such as -1 or 7, reaches w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float m = magnitude();
        // A length of 1e-5 or less gives the zero vector instead of a division by almost nothing.
        return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : Vector4{};
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz, float nw) {
        x = nx;
        y = ny;
        z = nz;
        w = nw;
    }

    operator Vector3() const { return {x, y, z}; }

    Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // s is a copy, so v /= v.x divides all components by the old x: (2, 4, 6, 8) becomes (1, 2, 3,
    // 4).
    Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    friend Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    // Approximate: equal when the squared distance is below 1e-10.
    friend bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    friend bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDelta) {
        Vector4 d = target - current;
        float dist = d.magnitude();
        // Returning target itself prevents overshoot; the zero test matters for a negative
        // maxDelta, which would otherwise divide by zero. From x 0 to 10 with maxDelta 3 the
        // result is x 3.
        if (dist <= maxDelta || dist == 0.0f) return target;
        return current + d / dist * maxDelta;
    }
    static Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }
    static Vector4 Normalize(Vector4 v) { return v.normalized(); }
    static Vector4 Project(Vector4 a, Vector4 b) {
        float sq = Dot(b, b);
        // For a = (3, 4, 0, 0) and b = (2, 0, 0, 0) the factor is 6 / 4 = 1.5, giving (3, 0, 0,
        // 0).
        return sq < Mathf::Epsilon ? zero : b * (Dot(a, b) / sq);
    }
    static Vector4 ClampMagnitude(Vector4 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Past this line sq is above zero, so the division is defined. (6, 8, 0, 0) with maxLength
        // 5 has sq 100 > 25 and is halved to (3, 4, 0, 0).
        if (sq <= maxLength * maxLength) return v;
        return v * (maxLength / std::sqrt(sq));
    }
    // Tests each component on its own and includes eps, unlike operator==, which limits the
    // combined distance.
    static bool ApproxEquals(Vector4 a, Vector4 b, float eps) {
        return Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps &&
               Mathf::Abs(a.z - b.z) <= eps && Mathf::Abs(a.w - b.w) <= eps;
    }
};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

// Defined here because the body needs the complete Vector4.
inline Vector3::operator Vector4() const {
    return {x, y, z, 0.0f};
}

}  // namespace engine
