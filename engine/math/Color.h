/*
 * Holds a colour as four floats and offers arithmetic, blending, transfer-curve and hue
 * conversions that return new values. Nothing clamps the channels during arithmetic, so
 * intermediate results may leave [0, 1] until the conversion to Color32 limits them. This header
 * and Color32.h include each other: Color32 is only forward-declared here and its header is pulled
 * in at the end, so whichever is included first, Color is complete before Color32 needs it.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color32;

// Floating-point RGBA colour, components nominally in [0, 1] (gamma space).
// Converts implicitly to Color32 (rounded, clamped) and to and from Vector4.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    // Indices other than 0, 1 and 2 all select alpha; there is no range check.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    operator Color32() const;  // defined in Color32.h
    operator Vector4() const { return {r, g, b, a}; }
    static Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    // Alpha takes part in the arithmetic like any other channel: white + white has alpha 2, and
    // white - white has alpha 0.
    friend Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend Color operator*(float s, Color x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    Color& operator+=(Color o) { return *this = *this + o; }
    Color& operator-=(Color o) { return *this = *this - o; }
    Color& operator*=(Color o) { return *this = *this * o; }
    Color& operator*=(float s) { return *this = *this * s; }
    // Approximate, like vectors: squared distance below 1e-10.
    friend bool operator==(Color x, Color y) {
        // The limit is a distance of 1e-5, far below one byte step (1/255, about 0.0039), so
        // colours made from different bytes stay unequal.
        Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
    friend bool operator!=(Color x, Color y) { return !(x == y); }

    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    // Perceived brightness.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out; RGBToHSV relies on this to get the value.
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    Color WithAlpha(float na) const { return {r, g, b, na}; }

    // sRGB transfer curve; alpha unchanged.
    static float GammaToLinearSpace(float c) {
        // A straight segment near black joins the power curve above it; 0.5 maps to about 0.214.
        if (c <= 0.04045f) return c / 12.92f;
        return std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    static float LinearToGammaSpace(float c) {
        // Negative input is cut to 0 here, whereas GammaToLinearSpace lets it through its straight
        // segment, so a round trip doesn't preserve negatives.
        if (c <= 0.0f) return 0.0f;
        if (c <= 0.0031308f) return c * 12.92f;
        return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    }
    Color linear() const {
        return {GammaToLinearSpace(r), GammaToLinearSpace(g), GammaToLinearSpace(b), a};
    }
    Color gamma() const {
        return {LinearToGammaSpace(r), LinearToGammaSpace(g), LinearToGammaSpace(b), a};
    }

    // Hue, saturation and value, each in [0, 1].
    static void RGBToHSV(Color c, float& h, float& s, float& v) {
        float mx = c.maxColorComponent();
        float mn = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
        float d = mx - mn;
        v = mx;
        // Guards the division for black, whose saturation is taken as 0.
        s = mx > 0.0f ? d / mx : 0.0f;
        // Greys have no hue, and d would be a zero divisor below, so h is set to 0.
        if (d <= 0.0f) {
            h = 0.0f;
            return;
        }
        float hh;
        // The largest channel picks a third of the colour wheel and the other two give the offset,
        // in sixths of a turn. For (0.5, 1, 0), green leads: 2 + (0 - 0.5) / 1 = 1.5, so h is
        // 0.25.
        if (mx == c.r)
            hh = (c.g - c.b) / d;
        else if (mx == c.g)
            hh = 2.0f + (c.b - c.r) / d;
        else
            hh = 4.0f + (c.r - c.g) / d;
        hh /= 6.0f;
        // Reds leaning towards blue come out negative: (1, 0, 0.5) gives about -0.083, which wraps
        // to 0.917.
        if (hh < 0.0f) hh += 1.0f;
        h = hh;
    }
    // Inverse of RGBToHSV; h wraps, s and v are clamped to [0, 1] unless hdr.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true) {
        // Only v depends on hdr; s is clamped either way.
        if (!hdr) v = Mathf::Clamp01(v);
        s = Mathf::Clamp01(s);
        if (s == 0.0f) return {v, v, v, 1.0f};
        float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
        // Repeat can return exactly 1 when a tiny negative h rounds up. Without this reset, sector
        // 6 would reach the default branch and turn a pure red into magenta.
        if (hh >= 6.0f) hh = 0.0f;
        int sector = static_cast<int>(hh);
        float f = hh - static_cast<float>(sector);
        // p is the lowest channel, q falls across a sector and t rises. For h 0.25, s 1, v 1:
        // sector 1, f 0.5, q 0.5, p 0, giving (0.5, 1, 0).
        float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0:
                return {v, t, p, 1.0f};
            case 1:
                return {q, v, p, 1.0f};
            case 2:
                return {p, v, t, 1.0f};
            case 3:
                return {p, q, v, 1.0f};
            case 4:
                return {t, p, v, 1.0f};
            default:
                return {v, p, q, 1.0f};
        }
    }

    // Each channel is tested on its own against eps, inclusive, unlike operator==, which sums the
    // squared differences.
    static bool ApproxEquals(Color x, Color y, float eps) {
        return Mathf::Abs(x.r - y.r) <= eps && Mathf::Abs(x.g - y.g) <= eps &&
               Mathf::Abs(x.b - y.b) <= eps && Mathf::Abs(x.a - y.a) <= eps;
    }
};

// The constants are defined after the struct because Color is still incomplete inside its own
// body, where a constexpr member of its own type can't be initialised.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// The engine's customary yellow, slightly warm rather than pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
// The colour channels are black, so blending white towards clear darkens as well as fades: halfway
// is (0.5, 0.5, 0.5, 0.5).
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace engine

#include "engine/math/Color32.h"
