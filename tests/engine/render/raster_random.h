#pragma once

#include <cstdint>

// A small fixed-seed generator, so raster tests draw the same "random" scenes every run.
namespace rastertest {

inline uint32_t Next(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}
// In [0, 1].
inline float Unit(uint32_t& s) {
    return float(Next(s) & 0xFFFF) / 65535.0f;
}

}  // namespace rastertest
