#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

class Texture2D;
struct RgbaBuffer;
enum class RasterBlend;

// A writable view of 8-bit pixels (3 or 4 channels, rows in storage order) shared by the shape
// rasteriser and vector lines, so both draw into textures and plain buffers alike.
struct RasterTarget {
    uint8_t* data = nullptr;
    int width = 0, height = 0, channels = 4;

    // False (logged as `what`) for zero-size, oversized or unreadable targets.
    static bool Of(RgbaBuffer& buffer, const char* what, RasterTarget& out);
    static bool Of(Texture2D& texture, const char* what, RasterTarget& out);
    static bool CheckSize(int width, int height, const char* what);

    uint8_t* At(int x, int y) const {
        return data + (size_t(y) * size_t(width) + size_t(x)) * size_t(channels);
    }
    // Pixel bounds from real coordinates, clamped before conversion (far-off or huge values
    // must not overflow an int).
    static int ClampToInt(double v, int lo, int hi) {
        if (!(v > lo)) return lo;  // NaN too
        return v >= hi ? hi : int(v);
    }

    // Straight-alpha blend of `color` with the given alpha (colour alpha times coverage).
    void Blend(int x, int y, const Color& color, float alpha, RasterBlend mode) const;
};

}  // namespace engine
