/*
 * Stores a colour in four bytes and converts to and from Color, so code can pass either type where
 * the other is expected. A byte widened to float and converted back by ToByte gives the same byte.
 * Blending is done per channel in float and rounded at the end.
 */
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

// 8-bit-per-channel RGBA colour, the pixel format of textures.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    // Byte to [0, 1].
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend bool operator!=(Color32 x, Color32 y) { return !(x == y); }

    // [0, 1] to byte, rounded to nearest and clamped; NaN gives 0.
    static std::uint8_t ToByte(float v) {
        if (!(v > 0.0f)) return 0;
        // Range checks come before the cast, since converting an out-of-range float to a byte is
        // undefined.
        if (v >= 1.0f) return 255;
        // Adding 0.5 turns truncation into rounding: 0.5 becomes 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }

    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        auto ch = [t](std::uint8_t p, std::uint8_t q) {
            // Float keeps falling channels correct: 200 to 100 at t 0.25 gives 175. The limits
            // below catch overshoot when t lies outside [0, 1].
            float v = p + (static_cast<float>(q) - p) * t;
            if (!(v > 0.0f)) return std::uint8_t{0};
            if (v >= 255.0f) return std::uint8_t{255};
            return static_cast<std::uint8_t>(v + 0.5f);
        };
        return {ch(x.r, y.r), ch(x.g, y.g), ch(x.b, y.b), ch(x.a, y.a)};
    }
    static Color32 Lerp(Color32 x, Color32 y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
};

inline Color::operator Color32() const {
    return {Color32::ToByte(r), Color32::ToByte(g), Color32::ToByte(b), Color32::ToByte(a)};
}

}  // namespace engine
