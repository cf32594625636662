#pragma once
// Private to the rasteriser: the batched pixel path for opaque draws. A triangle's covered
// pixels are first listed (exactly, from the integer edge functions), then shaded four or eight
// at a time, every lane a whole pixel, with the attributes read off plane equations.

#include <climits>
#include <cstddef>
#include <cstring>
#include <cstdint>

#include "engine/render/Rasterizer.h"

namespace engine::raster {

// Pixels listed before they are shaded; a multiple of every lane count.
constexpr int kQueueCap = 512;

// Per-draw settings. Texture and target sides stay below 32768 (the 16-bit multiply-add that
// turns coordinates into offsets relies on it).
struct BatchSettings {
    PixelWord* color = nullptr;
    float* depth = nullptr;
    int width = 0;
    const PixelWord* tex = nullptr;
    int tw = 0, th = 0;
    float twf = 0, thf = 0;    // size times 256: one conversion gives texel and weight
    int wrapU = 0, wrapV = 0;  // 0 clamp, 1 repeat a power of two, 2 repeat any size
    bool zTest = false, zWrite = false;
    CompareFunction zFunc = CompareFunction::LessEqual;
    uint32_t factor[4] = {256, 256, 256, 256};  // constant colour, 0..256 per channel
    bool wholeGroups = true;  // row spans shade their whole groups as they are found
};

// The settings, the target rows a tile lets the triangle touch, and the pixel list.
struct BatchDraw : BatchSettings {
    int rowFirst = 0, rowLast = INT_MAX;
    size_t written = 0;
    int count = 0;
    // (row << 16) | column, both relative to the triangle's box; room for one lane overrun.
    alignas(32) uint32_t queue[kQueueCap + 16] = {};
};

// One triangle: the box of pixel centres it may cover, its edge functions and its planes.
// Filled in whole by the rasteriser for every triangle, so left uninitialised here (it is set up
// twenty thousand times a frame).
struct BatchTri {
    int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    // Edge values over the box fit 32 bits: they are evaluated directly, lanes at a time.
    bool small = false;
    // Inside where E + A k + B j >= 0 at column k, row j of the box.
    int64_t E[3], A[3], B[3];
    // Depth, 1/w, u, v, r, g, b, a at the centre of the box's first pixel, and their steps.
    float c[8], ddx[8], ddy[8];
    // Otherwise each row's span comes from exact quotients stepped by constants. Last, so a
    // small triangle can be kept without them (kSmallBytes).
    int kind[3];  // 0: horizontal, 1: bounds the span's start, 2: its end
    int64_t Q[3], R[3], D[3], Bq[3], Br[3];  // set for the wide-box path only
};

// The leading bytes of a BatchTri the small-box path reads.
inline constexpr size_t kSmallTriBytes = offsetof(BatchTri, kind);

// Draws the triangle's pixels in rows [rowFirst, rowLast]; the triangle is left as it was, so
// tiles can share it.
using BatchFn = void (*)(BatchDraw&, const BatchTri&);

// tex: 0 none, 1 point, 2 bilinear; fastWrap: bilinear repeating power-of-two sizes on both
// axes; col: 1 constant colour, 2 interpolated.
BatchFn PickBatch(RasterSimd level, bool persp, int tex, bool fastWrap, int col);

// The level Auto stands for on this CPU.
RasterSimd BestSimd();

}  // namespace engine::raster
