/*
 * Turns normalised (u, v) into a colour from a texel view: each coordinate is brought into range
 * by the wrap mode, scaled to texel units, then passed as an index through WrapCoord, because
 * scaling can still land just outside the image.
 */
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {

namespace {

// Brings a normalised coordinate into [0, 1) (repeat) or [0, 1] (clamp) before it becomes an
// integer, so huge or non-finite inputs never overflow the conversion.
float NormaliseCoord(float c, TextureWrapMode mode) {
    if (!std::isfinite(c)) return 0.0f;
    if (mode == TextureWrapMode::Clamp) return c < 0.0f ? 0.0f : (c > 1.0f ? 1.0f : c);
    float f = c - std::floor(c);
    // For a tiny negative c such as -1e-9 the subtraction rounds to exactly 1.0, which lies
    // outside [0, 1).
    return f >= 1.0f ? 0.0f : f;
}

}  // namespace

Color Texture::Sample(const TexelView& view, float u, float v, TextureWrapMode wrap,
                      FilterMode filter) {
    if (view.empty()) return Color::clear;
    const int w = view.width, h = view.height;
    u = NormaliseCoord(u, wrap);
    v = NormaliseCoord(v, wrap);
    if (filter == FilterMode::Point) {
        int x = WrapCoord(int(std::floor(u * w)), w, wrap);
        int y = WrapCoord(int(std::floor(v * h)), h, wrap);
        return view.At(x, y);
    }
    // The half-texel shift puts whole numbers on texel centres: with w = 4, u = 0 gives fx = -0.5,
    // so x0 = -1 and tx = 0.5, and WrapCoord turns -1 into 3 (Repeat) or 0 (Clamp).
    float fx = u * w - 0.5f, fy = v * h - 0.5f;
    float x0f = std::floor(fx), y0f = std::floor(fy);
    float tx = fx - x0f, ty = fy - y0f;
    int x0 = int(x0f), y0 = int(y0f);
    int xa = WrapCoord(x0, w, wrap), xb = WrapCoord(x0 + 1, w, wrap);
    int ya = WrapCoord(y0, h, wrap), yb = WrapCoord(y0 + 1, h, wrap);
    Color c00 = view.At(xa, ya), c10 = view.At(xb, ya), c01 = view.At(xa, yb),
          c11 = view.At(xb, yb);
    Color bottom = Color::LerpUnclamped(c00, c10, tx);
    Color top = Color::LerpUnclamped(c01, c11, tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

}  // namespace engine
