/*
 * Provides an integer vector with exact equality and a matching std::hash, so it can be a key in
 * unordered containers. It converts to Vector2 implicitly, but the way back goes through a named
 * floor, ceil or round, so the caller chooses how fractions are treated. Arithmetic stays in int,
 * and components must be small enough for the results to fit.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Integer 2-D vector for grid cells and pixel sizes; exact comparison.
struct Vector2Int {
    int x = 0, y = 0;

    static const Vector2Int zero, one, up, down, left, right;

    int& operator[](int i) { return i == 0 ? x : y; }
    int operator[](int i) const { return i == 0 ? x : y; }

    // The sum must fit an int; 46341 squared is already too large.
    int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    void Set(int nx, int ny) {
        x = nx;
        y = ny;
    }
    void Clamp(Vector2Int lo, Vector2Int hi) {
        // Changes this vector in place. The Mathf qualifier is needed because a bare Clamp would
        // name this member.
        x = Mathf::Clamp(x, lo.x, hi.x);
        y = Mathf::Clamp(y, lo.y, hi.y);
    }

    // Floats hold integers exactly only up to 16777216; larger components may be rounded.
    operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2Int& operator-=(Vector2Int o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2Int& operator*=(int s) {
        x *= s;
        y *= s;
        return *this;
    }

    friend Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    friend Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
    friend Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
    // Integer division truncates toward zero, so (-3, 3) / 2 is (-1, 1), not a floor. s must not
    // be 0.
    friend Vector2Int operator/(Vector2Int a, int s) { return {a.x / s, a.y / s}; }
    friend bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    static Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
    // Rounds down on both sides of zero: (-0.5, 1.5) becomes (-1, 1), where a plain cast would
    // give (0, 1).
    static Vector2Int FloorToInt(Vector2 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    static Vector2Int CeilToInt(Vector2 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
    }
    static Vector2Int RoundToInt(Vector2 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(engine::Vector2Int v) const noexcept {
        // x fills the upper 32 bits and y the lower, so (1, 2) becomes 0x0000000100000002 and
        // different vectors give different keys. Without the unsigned cast, a negative y would be
        // sign-extended and flip the bits of x.
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^
                                      static_cast<unsigned int>(v.y));
    }
};
