#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// How a tween does arithmetic on its value type: the change between two values, a value part of
// the way along a change (t may leave [0, 1] with overshooting eases and incremental loops), and
// the distance that speed-based tweens divide by their speed.
template <class T>
struct TweenValue {
    static T Change(const T& from, const T& to) { return to - from; }
    static T Offset(const T& start, const T& delta) { return start + delta; }
    static T At(const T& start, const T& change, double t) { return start + change * float(t); }
    static double Distance(const T& change) { return double(change.magnitude()); }
};

template <>
struct TweenValue<float> {
    static float Change(float from, float to) { return to - from; }
    static float Offset(float start, float delta) { return start + delta; }
    static float At(float start, float change, double t) {
        return float(double(start) + double(change) * t);
    }
    static double Distance(float change) { return std::fabs(double(change)); }
};

template <>
struct TweenValue<double> {
    static double Change(double from, double to) { return to - from; }
    static double Offset(double start, double delta) { return start + delta; }
    static double At(double start, double change, double t) { return start + change * t; }
    static double Distance(double change) { return std::fabs(change); }
};

// Integers are tweened as reals and rounded to the nearest value (halves to even).
template <>
struct TweenValue<int> {
    static int Change(int from, int to) { return to - from; }
    static int Offset(int start, int delta) { return start + delta; }
    static int At(int start, int change, double t) {
        return int(std::nearbyint(double(start) + double(change) * t));
    }
    static double Distance(int change) { return std::fabs(double(change)); }
};

template <>
struct TweenValue<Color> {
    static Color Change(Color from, Color to) { return to - from; }
    static Color Offset(Color start, Color delta) { return start + delta; }
    static Color At(Color start, Color change, double t) { return start + change * float(t); }
    static double Distance(Color c) {
        return std::sqrt(double(c.r) * c.r + double(c.g) * c.g + double(c.b) * c.b +
                         double(c.a) * c.a);
    }
};

// Rotations take the shortest way: the change is the rotation from start to end, scaled by slerp.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Change(Quaternion from, Quaternion to) {
        return Quaternion::Inverse(from) * to;
    }
    static Quaternion Offset(Quaternion start, Quaternion delta) { return start * delta; }
    static Quaternion At(Quaternion start, Quaternion change, double t) {
        // Shortest arc of the change, then a fraction of it.
        if (Quaternion::Dot(change, Quaternion::identity) < 0)
            change = Quaternion{-change.x, -change.y, -change.z, -change.w};
        return (start * Quaternion::SlerpUnclamped(Quaternion::identity, change, float(t)))
            .normalized();
    }
    static double Distance(Quaternion change) {
        return double(Quaternion::Angle(Quaternion::identity, change));
    }
};

}  // namespace engine
