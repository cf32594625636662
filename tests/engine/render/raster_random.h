#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Rasterizer.h"

// A small fixed-seed generator, so raster tests draw the same "random" scenes every run, and the
// scenes and targets they draw them into.
namespace rastertest {

inline uint32_t Next(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}
// In [0, 1].
inline float Unit(uint32_t& s) {
    return float(Next(s) & 0xFFFF) / 65535.0f;
}

// A few triangles around a random centre, `spread` wide in clip space; w above 1 scales the clip
// coordinates (a perspective divide), `uv` gives them texture coordinates.
inline std::vector<engine::RasterVertex> Triangles(uint32_t seed, int count, float alpha,
                                                   float spread = 0.5f, float w = 1.0f,
                                                   bool uv = false) {
    std::vector<engine::RasterVertex> v;
    const float cx = Unit(seed) * 1.6f - 0.8f, cy = Unit(seed) * 1.6f - 0.8f;
    for (int k = 0; k < count * 3; ++k) {
        engine::RasterVertex q;
        q.x = (cx + spread * (Unit(seed) - 0.5f)) * w;
        q.y = (cy + spread * (Unit(seed) - 0.5f)) * w;
        q.z = (Unit(seed) * 1.8f - 0.9f) * w;
        q.w = w;
        if (uv) q.u = Unit(seed) * 2, q.v = Unit(seed) * 2;
        q.r = Unit(seed), q.g = Unit(seed), q.b = Unit(seed), q.a = alpha;
        v.push_back(q);
    }
    return v;
}

// Colour and depth of w x h pixels (not the clear values: a test sees what its clears do), with
// a record of what they hold when `tracked`, and a rasteriser drawing into them.
struct Target {
    std::vector<uint32_t> color;
    std::vector<float> depth;
    engine::RasterCleanState clean;
    engine::Rasterizer r;
    Target(int w, int h, bool tracked = true)
        : color(size_t(w) * h, 0x01020304u), depth(size_t(w) * h, 0.25f) {
        r.SetTarget({color.data(), depth.data(), w, h, tracked ? &clean : nullptr});
    }
};

}  // namespace rastertest
