/*
 * Defines a 2-D float vector whose lengths, distances, angles and clamping rest on sqrMagnitude.
 * This header and Vector3.h need each other: the struct here uses only the name Vector3, and the
 * include at the bottom brings in the full type and the body of the conversion. Whichever header
 * is included first, Vector2 is complete before Vector3 is defined, so that include must stay
 * below the struct.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

struct Vector3;

// 2-D vector for screen, UV and UI coordinates. Converts implicitly to and from
// Vector3 (z dropped / z = 0).
struct Vector2 {
    float x = 0, y = 0;

    static const Vector2 zero, one, up, down, left, right;

    // An index other than 0 selects y; there is no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the vector is too short to give a direction.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    // A vector of length 1e-5 or less becomes zero, so its direction is lost.
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny) {
        x = nx;
        y = ny;
    }

    operator Vector3() const;  // defined in Vector3.h

    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        // Values of t outside [0, 1] extrapolate: from 0 to 10, t = 1.5 gives 15.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d{target.x - current.x, target.y - current.y};
        float dist = d.magnitude();
        // Returning target itself avoids overshoot and rounding. Otherwise the step has length
        // maxDelta: from (0, 0) to (3, 4) with 2, dist is 5 and the result is (1.2, 1.6).
        if (dist <= maxDelta || dist == 0.0f) return target;
        return {current.x + d.x / dist * maxDelta, current.y + d.y / dist * maxDelta};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2 Normalize(Vector2 v) { return v.normalized(); }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // A zero vector leaves here, so the division below never sees a zero length. For (6, 8)
        // and a limit of 5, f is 0.5 and the result is (3, 4).
        if (sq <= maxLength * maxLength) return v;
        float f = maxLength / std::sqrt(sq);
        return {v.x * f, v.y * f};
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the ratio just past 1, where acos would return NaN; hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign comes from the 2-D cross product: (1, 0) to (0, 1) gives 1, hence +90. Exactly
        // opposite vectors give 0 and count as +180.
        float sign = (from.x * to.y - from.y * to.x) >= 0.0f ? 1.0f : -1.0f;
        return Angle(from, to) * sign;
    }
    static Vector2 Reflect(Vector2 dir, Vector2 normal) {
        // The normal must have unit length. For dir (1, -1) and normal (0, 1), f is 2 and the
        // result is (1, 1).
        float f = -2.0f * Dot(normal, dir);
        return {f * normal.x + dir.x, f * normal.y + dir.y};
    }
    // Quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static bool ApproxEquals(Vector2 a, Vector2 b, float eps) {
        return Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps;
    }

    // Hidden friends, so a Vector3 argument never picks these up through conversion.
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Component-wise, as for 2-D vectors in the usual engine.
    friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Approximate: equal when the squared distance is below 1e-10.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    // The tolerance makes equality non-transitive: x values 0, 0.000008 and 0.000016 match their
    // neighbours, but the first and last differ.
    friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

// Defined after the struct because a class cannot hold a constexpr member of its own type while it
// is still incomplete.
inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

}  // namespace engine

#include "engine/math/Vector3.h"
