/*
 * Maps normalised time to eased progress with stateless formulas, picked by a switch in
 * Easing::Evaluate. EaseSpec::Evaluate sits in front of it and samples a custom curve instead when
 * one is set. Most in-out cases double t and join two half-height pieces at 0.5, and the
 * parameters s and period matter only to Back and Elastic.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/AnimationCurve.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, shifted so that neighbours meet at 1. Since 7.5625 = 2.75 *
// 2.75, the first reaches 1 at t = 1 / 2.75; the second starts there at 0.25 + 0.75 = 1 and dips
// to 0.75 in its middle.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    // The out curve turned by half a turn: time and value are both mirrored.
    return 1.0f - OutBounce(1.0f - t);
}

// Phase shift of an elastic curve for its amplitude; amplitudes below 1 are raised to 1.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Chosen so that amplitude * sin(shift * 2 pi / period) = 1, which makes the elastic curves
    // meet their end value. Amplitude is at least 1 here, so asin stays in its domain; at exactly
    // 1 this equals period / 4.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float s, float period) {
    // Resolved before the switch, so Unset follows Default and not the Linear case it shares a
    // label with.
    if (ease == Ease::Unset) ease = Default;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // Doubling t gives each half its own 0..1 range: t = 0.25 becomes 0.5 and yields
            // 0.125, t = 0.75 becomes 1.5 and yields 0.875.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1.0f;
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to
            // exactly 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        case Ease::InCirc:
            // fmax keeps the root's argument from going negative, and the result from being NaN,
            // when t strays slightly past 1.
            return -(std::sqrt(std::fmax(0.0f, 1.0f - t * t)) - 1.0f);
        case Ease::OutCirc:
            t -= 1.0f;
            return std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - t * t)) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - t * t)) + 1.0f);
        case Ease::InBack:
            // Negative while t < s / (s + 1). With the default s the dip reaches about -0.1 near t
            // = 0.42.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack:
            // Each half is drawn at half height, which would also halve the overshoot; the larger
            // s keeps it near 0.1 for the default.
            s *= 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        case Ease::InElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            float p = period > 0.0f ? period : 0.3f;
            // ElasticShift may raise s to 1 through its reference, so it must run before s is used
            // below.
            float shift = ElasticShift(s, p);
            t -= 1.0f;
            return -(s * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            float p = period > 0.0f ? period : 0.3f;
            float shift = ElasticShift(s, p);
            return s * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            float p = period > 0.0f ? period : 0.45f;
            float shift = ElasticShift(s, p);
            // Time now runs from -1 to 1. At 0 the sine term is -1, so the second half starts at
            // -0.5 + 1 = 0.5, where the first half ends.
            t = t * 2.0f - 1.0f;
            if (t < 0.0f)
                return -0.5f * (s * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / p));
            return s * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / p) * 0.5f +
                   1.0f;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the enum, which then behaves as linear.
    return t;
}

float EaseSpec::Evaluate(float t) const {
    if (curve) {
        // With the last key at time 2, t = 0.25 samples the curve at 0.5. An empty curve, or a
        // last key at or before 0, leaves t unscaled.
        float last = curve->length() > 0 ? curve->keys().back().time : 1.0f;
        return curve->Evaluate(t * (last > 0.0f ? last : 1.0f));
    }
    return Easing::Evaluate(ease, t, overshootOrAmplitude, period);
}

}  // namespace engine
