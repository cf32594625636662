#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/RasterizerBatch.h"
#include "engine/render/RasterizerWorkers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Sub-pixel precision of snapped vertex positions.
constexpr int kSubBits = 8;
constexpr int64_t kSub = 1 << kSubBits;
constexpr int64_t kHalf = kSub / 2;
// Screen coordinates are kept within this many pixels by the guard-band clip, which keeps every
// edge-function product well inside 64 bits.
constexpr float kGuardPixels = 8192.0f;

// Everything the pixel loop reads, gathered once per draw.
struct SpanCtx {
    PixelWord* color = nullptr;
    float* depth = nullptr;
    int width = 0;
    const PixelWord* tex = nullptr;
    int tw = 0, th = 0;
    int twShift = 0;  // log2 of the width when it is a power of two
    float twf = 0, thf = 0;
    bool pow2 = false;
    bool clampU = false, clampV = false;
    bool zTest = false, zWrite = false;
    CompareFunction zFunc = CompareFunction::LessEqual;
    uint32_t factor[4] = {256, 256, 256, 256};  // constant colour, 0..256 per channel
    const RasterRowSpan* limit = nullptr;       // blended draws: the pixels each row may take
    size_t written = 0;
};

inline bool DepthPass(CompareFunction f, float d, float z) {
    switch (f) {
        case CompareFunction::Less: return d < z;
        case CompareFunction::LessEqual: return d <= z;
        case CompareFunction::Equal: return d == z;
        case CompareFunction::Greater: return d > z;
        case CompareFunction::GreaterEqual: return d >= z;
        case CompareFunction::NotEqual: return d != z;
        case CompareFunction::Never: return false;
        default: return true;
    }
}

// Floor of a texel coordinate in 1/256 texel units; bounded first so odd coordinates (huge, NaN)
// stay defined.
inline int FixedFloor(float f) {
    f = f > -1.0e9f ? f : -1.0e9f;
    f = f < 1.0e9f ? f : 1.0e9f;
    const int i = static_cast<int>(f);
    return i - (f < static_cast<float>(i));
}

inline int WrapIndex(int i, int n, bool clamp, bool pow2) {
    if (clamp) return i < 0 ? 0 : (i >= n ? n - 1 : i);
    if (pow2) return i & (n - 1);
    i %= n;
    return i < 0 ? i + n : i;
}

// Lerps two packed RGBA8 values by w in [0, 256], two channels per multiply.
inline uint32_t LerpPacked(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t iw = 256 - w;
    uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    uint32_t ag =
        ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) >> 8) &
        0x00FF00FFu;
    return rb | (ag << 8);
}

// Texel coordinates in 1/256 texel units (twf/thf hold the size times 256, so one conversion
// gives texel and weight).
inline uint32_t SamplePointFixed(const SpanCtx& c, int fu, int fv) {
    int x = WrapIndex(fu >> 8, c.tw, c.clampU, c.pow2);
    int y = WrapIndex(fv >> 8, c.th, c.clampV, c.pow2);
    return c.tex[static_cast<size_t>(y) * c.tw + x];
}

inline uint32_t SamplePoint(const SpanCtx& c, float u, float v) {
    return SamplePointFixed(c, FixedFloor(u * c.twf), FixedFloor(v * c.thf));
}

// Bilinear between texel centres: the coordinates are taken half a texel back.
__attribute__((always_inline)) inline uint32_t SampleBilinearFixed(const SpanCtx& c, int fu, int fv) {
    const int iu = fu >> 8, iv = fv >> 8;
    const uint32_t wu = static_cast<uint32_t>(fu & 255), wv = static_cast<uint32_t>(fv & 255);
    const int x0 = WrapIndex(iu, c.tw, c.clampU, c.pow2);
    const int x1 = WrapIndex(iu + 1, c.tw, c.clampU, c.pow2);
    const PixelWord* r0 = c.tex + static_cast<size_t>(WrapIndex(iv, c.th, c.clampV, c.pow2)) * c.tw;
    const PixelWord* r1 =
        c.tex + static_cast<size_t>(WrapIndex(iv + 1, c.th, c.clampV, c.pow2)) * c.tw;
#if defined(__SSE2__)
    // Both rows at once in 16-bit lanes; a * (256 - w) + b * w + 128 stays below 2^16.
    const __m128i z = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i a = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r0[x0])),
                           _mm_cvtsi32_si128(static_cast<int>(r1[x0]))),
        z);
    const __m128i b = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r0[x1])),
                           _mm_cvtsi32_si128(static_cast<int>(r1[x1]))),
        z);
    const __m128i h = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(a, _mm_set1_epi16(static_cast<short>(256 - wu))),
                      _mm_add_epi16(_mm_mullo_epi16(b, _mm_set1_epi16(static_cast<short>(wu))), half)),
        8);
    const __m128i hi = _mm_unpackhi_epi64(h, h);
    const __m128i r = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(h, _mm_set1_epi16(static_cast<short>(256 - wv))),
                      _mm_add_epi16(_mm_mullo_epi16(hi, _mm_set1_epi16(static_cast<short>(wv))), half)),
        8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(r, r)));
#else
    return LerpPacked(LerpPacked(r0[x0], r0[x1], wu), LerpPacked(r1[x0], r1[x1], wu), wv);
#endif
}

inline uint32_t SampleBilinear(const SpanCtx& c, float u, float v) {
    return SampleBilinearFixed(c, FixedFloor(u * c.twf) - 128, FixedFloor(v * c.thf) - 128);
}

inline uint32_t Modulate(uint32_t t, uint32_t fr, uint32_t fg, uint32_t fb, uint32_t fa) {
    uint32_t r = ((t & 0xFF) * fr + 128) >> 8;
    uint32_t g = (((t >> 8) & 0xFF) * fg + 128) >> 8;
    uint32_t b = (((t >> 16) & 0xFF) * fb + 128) >> 8;
    uint32_t a = ((t >> 24) * fa + 128) >> 8;
    return r | (g << 8) | (b << 16) | (a << 24);
}

inline uint32_t ToFactor(float f) {
    int i = static_cast<int>(f * 256.0f + 0.5f);
    return static_cast<uint32_t>(i < 0 ? 0 : (i > 256 ? 256 : i));
}

// Texel times an interpolated colour given as four floats in [0, 1].
inline uint32_t ModulateFloat(uint32_t t, float r, float g, float b, float a) {
#if defined(__SSE2__)
    const __m128 f = _mm_mul_ps(_mm_set_ps(a, b, g, r), _mm_set1_ps(256.0f));
    __m128i fi = _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(f, _mm_setzero_ps()), _mm_set1_ps(256.0f)));
    fi = _mm_packs_epi32(fi, fi);
    const __m128i tx = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(t)), _mm_setzero_si128());
    const __m128i m = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(tx, fi), _mm_set1_epi16(128)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(m, m)));
#else
    return Modulate(t, ToFactor(r), ToFactor(g), ToFactor(b), ToFactor(a));
#endif
}


// Source-over onto a target that may itself be transparent. The target keeps straight
// (non-premultiplied) colour, so a transparent clear stays alpha 0 wherever nothing is drawn and
// partly covered pixels keep their true colour. The common cases inline into the span loops; the
// rare one (a partly covered target) stays out of line.
__attribute__((noinline)) uint32_t BlendOverPartial(uint32_t src, uint32_t dst);

__attribute__((always_inline)) inline uint32_t BlendOver(uint32_t src, uint32_t dst) {
    const uint32_t sa = src >> 24;
    const uint32_t da = dst >> 24;
    if (da == 255) [[likely]]
        return LerpPacked(dst, src, sa + (sa >> 7)) | 0xFF000000u;
    if (sa == 255 || da == 0) return src;
    return BlendOverPartial(src, dst);
}

uint32_t BlendOverPartial(uint32_t src, uint32_t dst) {
    const uint32_t sa = src >> 24;
    const uint32_t da = dst >> 24;
    const float fs = sa / 255.0f;
    const float fd = da / 255.0f * (1.0f - fs);
    const float fa = fs + fd;
    const float inv = 1.0f / fa;
    auto ch = [&](int shift) {
        float s = ((src >> shift) & 0xFF) * fs;
        float d = ((dst >> shift) & 0xFF) * fd;
        return static_cast<uint32_t>((s + d) * inv + 0.5f) << shift;
    };
    return ch(0) | ch(8) | ch(16) | (static_cast<uint32_t>(fa * 255.0f + 0.5f) << 24);
}

// Pixel coordinate to the nearest 1/256 pixel; the guard band keeps it far inside int64.
inline int64_t RoundToFixed(float p) {
    const double f = static_cast<double>(p) * kSub + 0.5;
    const int64_t i = static_cast<int64_t>(f);
    return i - (f < static_cast<double>(i));
}

// Attribute slots interpolated across a triangle.
enum Slot { kDepth, kInvW, kU, kV, kR, kG, kB, kA, kSlots };

// Pixel loop over one span [x0, x1] of row y; `a` holds the attributes at x0's centre and `dx`
// their per-pixel steps. Texture mode: 0 none, 1 point, 2 bilinear. Colour mode: 0 white,
// 1 constant, 2 interpolated.
template <bool Persp, int Tex, int Col, bool Blend>
__attribute__((always_inline)) inline void Span(const SpanCtx& c, int y, int x0, int x1,
                                                const float* a, const float* dx, size_t& count) {
    float d = a[kDepth], iw = a[kInvW], u = a[kU], v = a[kV];
    float r = a[kR], g = a[kG], b = a[kB], al = a[kA];
    const float dd = dx[kDepth], diw = dx[kInvW], du = dx[kU], dv = dx[kV];
    const float dr = dx[kR], dg = dx[kG], db = dx[kB], dal = dx[kA];
    PixelWord* cp = c.color + static_cast<size_t>(y) * c.width;
    float* zp = c.depth ? c.depth + static_cast<size_t>(y) * c.width : nullptr;
    size_t written = 0;
    for (int x = x0; x <= x1;
         ++x, d += dd, iw += diw, u += du, v += dv, r += dr, g += dg, b += db, al += dal) {
        if (c.zTest && !DepthPass(c.zFunc, d, zp[x])) continue;
        const float w = Persp ? 1.0f / iw : 1.0f;
        uint32_t src = 0xFFFFFFFFu;
        if constexpr (Tex == 1) src = SamplePoint(c, u * w, v * w);
        if constexpr (Tex == 2) src = SampleBilinear(c, u * w, v * w);
        if constexpr (Col == 1) {
            src = Modulate(src, c.factor[0], c.factor[1], c.factor[2], c.factor[3]);
        } else if constexpr (Col == 2) {
            src = ModulateFloat(src, r * w, g * w, b * w, al * w);
        }
        if constexpr (Blend) {
            if ((src >> 24) == 0) continue;
            src = BlendOver(src, cp[x]);
        } else {
            src |= 0xFF000000u;
        }
        cp[x] = src;
        if (c.zWrite) zp[x] = d;
        ++written;
    }
    count += written;
}

#if defined(__SSE2__)
// Bilinear sample from 1/256-texel coordinates; FastWrap: both axes repeat a power-of-two size.
// The result is in 16-bit lanes 0-3 (r, g, b, a).
// `t` holds the coordinates in lanes 2 (u) and 3 (v).
template <bool FastWrap>
__attribute__((always_inline)) inline __m128i SampleBilinearSse(const SpanCtx& c, int fu, int fv,
                                                                __m128i t) {
    const int iu = fu >> 8, iv = fv >> 8;
    // Weights of both axes at once: lanes 2 and 3 become (w << 16) | (256 - w), then spread to
    // 16-bit [256 - w x 4 | w x 4].
    const __m128i w = _mm_and_si128(t, _mm_set1_epi32(255));
    const __m128i pw = _mm_or_si128(_mm_slli_epi32(w, 16), _mm_sub_epi32(_mm_set1_epi32(256), w));
    const __m128i W = _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_shuffle_epi32(pw, 0xAA), 0x00), 0x55);
    const __m128i V = _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_shuffle_epi32(pw, 0xFF), 0x00), 0x55);
    int x0, x1, y0, y1;
    if constexpr (FastWrap) {
        x0 = iu & (c.tw - 1), x1 = (iu + 1) & (c.tw - 1);
        y0 = iv & (c.th - 1), y1 = (iv + 1) & (c.th - 1);
    } else {
        x0 = WrapIndex(iu, c.tw, c.clampU, c.pow2), x1 = WrapIndex(iu + 1, c.tw, c.clampU, c.pow2);
        y0 = WrapIndex(iv, c.th, c.clampV, c.pow2), y1 = WrapIndex(iv + 1, c.th, c.clampV, c.pow2);
    }
    const PixelWord* r0 = c.tex + static_cast<size_t>(y0) * c.tw;
    const PixelWord* r1 = c.tex + static_cast<size_t>(y1) * c.tw;
    const __m128i z = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    // [left | right] texels of each row in 16-bit lanes, weighted (256 - wu | wu). Neighbours
    // in memory (no wrap between them) come in one 64-bit load per row.
    __m128i top, bot;
    if (x1 == x0 + 1) {
        top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + x0)), z);
        bot = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + x0)), z);
    } else {
        top = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r0[x0])),
                               _mm_cvtsi32_si128(static_cast<int>(r0[x1]))), z);
        bot = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r1[x0])),
                               _mm_cvtsi32_si128(static_cast<int>(r1[x1]))), z);
    }
    const __m128i tp = _mm_mullo_epi16(top, W), bp = _mm_mullo_epi16(bot, W);
    // [row 0 | row 1] after the horizontal step, then the vertical one (256 - wv | wv).
    const __m128i rows = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(tp, bp), _mm_unpackhi_epi64(tp, bp)), half), 8);
    const __m128i p = _mm_mullo_epi16(rows, V);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, _mm_unpackhi_epi64(p, p)), half), 8);
}

// 16-bit lane weights [256 - w x 4 | w x 4] for each 1/256 fraction w, so a sample looks its
// weights up instead of building them with shuffles.
struct LerpWeights {
    alignas(16) uint16_t w[256][8];
    constexpr LerpWeights() : w{} {
        for (int f = 0; f < 256; ++f)
            for (int k = 0; k < 8; ++k) w[f][k] = static_cast<uint16_t>(k < 4 ? 256 - f : f);
    }
};
constexpr LerpWeights kLerpWeights;

// SampleBilinearSse<true> with scalar indexing: both axes repeat a power-of-two size (the width
// is 1 << twShift). The same products and roundings, so the same result.
__attribute__((always_inline)) inline __m128i SampleBilinearPow2(const SpanCtx& c, int fu, int fv) {
    const int mu = c.tw - 1, mv = c.th - 1;
    const int x0 = (fu >> 8) & mu;
    const int iv = fv >> 8;
    const PixelWord* r0 = c.tex + (static_cast<size_t>(iv & mv) << c.twShift);
    const PixelWord* r1 = c.tex + (static_cast<size_t>((iv + 1) & mv) << c.twShift);
    const __m128i W = _mm_load_si128(reinterpret_cast<const __m128i*>(kLerpWeights.w[fu & 255]));
    const __m128i V = _mm_load_si128(reinterpret_cast<const __m128i*>(kLerpWeights.w[fv & 255]));
    const __m128i z = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    __m128i top, bot;
    if (x0 != mu) {  // both texels of a row side by side in memory
        top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + x0));
        bot = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + x0));
    } else {
        top = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r0[x0])),
                                 _mm_cvtsi32_si128(static_cast<int>(r0[0])));
        bot = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r1[x0])),
                                 _mm_cvtsi32_si128(static_cast<int>(r1[0])));
    }
    const __m128i tp = _mm_mullo_epi16(_mm_unpacklo_epi8(top, z), W);
    const __m128i bp = _mm_mullo_epi16(_mm_unpacklo_epi8(bot, z), W);
    const __m128i rows = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(tp, bp), _mm_unpackhi_epi64(tp, bp)), half), 8);
    const __m128i p = _mm_mullo_epi16(rows, V);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, _mm_unpackhi_epi64(p, p)), half), 8);
}

std::atomic<bool> gVectorBlend{true};
std::atomic<bool> gWholeGroups{true};

// A blended span of one colour (no texture, no interpolated colour): four target pixels at a
// time. Depth steps pixel by pixel as in SpanSse and each pixel gets BlendOver's very result:
// over an opaque target the same integer lerp, four at once; a clear target (or an opaque
// colour) takes the colour; a partly covered one goes through the exact blend.
template <bool ZLe>
__attribute__((always_inline)) inline void SpanBlendFlat(const SpanCtx& c, int y, int x0, int x1,
                                                         float d, float dd, uint32_t src,
                                                         size_t& count) {
    const uint32_t sa = src >> 24;
    if (sa == 0) return;  // every pixel would be skipped
    PixelWord* cp = c.color + static_cast<size_t>(y) * c.width;
    float* zp = c.depth ? c.depth + static_cast<size_t>(y) * c.width : nullptr;
    const bool writeZ = ZLe || c.zWrite;
    const uint32_t f = sa + (sa >> 7);
    const __m128i iw = _mm_set1_epi16(static_cast<short>(256 - f));
    const __m128i low = _mm_set1_epi32(0x00FF00FF);
    // The colour's share of each 16-bit field, rounding included.
    const __m128i srcRb = _mm_set1_epi32(static_cast<int>(((src & 0x00FF00FFu) * f) + 0x00800080u));
    const __m128i srcAg =
        _mm_set1_epi32(static_cast<int>((((src >> 8) & 0x00FF00FFu) * f) + 0x00800080u));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i all255 = _mm_set1_epi32(255);
    const __m128i vsrc = _mm_set1_epi32(static_cast<int>(src));
    size_t written = 0;
    int x = x0;
    // Without a depth test or write the depth steps are dead; their serial sum would bound the
    // loop at one add's latency per pixel.
    const bool useZ = ZLe || c.zTest || writeZ;
    for (; x + 3 <= x1; x += 4) {
        float dz[4] = {};
        int pass = 15;
        if (useZ) {
            pass = 0;
            for (int k = 0; k < 4; ++k, d += dd) {
                dz[k] = d;
                bool ok;
                if constexpr (ZLe) {
                    ok = d <= zp[x + k];
                } else {
                    ok = !c.zTest || DepthPass(c.zFunc, d, zp[x + k]);
                }
                pass |= int(ok) << k;
            }
        }
        if (!pass) continue;
        PixelWord* dst = cp + x;
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        const __m128i rb = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(old, low), iw), srcRb), 8);
        const __m128i ag = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(old, 8), low), iw), srcAg),
            8);
        const __m128i lerp = _mm_or_si128(
            _mm_or_si128(_mm_and_si128(rb, low), _mm_slli_epi32(_mm_and_si128(ag, low), 8)),
            opaque);
        const __m128i da = _mm_srli_epi32(old, 24);
        const __m128i isOpaque = _mm_cmpeq_epi32(da, all255);
        const __m128i takesSrc =
            sa == 255 ? _mm_set1_epi32(-1) : _mm_cmpeq_epi32(da, _mm_setzero_si128());
        const __m128i blended =
            _mm_or_si128(_mm_and_si128(isOpaque, lerp),
                         _mm_andnot_si128(isOpaque, _mm_and_si128(takesSrc, vsrc)));
        const int partial = ~(_mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(isOpaque, takesSrc)))) & 15;
        if (pass == 15 && !partial && !writeZ) {  // the common case in one store
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), blended);
            written += 4;
            continue;
        }
        alignas(16) uint32_t out[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(out), blended);
        for (int k = 0; k < 4; ++k) {
            if (!(pass & (1 << k))) continue;
            dst[k] = (partial & (1 << k)) ? BlendOverPartial(src, dst[k]) : out[k];
            if (writeZ) zp[x + k] = dz[k];
            ++written;
        }
    }
    for (; x <= x1; ++x, d += dd) {
        if constexpr (ZLe) {
            if (!(d <= zp[x])) continue;
        } else if (c.zTest && !DepthPass(c.zFunc, d, zp[x])) {
            continue;
        }
        cp[x] = BlendOver(src, cp[x]);
        if (writeZ) zp[x] = d;
        ++written;
    }
    count += written;
}

// The same pixel loop with the attributes kept in two SSE registers: depth, 1/w, u, v and the
// colour; one division, one conversion for both texture coordinates.
// ZLe: the common depth state (test LessEqual and write on a depth buffer), without a switch.
// A holds depth, 1/w, u, v at x0 and C the colour; dA and dC their steps per pixel.
template <bool Persp, int Tex, int Col, bool Blend, bool FastWrap, bool ZLe>
__attribute__((always_inline)) inline void SpanSse(const SpanCtx& c, int y, int x0, int x1,
                                                   __m128 A, __m128 C, const __m128 dA,
                                                   const __m128 dC, size_t& count) {
    const __m128 texScale = _mm_set_ps(c.thf, c.twf, 0.0f, 0.0f);
    const __m128i texBias = Tex == 2 ? _mm_set_epi32(128, 128, 0, 0) : _mm_setzero_si128();
    const __m128 lo = _mm_set1_ps(-1.0e9f), hi = _mm_set1_ps(1.0e9f);
    const __m128i factors = _mm_set_epi16(
        0, 0, 0, 0, static_cast<short>(c.factor[3]), static_cast<short>(c.factor[2]),
        static_cast<short>(c.factor[1]), static_cast<short>(c.factor[0]));
    if constexpr (Blend && Tex == 0 && Col != 2) {
        if (gVectorBlend.load(std::memory_order_relaxed)) {
            __m128i t16 = _mm_set1_epi16(255);
            if constexpr (Col == 1)
                t16 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t16, factors), _mm_set1_epi16(128)), 8);
            const uint32_t src = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(t16, t16)));
            SpanBlendFlat<ZLe>(c, y, x0, x1, _mm_cvtss_f32(A), _mm_cvtss_f32(dA), src, count);
            return;
        }
    }
    PixelWord* cp = c.color + static_cast<size_t>(y) * c.width;
    float* zp = c.depth ? c.depth + static_cast<size_t>(y) * c.width : nullptr;
    size_t written = 0;
    for (int x = x0; x <= x1; ++x, A = _mm_add_ps(A, dA), C = _mm_add_ps(C, dC)) {
        const float d = _mm_cvtss_f32(A);
        if constexpr (ZLe) {
            if (!(d <= zp[x])) continue;
        } else if (c.zTest && !DepthPass(c.zFunc, d, zp[x])) {
            continue;
        }
        const __m128 w = Persp ? _mm_div_ps(_mm_set1_ps(1.0f), _mm_shuffle_ps(A, A, 0x55))
                               : _mm_set1_ps(1.0f);
        __m128i t16 = _mm_set1_epi16(255);  // texel in 16-bit lanes 0-3
        if constexpr (Tex != 0) {
            __m128 f = _mm_mul_ps(Persp ? _mm_mul_ps(A, w) : A, texScale);
            f = _mm_min_ps(_mm_max_ps(f, lo), hi);
            __m128i t = _mm_cvttps_epi32(f);
            t = _mm_add_epi32(t, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(t), f)));
            t = _mm_sub_epi32(t, texBias);
            // Both coordinates in one move out of the vector.
            const uint64_t uv = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(t, t)));
            const int fu = static_cast<int>(static_cast<uint32_t>(uv));
            const int fv = static_cast<int>(static_cast<uint32_t>(uv >> 32));
            if constexpr (Tex == 1) {
                t16 = _mm_unpacklo_epi8(
                    _mm_cvtsi32_si128(static_cast<int>(SamplePointFixed(c, fu, fv))),
                    _mm_setzero_si128());
            } else if constexpr (FastWrap) {
                t16 = SampleBilinearPow2(c, fu, fv);
            } else {
                t16 = SampleBilinearSse<FastWrap>(c, fu, fv, t);
            }
        }
        if constexpr (Col == 1) {
            t16 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t16, factors), _mm_set1_epi16(128)), 8);
        } else if constexpr (Col == 2) {
            const __m128 fc = _mm_mul_ps(Persp ? _mm_mul_ps(C, w) : C, _mm_set1_ps(256.0f));
            __m128i fi = _mm_cvtps_epi32(
                _mm_min_ps(_mm_max_ps(fc, _mm_setzero_ps()), _mm_set1_ps(256.0f)));
            fi = _mm_packs_epi32(fi, fi);
            t16 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t16, fi), _mm_set1_epi16(128)), 8);
        }
        uint32_t src = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(t16, t16)));
        if constexpr (Blend) {
            if ((src >> 24) == 0) continue;
            src = BlendOver(src, cp[x]);
        } else {
            src |= 0xFF000000u;
        }
        cp[x] = src;
        if (ZLe || c.zWrite) zp[x] = d;
        ++written;
    }
    count += written;
}
#endif

#if defined(__SSE2__)
// ---- Four pixels at a time (SSE2) for opaque spans ----

inline __m128i ClampIndex4(__m128i x, __m128i hi) {
    const __m128i gt = _mm_cmpgt_epi32(x, hi);
    x = _mm_or_si128(_mm_andnot_si128(gt, x), _mm_and_si128(gt, hi));
    return _mm_andnot_si128(_mm_cmplt_epi32(x, _mm_setzero_si128()), x);
}

// Clamped, or wrapped by a power-of-two mask (the only repeat the fast path takes).
inline __m128i WrapIndex4(__m128i x, bool clamp, __m128i maxIndex) {
    return clamp ? ClampIndex4(x, maxIndex) : _mm_and_si128(x, maxIndex);
}

inline __m128i FixedFloor4(__m128 f) {
    f = _mm_min_ps(_mm_max_ps(f, _mm_set1_ps(-1.0e9f)), _mm_set1_ps(1.0e9f));
    const __m128i t = _mm_cvttps_epi32(f);
    return _mm_add_epi32(t, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(t), f)));
}

inline __m128 DepthMask4(CompareFunction f, __m128 d, __m128 z) {
    switch (f) {
        case CompareFunction::Less: return _mm_cmplt_ps(d, z);
        case CompareFunction::LessEqual: return _mm_cmple_ps(d, z);
        case CompareFunction::Equal: return _mm_cmpeq_ps(d, z);
        case CompareFunction::Greater: return _mm_cmpgt_ps(d, z);
        case CompareFunction::GreaterEqual: return _mm_cmpge_ps(d, z);
        case CompareFunction::NotEqual: return _mm_cmpneq_ps(d, z);
        case CompareFunction::Never: return _mm_setzero_ps();
        default: return _mm_castsi128_ps(_mm_set1_epi32(-1));
    }
}

// (a * (256 - w) + b * w + 128) >> 8 on 16-bit lanes.
inline __m128i Lerp16(__m128i a, __m128i b, __m128i w) {
    const __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, iw), _mm_mullo_epi16(b, w)),
                      _mm_set1_epi16(128)),
        8);
}

// Per-pixel 32-bit weights [w0 w1 w2 w3] as 16-bit lanes, each repeated over a pixel's four
// channels: pixels 0-1 in `lo`, 2-3 in `hi`.
inline void SpreadWeights(__m128i w, __m128i& lo, __m128i& hi) {
    const __m128i p = _mm_packs_epi32(w, w);       // w0 w1 w2 w3 w0 w1 w2 w3
    const __m128i q = _mm_unpacklo_epi16(p, p);    // w0 w0 w1 w1 w2 w2 w3 w3
    lo = _mm_unpacklo_epi32(q, q);
    hi = _mm_unpackhi_epi32(q, q);
}

struct Texels4 {
    alignas(16) uint32_t a[4], b[4], c[4], d[4];
};

// Four point-sampled texels at wrapped indices, 16 bits a channel: pixels 0-1 in `lo`, 2-3 in `hi`.
inline void Point4(const SpanCtx& c, __m128i ix, __m128i iy, __m128i& lo, __m128i& hi) {
    alignas(16) int xs[4], ys[4];
    alignas(16) uint32_t t[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(xs), ix);
    _mm_store_si128(reinterpret_cast<__m128i*>(ys), iy);
    for (int k = 0; k < 4; ++k) t[k] = c.tex[static_cast<size_t>(ys[k]) * c.tw + xs[k]];
    const __m128i px = _mm_load_si128(reinterpret_cast<const __m128i*>(t));
    const __m128i zero = _mm_setzero_si128();
    lo = _mm_unpacklo_epi8(px, zero);
    hi = _mm_unpackhi_epi8(px, zero);
}

// Four bilinear texels from wrapped corner indices and the fixed-point coordinates whose low
// eight bits are the fractions, 16 bits a channel as Point4.
inline void Bilinear4(const SpanCtx& c, __m128i xa4, __m128i xb4, __m128i ya4, __m128i yb4,
                      __m128i fu, __m128i fv, __m128i& lo, __m128i& hi) {
    alignas(16) int xa[4], xb[4], ya[4], yb[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(xa), xa4);
    _mm_store_si128(reinterpret_cast<__m128i*>(xb), xb4);
    _mm_store_si128(reinterpret_cast<__m128i*>(ya), ya4);
    _mm_store_si128(reinterpret_cast<__m128i*>(yb), yb4);
    Texels4 t;
    for (int k = 0; k < 4; ++k) {
        const PixelWord* r0 = c.tex + static_cast<size_t>(ya[k]) * c.tw;
        const PixelWord* r1 = c.tex + static_cast<size_t>(yb[k]) * c.tw;
        t.a[k] = r0[xa[k]];
        t.b[k] = r0[xb[k]];
        t.c[k] = r1[xa[k]];
        t.d[k] = r1[xb[k]];
    }
    const __m128i low8 = _mm_set1_epi32(255), zero = _mm_setzero_si128();
    __m128i wuLo, wuHi, wvLo, wvHi;
    SpreadWeights(_mm_and_si128(fu, low8), wuLo, wuHi);
    SpreadWeights(_mm_and_si128(fv, low8), wvLo, wvHi);
    const __m128i A = _mm_load_si128(reinterpret_cast<const __m128i*>(t.a));
    const __m128i B = _mm_load_si128(reinterpret_cast<const __m128i*>(t.b));
    const __m128i C = _mm_load_si128(reinterpret_cast<const __m128i*>(t.c));
    const __m128i D = _mm_load_si128(reinterpret_cast<const __m128i*>(t.d));
    const __m128i topLo = Lerp16(_mm_unpacklo_epi8(A, zero), _mm_unpacklo_epi8(B, zero), wuLo);
    const __m128i topHi = Lerp16(_mm_unpackhi_epi8(A, zero), _mm_unpackhi_epi8(B, zero), wuHi);
    const __m128i botLo = Lerp16(_mm_unpacklo_epi8(C, zero), _mm_unpacklo_epi8(D, zero), wuLo);
    const __m128i botHi = Lerp16(_mm_unpackhi_epi8(C, zero), _mm_unpackhi_epi8(D, zero), wuHi);
    lo = Lerp16(topLo, botLo, wvLo);
    hi = Lerp16(topHi, botHi, wvHi);
}

template <bool Persp, int Tex, int Col>
__attribute__((always_inline)) inline void SpanSimd(const SpanCtx& c, int y, int x0, int x1,
                                                    const float* a, const float* dx,
                                                    size_t& count) {
    const __m128 ramp = _mm_set_ps(3, 2, 1, 0);
    auto start = [&](int s) { return _mm_add_ps(_mm_set1_ps(a[s]), _mm_mul_ps(ramp, _mm_set1_ps(dx[s]))); };
    auto step = [&](int s) { return _mm_set1_ps(dx[s] * 4.0f); };
    __m128 d = start(kDepth), iw = start(kInvW), u = start(kU), v = start(kV);
    __m128 r = start(kR), g = start(kG), b = start(kB), al = start(kA);
    const __m128 sd = step(kDepth), siw = step(kInvW), su = step(kU), sv = step(kV);
    const __m128 sr = step(kR), sg = step(kG), sb = step(kB), sal = step(kA);
    PixelWord* cp = c.color + static_cast<size_t>(y) * c.width;
    float* zp = c.depth ? c.depth + static_cast<size_t>(y) * c.width : nullptr;
    const __m128 twf = _mm_set1_ps(c.twf), thf = _mm_set1_ps(c.thf);
    const __m128i maxU = _mm_set1_epi32(c.tw - 1), maxV = _mm_set1_epi32(c.th - 1);
    const __m128i one = _mm_set1_epi32(1);
    const __m128i factors = _mm_set_epi16(
        static_cast<short>(c.factor[3]), static_cast<short>(c.factor[2]),
        static_cast<short>(c.factor[1]), static_cast<short>(c.factor[0]),
        static_cast<short>(c.factor[3]), static_cast<short>(c.factor[2]),
        static_cast<short>(c.factor[1]), static_cast<short>(c.factor[0]));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    size_t written = 0;
    alignas(16) float zbuf[4];
    alignas(16) uint32_t cbuf[4];
    for (int x = x0; x <= x1; x += 4, d = _mm_add_ps(d, sd), iw = _mm_add_ps(iw, siw),
             u = _mm_add_ps(u, su), v = _mm_add_ps(v, sv), r = _mm_add_ps(r, sr),
             g = _mm_add_ps(g, sg), b = _mm_add_ps(b, sb), al = _mm_add_ps(al, sal)) {
        const int n = std::min(4, x1 - x + 1);
        // Four whole words of the row are read and written back whenever they exist, lanes past
        // the span keeping their old value; only the very end of a row goes lane by lane.
        const bool full = x + 4 <= c.width;
        __m128 mask = _mm_castsi128_ps(
            _mm_cmplt_epi32(_mm_set_epi32(3, 2, 1, 0), _mm_set1_epi32(n)));
        __m128 z = _mm_setzero_ps();
        if (c.zTest || c.zWrite) {
            if (full) {
                z = _mm_loadu_ps(zp + x);
            } else {
                for (int k = 0; k < 4; ++k) zbuf[k] = k < n ? zp[x + k] : 0.0f;
                z = _mm_load_ps(zbuf);
            }
        }
        if (c.zTest) mask = _mm_and_ps(mask, DepthMask4(c.zFunc, d, z));
        const int bits = _mm_movemask_ps(mask);
        if (!bits) continue;
        const __m128 w = Persp ? _mm_div_ps(_mm_set1_ps(1.0f), iw) : _mm_set1_ps(1.0f);

        __m128i lo = _mm_set1_epi16(255), hi = _mm_set1_epi16(255);
        if constexpr (Tex != 0) {
            const __m128 uu = Persp ? _mm_mul_ps(u, w) : u;
            const __m128 vv = Persp ? _mm_mul_ps(v, w) : v;
            if constexpr (Tex == 1) {
                Point4(c,
                       WrapIndex4(_mm_srai_epi32(FixedFloor4(_mm_mul_ps(uu, twf)), 8), c.clampU,
                                  maxU),
                       WrapIndex4(_mm_srai_epi32(FixedFloor4(_mm_mul_ps(vv, thf)), 8), c.clampV,
                                  maxV),
                       lo, hi);
            } else {
                const __m128i fu = _mm_sub_epi32(FixedFloor4(_mm_mul_ps(uu, twf)), _mm_set1_epi32(128));
                const __m128i fv = _mm_sub_epi32(FixedFloor4(_mm_mul_ps(vv, thf)), _mm_set1_epi32(128));
                const __m128i iu = _mm_srai_epi32(fu, 8), iv = _mm_srai_epi32(fv, 8);
                Bilinear4(c, WrapIndex4(iu, c.clampU, maxU),
                          WrapIndex4(_mm_add_epi32(iu, one), c.clampU, maxU),
                          WrapIndex4(iv, c.clampV, maxV),
                          WrapIndex4(_mm_add_epi32(iv, one), c.clampV, maxV), fu, fv, lo, hi);
            }
        }
        const __m128i half = _mm_set1_epi16(128);
        if constexpr (Col == 1) {
            lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, factors), half), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, factors), half), 8);
        } else if constexpr (Col == 2) {
            const __m128 scale = _mm_mul_ps(w, _mm_set1_ps(256.0f));
            const __m128 top = _mm_set1_ps(256.0f), bottom = _mm_setzero_ps();
            auto fix = [&](__m128 ch) {
                return _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(_mm_mul_ps(ch, scale), bottom), top));
            };
            const __m128i rg = _mm_packs_epi32(fix(r), fix(g));
            const __m128i ba = _mm_packs_epi32(fix(b), fix(al));
            const __m128i t1 = _mm_unpacklo_epi16(rg, ba), t2 = _mm_unpackhi_epi16(rg, ba);
            const __m128i fLo = _mm_unpacklo_epi16(t1, t2), fHi = _mm_unpackhi_epi16(t1, t2);
            lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, fLo), half), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, fHi), half), 8);
        }
        const __m128i src = _mm_or_si128(_mm_packus_epi16(lo, hi), opaque);
        const __m128i m = _mm_castps_si128(mask);
        if (full) {
            PixelWord* dst = cp + x;
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                             _mm_or_si128(_mm_and_si128(m, src), _mm_andnot_si128(m, old)));
            if (c.zWrite) _mm_storeu_ps(zp + x, _mm_or_ps(_mm_and_ps(mask, d), _mm_andnot_ps(mask, z)));
        } else {
            _mm_store_si128(reinterpret_cast<__m128i*>(cbuf), src);
            _mm_store_ps(zbuf, d);
            for (int k = 0; k < n; ++k) {
                if (!(bits & (1 << k))) continue;
                cp[x + k] = cbuf[k];
                if (c.zWrite) zp[x + k] = zbuf[k];
            }
        }
        static constexpr uint8_t kBits[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
        written += kBits[bits];
    }
    count += written;
}
#endif

#if defined(__SSE2__)
// Texel indices of one axis for four lanes, as WrapIndex gives them.
inline __m128i WrapAxis4(__m128i i, int n, bool clamp) {
    if (clamp) return ClampIndex4(i, _mm_set1_epi32(n - 1));
    if ((n & (n - 1)) == 0) return _mm_and_si128(i, _mm_set1_epi32(n - 1));
    alignas(16) int v[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(v), i);
    for (int& k : v) k = WrapIndex(k, n, false, false);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(v));
}

// A textured or shaded blended span four pixels at a time, with the values SpanSse gives pixel by
// pixel: the attributes of the four pixels come from the same serial sums (then turned into
// lanes), and every later step - the division, the texel coordinates, the sample, the colour
// and BlendOver - is the same arithmetic lane by lane. The last pixels of a span that do not
// fill four lanes go through SpanSse.
template <bool Persp, int Tex, int Col, bool FastWrap>
__attribute__((always_inline)) inline void SpanBlend4(const SpanCtx& c, int y, int x0, int x1,
                                                      __m128 A, __m128 C, const __m128 dA,
                                                      const __m128 dC, size_t& count) {
    PixelWord* cp = c.color + static_cast<size_t>(y) * c.width;
    float* zp = c.depth ? c.depth + static_cast<size_t>(y) * c.width : nullptr;
    const __m128 twf = _mm_set1_ps(c.twf), thf = _mm_set1_ps(c.thf);
    const __m128i one = _mm_set1_epi32(1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i factors =
        _mm_set_epi16(static_cast<short>(c.factor[3]), static_cast<short>(c.factor[2]),
                      static_cast<short>(c.factor[1]), static_cast<short>(c.factor[0]),
                      static_cast<short>(c.factor[3]), static_cast<short>(c.factor[2]),
                      static_cast<short>(c.factor[1]), static_cast<short>(c.factor[0]));
    const __m128i all255 = _mm_set1_epi32(255);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    size_t written = 0;
    int x = x0;
    for (; x + 3 <= x1; x += 4) {
        __m128 p0 = A, p1 = _mm_add_ps(p0, dA), p2 = _mm_add_ps(p1, dA), p3 = _mm_add_ps(p2, dA);
        A = _mm_add_ps(p3, dA);
        __m128 q0 = C, q1 = C, q2 = C, q3 = C;
        if constexpr (Col == 2) {
            q1 = _mm_add_ps(q0, dC);
            q2 = _mm_add_ps(q1, dC);
            q3 = _mm_add_ps(q2, dC);
            C = _mm_add_ps(q3, dC);
            _MM_TRANSPOSE4_PS(q0, q1, q2, q3);  // r, g, b, a of the four pixels
        }
        _MM_TRANSPOSE4_PS(p0, p1, p2, p3);  // depth, 1/w, u, v of the four pixels
        int pass = 15;
        if (c.zTest) {
            pass = _mm_movemask_ps(DepthMask4(c.zFunc, p0, _mm_loadu_ps(zp + x)));
            if (!pass) continue;
        }
        const __m128 w = Persp ? _mm_div_ps(_mm_set1_ps(1.0f), p1) : _mm_set1_ps(1.0f);
        __m128i lo = _mm_set1_epi16(255), hi = _mm_set1_epi16(255);
        if constexpr (Tex != 0) {
            const __m128 uu = Persp ? _mm_mul_ps(p2, w) : p2;
            const __m128 vv = Persp ? _mm_mul_ps(p3, w) : p3;
            __m128i fu = FixedFloor4(_mm_mul_ps(uu, twf));
            __m128i fv = FixedFloor4(_mm_mul_ps(vv, thf));
            if constexpr (Tex == 1) {
                Point4(c, WrapAxis4(_mm_srai_epi32(fu, 8), c.tw, c.clampU),
                       WrapAxis4(_mm_srai_epi32(fv, 8), c.th, c.clampV), lo, hi);
            } else {
                fu = _mm_sub_epi32(fu, _mm_set1_epi32(128));
                fv = _mm_sub_epi32(fv, _mm_set1_epi32(128));
                const __m128i iu = _mm_srai_epi32(fu, 8), iv = _mm_srai_epi32(fv, 8);
                Bilinear4(c, WrapAxis4(iu, c.tw, c.clampU),
                          WrapAxis4(_mm_add_epi32(iu, one), c.tw, c.clampU),
                          WrapAxis4(iv, c.th, c.clampV),
                          WrapAxis4(_mm_add_epi32(iv, one), c.th, c.clampV), fu, fv, lo, hi);
            }
        }
        if constexpr (Col == 1) {
            lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, factors), half), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, factors), half), 8);
        } else if constexpr (Col == 2) {
            const __m128 top = _mm_set1_ps(256.0f), bottom = _mm_setzero_ps();
            // (colour * w) * 256 as SpanSse takes it, then clamped and rounded.
            auto fix = [&](__m128 ch) {
                const __m128 f = _mm_mul_ps(Persp ? _mm_mul_ps(ch, w) : ch, top);
                return _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(f, bottom), top));
            };
            const __m128i rg = _mm_packs_epi32(fix(q0), fix(q1));
            const __m128i ba = _mm_packs_epi32(fix(q2), fix(q3));
            const __m128i t1 = _mm_unpacklo_epi16(rg, ba), t2 = _mm_unpackhi_epi16(rg, ba);
            const __m128i fLo = _mm_unpacklo_epi16(t1, t2), fHi = _mm_unpackhi_epi16(t1, t2);
            lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, fLo), half), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, fHi), half), 8);
        }
        const __m128i src = _mm_packus_epi16(lo, hi);
        // BlendOver per lane: clear sources skipped, an opaque target lerped, a clear target (or
        // an opaque source) takes the source, a partly covered one the exact blend.
        const __m128i sa = _mm_srli_epi32(src, 24);
        pass &= ~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(sa, zero))) & 15;
        if (!pass) continue;
        PixelWord* dst = cp + x;
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        __m128i wLo, wHi;
        SpreadWeights(_mm_add_epi32(sa, _mm_srli_epi32(sa, 7)), wLo, wHi);
        const __m128i lerp = _mm_or_si128(
            _mm_packus_epi16(
                Lerp16(_mm_unpacklo_epi8(old, zero), _mm_unpacklo_epi8(src, zero), wLo),
                Lerp16(_mm_unpackhi_epi8(old, zero), _mm_unpackhi_epi8(src, zero), wHi)),
            opaque);
        const __m128i da = _mm_srli_epi32(old, 24);
        const __m128i isOpaque = _mm_cmpeq_epi32(da, all255);
        const __m128i takesSrc =
            _mm_or_si128(_mm_cmpeq_epi32(sa, all255), _mm_cmpeq_epi32(da, zero));
        const __m128i blended =
            _mm_or_si128(_mm_and_si128(isOpaque, lerp),
                         _mm_andnot_si128(isOpaque, _mm_and_si128(takesSrc, src)));
        const int partial =
            ~_mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(isOpaque, takesSrc))) & pass;
        if (!partial && !c.zWrite) {
            // Skipped lanes keep the old word; one store for the four.
            const __m128i keep = _mm_cmplt_epi32(
                _mm_and_si128(_mm_set1_epi32(pass), _mm_set_epi32(8, 4, 2, 1)), one);
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(dst),
                _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, blended)));
            static constexpr uint8_t kPassed[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
            written += kPassed[pass];
            continue;
        }
        alignas(16) uint32_t out[4], from[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(out), blended);
        _mm_store_si128(reinterpret_cast<__m128i*>(from), src);
        alignas(16) float dz[4];
        if (c.zWrite) _mm_store_ps(dz, p0);
        for (int k = 0; k < 4; ++k) {
            if (!(pass & (1 << k))) continue;
            dst[k] = (partial & (1 << k)) ? BlendOverPartial(from[k], dst[k]) : out[k];
            if (c.zWrite) zp[x + k] = dz[k];
        }
        static constexpr uint8_t kBits[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
        written += kBits[pass];
    }
    count += written;
    if (x <= x1) SpanSse<Persp, Tex, Col, true, FastWrap, false>(c, y, x, x1, A, C, dA, dC, count);
}
#endif

// One triangle's rows: per edge the boundary pixel of each row, kept exactly as a quotient and
// remainder that step by constants (no division per row), and the attribute planes.
struct TriRows {
    int bx0 = 0, by0 = 0, by1 = 0, bw = 0;
    int kind[3] = {};  // 0: horizontal, 1: rising (bounds the span's start), 2: falling (its end)
    int64_t Q[3] = {}, R[3] = {}, D[3] = {}, Bq[3] = {}, Br[3] = {};
    int64_t E[3] = {}, B[3] = {};  // horizontal edges: inside while E >= 0
    float rowBase[kSlots] = {}, ddx[kSlots] = {}, ddy[kSlots] = {};
    // Rows drawn (a tile's share); rows above are stepped over, so the values stay the same.
    int drawY0 = 0, drawY1 = INT_MAX;
};

template <bool Persp, int Tex, int Col, bool Blend, bool Simd, bool FastWrap, bool ZLe>
void RasterRows(SpanCtx& out, TriRows& t) {
    const SpanCtx c = out;  // a local copy, so stores to the target cannot alias the settings
    size_t written = 0;
    float start[kSlots];
#if defined(__SSE2__)
    // Slots 0-3 (depth, 1/w, u, v) and 4-7 (colour) as two vectors: the same products and sums
    // as slot by slot.
    __m128 rowA = _mm_loadu_ps(t.rowBase), rowC = _mm_loadu_ps(t.rowBase + kR);
    const __m128 dxA = _mm_loadu_ps(t.ddx), dxC = _mm_loadu_ps(t.ddx + kR);
    const __m128 dyA = _mm_loadu_ps(t.ddy), dyC = _mm_loadu_ps(t.ddy + kR);
#else
    float rowBase[kSlots];
    for (int s = 0; s < kSlots; ++s) rowBase[s] = t.rowBase[s];
#endif
    const int yEnd = std::min(t.by1, t.drawY1);
    for (int y = t.by0; y <= yEnd; ++y) {
        int64_t k0 = 0, k1 = t.bw;
        for (int e = 0; e < 3; ++e) {
            switch (t.kind[e]) {
                case 1:
                    k0 = std::max(k0, t.Q[e] + (t.R[e] > 0));
                    t.R[e] -= t.Br[e];
                    t.Q[e] -= t.Bq[e];
                    if (t.R[e] < 0) t.R[e] += t.D[e], --t.Q[e];
                    break;
                case 2:
                    k1 = std::min(k1, t.Q[e]);
                    t.R[e] += t.Br[e];
                    t.Q[e] += t.Bq[e];
                    if (t.R[e] >= t.D[e]) t.R[e] -= t.D[e], ++t.Q[e];
                    break;
                default:
                    if (t.E[e] < 0) k1 = -1;
                    t.E[e] += t.B[e];
            }
        }
        // A row limit cuts the span but not its stepping: the attributes reach the first pixel
        // kept by the same serial sums as in the whole span.
        int skip = 0, xl = t.bx0 + static_cast<int>(k1);
        if (Blend && c.limit && k0 <= k1) {
            const RasterRowSpan lim = c.limit[y];
            const int xs = t.bx0 + static_cast<int>(k0);
            skip = std::max(0, lim.x0 - xs);
            xl = std::min(xl, lim.x1 - 1);
            if (xs + skip > xl) k1 = k0 - 1;
        }
        if (k0 <= k1 && y >= t.drawY0) {
            const int xs = t.bx0 + static_cast<int>(k0);
            const float fx = static_cast<float>(xs);
#if defined(__SSE2__)
            const __m128 vx = _mm_set1_ps(fx);
            __m128 A = _mm_add_ps(rowA, _mm_mul_ps(dxA, vx));
            __m128 C = _mm_add_ps(rowC, _mm_mul_ps(dxC, vx));
            for (int k = 0; k < skip; ++k) A = _mm_add_ps(A, dxA), C = _mm_add_ps(C, dxC);
            // Short spans are cheaper one pixel at a time than with the four-wide set-up.
            if (Simd && !Blend && xl - xs >= 11) {
                _mm_storeu_ps(start, A);
                _mm_storeu_ps(start + kR, C);
                SpanSimd<Persp, Tex, Col>(c, y, xs, xl, start, t.ddx, written);
            } else {
                if constexpr (Blend && (Tex != 0 || Col == 2)) {
                    if (gVectorBlend.load(std::memory_order_relaxed))
                        SpanBlend4<Persp, Tex, Col, FastWrap>(c, y, xs + skip, xl, A, C, dxA, dxC,
                                                              written);
                    else
                        SpanSse<Persp, Tex, Col, Blend, FastWrap, ZLe>(c, y, xs + skip, xl, A, C,
                                                                       dxA, dxC, written);
                } else {
                    SpanSse<Persp, Tex, Col, Blend, FastWrap, ZLe>(c, y, xs + skip, xl, A, C, dxA,
                                                                   dxC, written);
                }
            }
#else
            for (int s = 0; s < kSlots; ++s) start[s] = rowBase[s] + t.ddx[s] * fx;
            for (int k = 0; k < skip; ++k)
                for (int s = 0; s < kSlots; ++s) start[s] += t.ddx[s];
            Span<Persp, Tex, Col, Blend>(c, y, xs + skip, xl, start, t.ddx, written);
#endif
        }
#if defined(__SSE2__)
        rowA = _mm_add_ps(rowA, dyA);
        rowC = _mm_add_ps(rowC, dyC);
#else
        for (int s = 0; s < kSlots; ++s) rowBase[s] += t.ddy[s];
#endif
    }
    out.written += written;
}

using RowsFn = void (*)(SpanCtx&, TriRows&);

template <bool Persp, int Tex, int Col, bool FastWrap>
RowsFn PickBlend(bool blend, bool simd, bool zle) {
    if (blend) return &RasterRows<Persp, Tex, Col, true, false, FastWrap, false>;
    if (!simd) return &RasterRows<Persp, Tex, Col, false, false, FastWrap, false>;
    return zle ? &RasterRows<Persp, Tex, Col, false, true, FastWrap, true>
               : &RasterRows<Persp, Tex, Col, false, true, FastWrap, false>;
}
template <bool Persp, int Tex, bool FastWrap>
RowsFn PickCol(int col, bool blend, bool simd, bool zle) {
    switch (col) {
        case 0: return PickBlend<Persp, Tex, 0, FastWrap>(blend, simd, zle);
        case 1: return PickBlend<Persp, Tex, 1, FastWrap>(blend, simd, zle);
        default: return PickBlend<Persp, Tex, 2, FastWrap>(blend, simd, zle);
    }
}
template <bool Persp>
RowsFn PickTex(int tex, int col, bool blend, bool simd, bool fastWrap, bool zle) {
    switch (tex) {
        case 0: return PickCol<Persp, 0, false>(col, blend, simd, zle);
        case 1: return PickCol<Persp, 1, false>(col, blend, simd, zle);
        default:
            return fastWrap ? PickCol<Persp, 2, true>(col, blend, simd, zle)
                            : PickCol<Persp, 2, false>(col, blend, simd, zle);
    }
}

// Floor division by a positive divisor.
inline void FloorDiv(int64_t n, int64_t d, int64_t& q, int64_t& r) {
    q = n / d;
    r = n - q * d;
    if (r < 0) r += d, --q;
}

// Clip-space planes a triangle may be cut against: dot(plane, (x, y, z, w)) >= 0 is inside.
enum PlaneBit : unsigned {
    kNear = 1,
    kFar = 2,
    kGuardL = 4,
    kGuardR = 8,
    kGuardB = 16,
    kGuardT = 32,
    kLeft = 64,
    kRight = 128,
    kBottom = 256,
    kTop = 512,
};
constexpr unsigned kClipPlanes = kNear | kFar | kGuardL | kGuardR | kGuardB | kGuardT;

inline RasterVertex LerpVertex(const RasterVertex& a, const RasterVertex& b, float t) {
    auto l = [t](float p, float q) { return p + (q - p) * t; };
    return RasterVertex{l(a.x, b.x), l(a.y, b.y), l(a.z, b.z), l(a.w, b.w), l(a.u, b.u),
                        l(a.v, b.v), l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

std::atomic<RasterSimd> gSimd{RasterSimd::Auto};

// Fills n words with one value, four at a time where possible.
void Fill4(PixelWord* p, int n, uint32_t value) {
    int i = 0;
#if defined(__SSE2__)
    // From a 16-byte boundary, a 64-byte line per step: the loop's speed then no longer depends
    // on the buffer's alignment or on where the loop lands in the code.
    for (; i < n && (reinterpret_cast<uintptr_t>(p + i) & 15) != 0; ++i) p[i] = value;
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 16 <= n; i += 16) {
        auto* q = reinterpret_cast<__m128i*>(p + i);
        _mm_store_si128(q, v);
        _mm_store_si128(q + 1, v);
        _mm_store_si128(q + 2, v);
        _mm_store_si128(q + 3, v);
    }
    for (; i + 4 <= n; i += 4) _mm_store_si128(reinterpret_cast<__m128i*>(p + i), v);
#endif
    for (; i < n; ++i) p[i] = value;
}

// Largest 32-bit edge value the lane-wise coverage test may meet, with room for the -1 of the
// fill rule.
constexpr int64_t kSmallEdgeLimit = (int64_t{1} << 31) - 16;
// Boxes narrower than this many pixels list their pixels from the edge functions directly.
constexpr int kSmallBoxWidth = 32;

}  // namespace

void Rasterizer::SetSimd(RasterSimd level) { gSimd.store(level, std::memory_order_relaxed); }

void Rasterizer::SetVectorBlend(bool on) { gVectorBlend.store(on, std::memory_order_relaxed); }
void Rasterizer::SetWholeGroups(bool on) { gWholeGroups.store(on, std::memory_order_relaxed); }

RasterSimd Rasterizer::simd() {
    const RasterSimd level = gSimd.load(std::memory_order_relaxed);
    // Avx2 asked of a CPU without it gives the best there is, which is Sse2.
    return level == RasterSimd::Sse2 ? level : raster::BestSimd();
}

struct Rasterizer::Setup {
    Tiles* tiles = nullptr;  // set while tiling: triangles are binned, not drawn
    uint32_t draw = 0;       // the draw's index among the tiles' draws
    SpanCtx* ctx = nullptr;
    RowsFn rows = nullptr;
    raster::BatchDraw* batchDraw = nullptr;  // opaque draws take the batched path when set
    raster::BatchFn batch = nullptr;
    bool persp = true;
    float guardX = 1, guardY = 1;

    float PlaneDist(unsigned bit, const RasterVertex& v) const {
        switch (bit) {
            case kNear: return v.z + v.w;
            case kFar: return v.w - v.z;
            case kGuardL: return guardX * v.w + v.x;
            case kGuardR: return guardX * v.w - v.x;
            case kGuardB: return guardY * v.w + v.y;
            case kGuardT: return guardY * v.w - v.y;
            default: return 1;
        }
    }
    unsigned Outcode(const RasterVertex& v) const {
        unsigned c = 0;
        if (v.z < -v.w) c |= kNear;
        if (v.z > v.w) c |= kFar;
        if (v.x < -v.w) c |= kLeft;
        if (v.x > v.w) c |= kRight;
        if (v.y < -v.w) c |= kBottom;
        if (v.y > v.w) c |= kTop;
        if (v.x < -guardX * v.w) c |= kGuardL;
        if (v.x > guardX * v.w) c |= kGuardR;
        if (v.y < -guardY * v.w) c |= kGuardB;
        if (v.y > guardY * v.w) c |= kGuardT;
        return c;
    }
};

// A vertex in pixels, snapped, with its attributes ready for the planes.
struct Rasterizer::Projected {
    int64_t X = 0, Y = 0;  // 1/256 pixel
    float sx = 0, sy = 0;  // the snapped position in pixels
    float attr[kSlots] = {};
    unsigned outcode = 0;
    bool ok = false;
};

// Clears and triangles waiting for their tiles, in submission order.
struct Rasterizer::Tiles {
    // Bytes of colour and depth one tile holds: inside a core's second-level cache with room
    // for the textures, and rows enough that most small triangles fall in one tile.
    static constexpr int kTileBytes = 192 * 1024;
    // Rows a tile takes at least on one thread, up to kMaxTileBytes: on wide targets (1080
    // pixels and more) a tile of kTileBytes is shorter than a close-up's triangles, and each
    // triangle split over two tiles is set up and shaded twice. Several threads keep the
    // smaller tiles, which share the work out more evenly.
    static constexpr int kMinTileRows = 32;
    static constexpr int kMaxTileBytes = 384 * 1024;

    struct Draw {
        SpanCtx ctx;
        RowsFn rows = nullptr;
        raster::BatchSettings batch;
        raster::BatchFn batchFn = nullptr;
    };
    struct ClearCmd {
        int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
        bool color, depth;
        uint32_t rgba, depthBits;
    };
    enum Kind : uint32_t { kClear, kBatch, kRows };
    struct Item {
        Kind kind;
        uint32_t draw;
        uint32_t index;
    };

    RasterizerWorkers* workers = nullptr;
    int rowsPerTile = 1;
    bool upwards = false;  // the last frame's tile order
    std::vector<Draw> draws;
    std::vector<ClearCmd> clears;
    // Triangles of the batched path back to back, small ones without their wide-box fields.
    struct Bytes {
        std::unique_ptr<unsigned char[]> data;
        size_t size = 0, capacity = 0;
        // Room for n more bytes at the end (not initialised).
        unsigned char* Grow(size_t n) {
            if (size + n > capacity) {
                const size_t cap = std::max(size + n, capacity * 2 + 4096);
                auto bigger = std::make_unique_for_overwrite<unsigned char[]>(cap);
                if (size) std::memcpy(bigger.get(), data.get(), size);
                data = std::move(bigger);
                capacity = cap;
            }
            unsigned char* p = data.get() + size;
            size += n;
            return p;
        }
    };
    Bytes triBytes;
    std::vector<TriRows> rows;
    std::vector<Item> items;
    std::vector<std::vector<uint32_t>> bins;                  // item ids per tile, ascending
    std::vector<std::unique_ptr<raster::BatchDraw>> scratch;  // one pixel list per thread
    std::vector<size_t> written;                              // per thread

    void Start(RasterizerWorkers* w, const RasterTarget& target) {
        workers = w;
        const int rowBytes = std::max(1, target.width) * 8;
        rowsPerTile = std::clamp(kTileBytes / rowBytes, 4, 256);
        if (rowsPerTile < kMinTileRows && (!w || w->threads() <= 1))
            rowsPerTile = std::max(rowsPerTile, std::min(kMinTileRows, kMaxTileBytes / rowBytes));
        const size_t n =
            static_cast<size_t>((std::max(0, target.height) + rowsPerTile - 1) / rowsPerTile);
        if (bins.size() < n) bins.resize(n);
        for (auto& b : bins) b.clear();
        draws.clear();
        clears.clear();
        triBytes.size = 0;
        rows.clear();
        items.clear();
    }
    // Puts an item on every tile its rows [y0, y1] touch.
    void Bin(Kind kind, uint32_t draw, uint32_t index, int y0, int y1) {
        const uint32_t id = static_cast<uint32_t>(items.size());
        items.push_back(Item{kind, draw, index});
        const int last = std::min(y1 / rowsPerTile, static_cast<int>(bins.size()) - 1);
        for (int b = std::max(0, y0 / rowsPerTile); b <= last; ++b) bins[b].push_back(id);
    }
    void RunTile(size_t tile, int thread, const RasterTarget& target) {
        const int y0 = static_cast<int>(tile) * rowsPerTile;
        const int y1 = std::min(target.height, y0 + rowsPerTile) - 1;
        raster::BatchDraw& bd = *scratch[thread];
        bd.written = 0;
        bd.count = 0;
        bd.rowFirst = y0;
        bd.rowLast = y1;
        size_t spans = 0;
        uint32_t settingsOf = UINT32_MAX;
        for (const uint32_t id : bins[tile]) {
            const Item& it = items[id];
            switch (it.kind) {
                case kClear: {
                    const ClearCmd& c = clears[it.index];
                    for (int y = std::max(y0, c.y0); y < std::min(y1 + 1, c.y1); ++y) {
                        const size_t row = static_cast<size_t>(y) * target.width;
                        if (c.color) Fill4(target.color + row + c.x0, c.x1 - c.x0, c.rgba);
                        if (c.depth)
                            Fill4(reinterpret_cast<PixelWord*>(target.depth + row + c.x0),
                                  c.x1 - c.x0, c.depthBits);
                    }
                    break;
                }
                case kBatch: {
                    const Draw& d = draws[it.draw];
                    if (settingsOf != it.draw) {
                        static_cast<raster::BatchSettings&>(bd) = d.batch;
                        settingsOf = it.draw;
                    }
                    raster::BatchTri t;
                    const unsigned char* p = triBytes.data.get() + it.index;
                    bool small;
                    std::memcpy(&small, p + offsetof(raster::BatchTri, small), sizeof small);
                    // Fixed sizes, so the copies stay inline.
                    if (small) {
                        std::memcpy(static_cast<void*>(&t), p, raster::kSmallTriBytes);
                    } else {
                        std::memcpy(static_cast<void*>(&t), p, sizeof t);
                    }
                    d.batchFn(bd, t);
                    break;
                }
                case kRows: {
                    const Draw& d = draws[it.draw];
                    TriRows t = rows[it.index];
                    t.drawY0 = y0;
                    t.drawY1 = y1;
                    SpanCtx ctx = d.ctx;
                    ctx.written = 0;
                    d.rows(ctx, t);
                    spans += ctx.written;
                    break;
                }
            }
        }
        written[thread] += bd.written + spans;
    }
};

struct Rasterizer::View {
    int vp[4] = {};
    bool scissor = false;
    int sc[4] = {};  // zero without a scissor
    const RasterRowSpan* limit = nullptr;
};

void Rasterizer::GetView(View& v) const {
    v.vp[0] = vpX_;
    v.vp[1] = vpY_;
    v.vp[2] = vpW_;
    v.vp[3] = vpH_;
    v.scissor = scissor_;
    v.sc[0] = scissor_ ? scX_ : 0;
    v.sc[1] = scissor_ ? scY_ : 0;
    v.sc[2] = scissor_ ? scW_ : 0;
    v.sc[3] = scissor_ ? scH_ : 0;
    v.limit = rowLimit_;
}

void Rasterizer::SetView(const View& v) {
    vpX_ = v.vp[0];
    vpY_ = v.vp[1];
    vpW_ = v.vp[2];
    vpH_ = v.vp[3];
    scissor_ = v.scissor;
    scX_ = v.sc[0];
    scY_ = v.sc[1];
    scW_ = v.sc[2];
    scH_ = v.sc[3];
    rowLimit_ = v.limit;
}

struct RasterReuse::Impl {
    // One clear or draw as submitted, with the state it was submitted in.
    struct Call {
        bool clear = false;
        bool color = false, depth = false;  // a clear's buffers and values
        uint32_t rgba = 0, depthBits = 0;
        RasterState state;  // a draw's; its texture is `tex` when hasTex
        bool hasTex = false;
        RasterTexture tex;
        std::vector<RasterVertex> vertices;
        std::vector<uint32_t> indices;
        Rasterizer::View view;
        int box[4] = {};     // the viewport within the scissor: [x0, x1) x [y0, y1)
        int y0 = 0, y1 = 0;  // the rows it may touch, [y0, y1)
    };

    static bool Same(const Call& a, const Call& b) {
        // The box is what the scissor leaves of the viewport; the viewport maps the vertices.
        if (a.clear != b.clear || a.view.limit || b.view.limit ||
            a.view.scissor != b.view.scissor ||
            std::memcmp(a.view.vp, b.view.vp, sizeof a.view.vp) != 0 ||
            std::memcmp(a.box, b.box, sizeof a.box) != 0)
            return false;
        if (a.clear)
            return a.color == b.color && a.depth == b.depth && a.rgba == b.rgba &&
                   a.depthBits == b.depthBits;
        const RasterState &s = a.state, &t = b.state;
        if (s.cull != t.cull || s.zTest != t.zTest || s.zWrite != t.zWrite || s.blend != t.blend ||
            a.hasTex != b.hasTex)
            return false;
        if (a.hasTex) {
            const RasterTexture &x = a.tex, &y = b.tex;
            // Unknown content is never the same.
            if (x.version == 0 || x.version != y.version || x.texels != y.texels ||
                x.width != y.width || x.height != y.height || x.bilinear != y.bilinear ||
                x.clampU != y.clampU || x.clampV != y.clampV)
                return false;
        }
        const auto equal = [](const auto& x, const auto& y) {
            return x.size() == y.size() &&
                   (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof x[0]) == 0);
        };
        return equal(a.vertices, b.vertices) && equal(a.indices, b.indices);
    }

    Call& Add() {
        std::vector<Call>& v = calls[current];
        if (count[current] == v.size()) v.emplace_back();
        return v[count[current]++];
    }

    // A tile's colour: a drawn one's into the copy (when this frame is kept); of the others',
    // what was written over since the last frame goes back. (Depth is not kept: a tile whose
    // depth was written over is drawn.)
    void CopyRows(size_t tile, int rowsPerTile, const RasterTarget& t, bool drawn) {
        const int y0 = static_cast<int>(tile) * rowsPerTile;
        const int y1 = std::min(t.height, y0 + rowsPerTile);
        if (y0 >= y1 || (drawn && !store)) return;
        const size_t at = static_cast<size_t>(y0) * t.width;
        if (drawn) {
            std::memcpy(color.data() + at, t.color + at,
                        static_cast<size_t>(y1 - y0) * t.width * 4);
            return;
        }
        if (owedAll) {
            std::memcpy(t.color + at, color.data() + at,
                        static_cast<size_t>(y1 - y0) * t.width * 4);
            return;
        }
        constexpr int kBand = RasterCleanState::kBandRows;
        for (int b = y0 / kBand; b * kBand < y1 && static_cast<size_t>(b) < owed.size(); ++b) {
            const RasterRowSpan s = owed[static_cast<size_t>(b)];
            if (s.x0 >= s.x1) continue;
            for (int y = std::max(y0, b * kBand); y < std::min(y1, (b + 1) * kBand); ++y) {
                const size_t row = static_cast<size_t>(y) * t.width;
                std::memcpy(t.color + row + s.x0, color.data() + row + s.x0,
                            static_cast<size_t>(s.x1 - s.x0) * 4);
            }
        }
    }

    std::vector<Call> calls[2];  // this frame's and the last one's
    size_t count[2] = {0, 0};
    int current = 0;

    // The kept frame.
    bool valid = false;
    int width = 0, height = 0, rowsPerTile = 0;
    bool hasDepth = false;
    std::vector<uint32_t> color;
    bool store = false;  // whether this frame's drawn tiles go into it
    // The colour written over the kept frame in the target since (all of it, when not known).
    bool owedAll = true;
    std::vector<RasterRowSpan> owed;

    int backoff = 0, wait = 0;  // frames to stand aside, after frames that changed nearly all
    int lastDrawn = 0, lastTiles = 0;
};

namespace {
std::atomic<bool> gReuse{true};
}  // namespace

RasterReuse::RasterReuse() : impl_(std::make_unique<Impl>()) {}
RasterReuse::~RasterReuse() = default;

bool RasterReuse::Wanted() {
    if (!enabled() || impl_->wait > 0) {
        if (impl_->wait > 0) --impl_->wait;
        impl_->valid = false;
        return false;
    }
    return true;
}

void RasterReuse::Invalidate() {
    impl_->valid = false;
}
int RasterReuse::lastDrawnTiles() const {
    return impl_->lastDrawn;
}
int RasterReuse::lastTiles() const {
    return impl_->lastTiles;
}
void RasterReuse::SetEnabled(bool on) {
    gReuse.store(on, std::memory_order_relaxed);
}
bool RasterReuse::enabled() {
    return gReuse.load(std::memory_order_relaxed);
}

void Rasterizer::Record(const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                        size_t indexCount, const RasterState* state, bool color, bool depth,
                        uint32_t rgba, float depthValue) {
    RasterReuse::Impl::Call& c = reuse_->impl_->Add();
    c.clear = state == nullptr;
    GetView(c.view);
    int x0, y0, x1, y1;
    ClipRect(x0, y0, x1, y1);
    if (x0 >= x1 || y0 >= y1) x0 = y0 = x1 = y1 = 0;
    c.box[0] = x0;
    c.box[1] = y0;
    c.box[2] = x1;
    c.box[3] = y1;
    c.vertices.clear();
    c.indices.clear();
    if (c.clear) {
        c.color = color;
        c.depth = depth;
        c.rgba = rgba;
        std::memcpy(&c.depthBits, &depthValue, sizeof c.depthBits);
        c.y0 = y0;
        c.y1 = y1;
        return;
    }
    c.state = *state;
    c.state.texture = nullptr;
    c.hasTex = state->texture != nullptr;
    if (c.hasTex) c.tex = *state->texture;
    if (vertices) c.vertices.assign(vertices, vertices + vertexCount);
    if (indices) c.indices.assign(indices, indices + indexCount);
    // The rows between the projected vertices (clipping cuts within them), or the whole box when
    // one lies at or behind the eye.
    float lo = std::numeric_limits<float>::infinity(), hi = -lo;
    bool whole = false;
    for (const RasterVertex& v : c.vertices) {
        if (!(v.w > 0.0f)) {
            whole = true;
            break;
        }
        const float py = vpY_ + (v.y * (1.0f / v.w) * 0.5f + 0.5f) * vpH_;
        if (!std::isfinite(py)) {
            whole = true;
            break;
        }
        lo = std::min(lo, py);
        hi = std::max(hi, py);
    }
    if (c.vertices.empty() || c.indices.empty()) {
        y0 = y1 = 0;
    } else if (!whole) {
        y0 = std::max(y0, static_cast<int>(std::floor(std::max(lo, -1e9f))) - 1);
        y1 = std::min(y1, static_cast<int>(std::ceil(std::min(hi, 1e9f))) + 2);
    }
    c.y0 = y0;
    c.y1 = std::max(y0, y1);
}

void Rasterizer::FinishReuse() {
    RasterReuse::Impl& m = *reuse_->impl_;
    reuse_ = nullptr;
    using Call = RasterReuse::Impl::Call;
    std::vector<Call>& cur = m.calls[m.current];
    const size_t n = m.count[m.current];
    const std::vector<Call>& prev = m.calls[m.current ^ 1];
    const size_t pn = m.count[m.current ^ 1];
    const int W = target_.width, H = target_.height;
    const int rpt = tiles_->rowsPerTile;
    const size_t tiles = H > 0 ? static_cast<size_t>((H + rpt - 1) / rpt) : 0;

    // A frame is kept when it owes nothing to what the target held: its first call clears the
    // whole target, and no draw reads the target (such a draw is drawn outside the tiles).
    bool keepable = target_.color && W > 0 && H > 0 && n > 0 && cur[0].clear && cur[0].color &&
                    (cur[0].depth || !target_.depth) && cur[0].box[0] == 0 && cur[0].box[1] == 0 &&
                    cur[0].box[2] == W && cur[0].box[3] == H;
    for (size_t i = 0; i < n && keepable; ++i) {
        const Call& c = cur[i];
        RasterState st;
        st.texture = c.hasTex ? &c.tex : nullptr;
        keepable = !c.view.limit && (c.clear || !SamplesTarget(st));
    }
    const bool same = keepable && m.valid && m.width == W && m.height == H &&
                      m.rowsPerTile == rpt && m.hasDepth == (target_.depth != nullptr);
    std::vector<char>& drawn = drawnTiles_;
    drawn.assign(tiles, same ? 0 : 1);
    // The tiles [first, end) that rows [y0, y1) cross (none when y0 >= y1).
    const auto tilesOf = [&](int y0, int y1) {
        if (y0 >= y1) return std::pair<size_t, size_t>{0, 0};
        return std::pair<size_t, size_t>{static_cast<size_t>(y0 / rpt),
                                         std::min(tiles, static_cast<size_t>((y1 - 1) / rpt) + 1)};
    };
    const auto mark = [&](int y0, int y1) {
        const auto [first, end] = tilesOf(y0, y1);
        for (size_t k = first; k < end; ++k) drawn[k] = 1;
    };
    if (same) {
        for (size_t i = 0; i < std::max(n, pn); ++i) {
            if (i < n && i < pn && RasterReuse::Impl::Same(prev[i], cur[i])) continue;
            if (i < pn) mark(prev[i].y0, prev[i].y1);
            if (i < n) mark(cur[i].y0, cur[i].y1);
        }
    }
    // What others wrote over the kept frame since it was drawn (read before the calls mark
    // their own writes). Tiles whose depth they wrote are drawn again.
    RasterCleanState* clean = target_.clean;
    m.owedAll = !clean || clean->watcher != &m;
    if (same && !m.owedAll) {
        m.owed = clean->colorTouched;
        const std::vector<RasterRowSpan>& d = clean->depthTouched;
        for (size_t b = 0; b < d.size(); ++b) {
            if (d[b].x0 >= d[b].x1) continue;
            const int y0 = static_cast<int>(b) * RasterCleanState::kBandRows;
            mark(y0, std::min(H, y0 + RasterCleanState::kBandRows));
        }
    } else if (same && target_.depth) {
        drawn.assign(tiles, 1);
    }

    size_t drawnCount = 0;
    for (const char d : drawn) drawnCount += d != 0;
    // Frames that change nearly everywhere would pay the copies for nothing: stand aside for a
    // while, longer each time it happens again.
    const bool changing = same && drawnCount * 2 > tiles;
    if (changing) {
        m.backoff = std::clamp(m.backoff * 2, 2, 64);
        m.wait = m.backoff;
    } else if (same) {
        m.backoff = 0;
    }
    m.store = keepable && !changing;
    if (m.store) m.color.resize(static_cast<size_t>(W) * H);

    // The calls again, for real; draws that touch no drawn tile are left out.
    View saved;
    GetView(saved);
    for (size_t i = 0; i < n; ++i) {
        const Call& c = cur[i];
        SetView(c.view);
        if (c.clear) {
            float dv;
            std::memcpy(&dv, &c.depthBits, sizeof dv);
            ClearNow(c.color, c.depth, c.rgba, dv);
            continue;
        }
        const auto [first, end] = tilesOf(c.y0, c.y1);
        if (std::find(drawn.begin() + first, drawn.begin() + end, 1) == drawn.begin() + end)
            continue;
        RasterState st = c.state;
        st.texture = c.hasTex ? &c.tex : nullptr;
        DrawNow(c.vertices.data(), c.vertices.size(), c.indices.data(), c.indices.size(), st);
    }
    SetView(saved);

    // The drawn tiles, and the others back from the kept frame.
    tilesOn_ = false;
    if (!tiles_->items.empty() || same || m.store)
        RunTiles(same ? &drawn : nullptr, same || m.store ? &m : nullptr);
    if (clean) {
        // The replayed clear took the whole target for clear: the rows kept from the last frame
        // hold drawn pixels.
        if (same) {
            for (size_t k = 0; k < tiles; ++k) {
                if (drawn[k]) continue;
                const int y0 = static_cast<int>(k) * rpt, y1 = std::min(H, y0 + rpt);
                clean->MarkColor(0, y0, W, y1);
                if (target_.depth) clean->MarkDepth(0, y0, W, y1);
            }
        }
        // From here on, what others write over this frame is marked for the next one.
        if (m.store)
            clean->Watch(&m, H);
        else if (clean->watcher == &m)
            clean->watcher = nullptr;
    }
    m.valid = m.store;
    m.width = W;
    m.height = H;
    m.rowsPerTile = rpt;
    m.hasDepth = target_.depth != nullptr;
    m.lastDrawn = static_cast<int>(drawnCount);
    m.lastTiles = static_cast<int>(tiles);
    m.current ^= 1;
    m.count[m.current] = 0;
}

Rasterizer::Rasterizer() = default;

Rasterizer::~Rasterizer() {
    // The target may be gone by now: what was not finished is dropped, and said so.
    if (reuse_ && reuse_->impl_->count[reuse_->impl_->current] > 0)
        Log::Get("Rasterizer")
            .error("{} recorded clears and draws dropped: FinishTiles was not called",
                   reuse_->impl_->count[reuse_->impl_->current]);
    if (tiling() && !tiles_->items.empty())
        Log::Get("Rasterizer")
            .error("{} tiled clears and triangles dropped: FinishTiles was not called",
                   tiles_->items.size());
}

bool Rasterizer::TilesPay(int width, int height, int threads) {
    constexpr int64_t kLastLevelCacheBytes = 12 << 20;
    return threads > 1 || int64_t{std::max(0, width)} * std::max(0, height) * 8 > kLastLevelCacheBytes;
}

void Rasterizer::BeginTiles(RasterizerWorkers* workers, RasterReuse* reuse) {
    if (tiling()) FinishTiles();
    if (!tiles_) tiles_ = std::make_unique<Tiles>();
    tiles_->Start(workers, target_);
    tilesOn_ = true;
    reuse_ = reuse;
}

void Rasterizer::FinishTiles() {
    if (!tiling()) return;
    if (reuse_) {
        FinishReuse();
        return;
    }
    tilesOn_ = false;
    if (tiles_->items.empty()) return;
    RunTiles(nullptr, nullptr);
}

// Draws the tiles (only those `drawn` marks, when given). With `keep`, the drawn tiles' rows are
// copied into its frame and the others' rows back from it.
void Rasterizer::RunTiles(const std::vector<char>* drawn, RasterReuse::Impl* keep) {
    Tiles& t = *tiles_;
    const int threads = t.workers ? std::max(1, t.workers->threads()) : 1;
    while (t.scratch.size() < static_cast<size_t>(threads))
        t.scratch.push_back(std::make_unique<raster::BatchDraw>());
    t.written.assign(static_cast<size_t>(threads), 0);
    const size_t tiles = static_cast<size_t>((target_.height + t.rowsPerTile - 1) / t.rowsPerTile);
    const RasterTarget target = target_;
    // Every other frame from the bottom up: the tiles written last are then the first drawn
    // again, while their lines are still in the last-level cache.
    const bool upwards = t.upwards = !t.upwards;
    const auto run = [&](size_t k, int thread) {
        if (upwards) k = tiles - 1 - k;
        const bool draw = !drawn || (*drawn)[k];
        if (draw) t.RunTile(k, thread, target);
        if (keep) keep->CopyRows(k, t.rowsPerTile, target, draw);
    };
    if (threads > 1 && tiles > 1) {
        t.workers->Run(static_cast<int>(tiles),
                       [&run](int tile, int thread) { run(static_cast<size_t>(tile), thread); });
    } else {
        for (size_t k = 0; k < tiles; ++k) run(k, 0);
    }
    for (const size_t w : t.written) stats.pixelsWritten += w;
    t.items.clear();
}

bool Rasterizer::Project(const RasterVertex& v, const Setup& setup, Projected& p) const {
    p.ok = false;
    if (!(v.w > 0.0f)) return false;
    const float iw = 1.0f / v.w;
    const float px = vpX_ + (v.x * iw * 0.5f + 0.5f) * vpW_;
    const float py = vpY_ + (v.y * iw * 0.5f + 0.5f) * vpH_;
    if (!std::isfinite(px) || !std::isfinite(py)) return false;
    p.X = RoundToFixed(px);
    p.Y = RoundToFixed(py);
    p.sx = static_cast<float>(p.X) / kSub;
    p.sy = static_cast<float>(p.Y) / kSub;
    const float q = setup.persp ? iw : 1.0f;
    p.attr[kDepth] = v.z * iw * 0.5f + 0.5f;
    p.attr[kInvW] = q;
    p.attr[kU] = v.u * q;
    p.attr[kV] = v.v * q;
    p.attr[kR] = v.r * q;
    p.attr[kG] = v.g * q;
    p.attr[kB] = v.b * q;
    p.attr[kA] = v.a * q;
    p.ok = true;
    return true;
}

bool Rasterizer::SamplesTarget(const RasterState& state) const {
    const RasterTexture* t = state.texture;
    if (!t || !t->texels || t->width <= 0 || t->height <= 0) return false;
    const auto begin = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
    const uintptr_t t0 = begin(t->texels), t1 = t0 + size_t(t->width) * t->height * 4;
    const uintptr_t c0 = begin(target_.color),
                    c1 = c0 + size_t(std::max(0, target_.width)) * std::max(0, target_.height) * 4;
    return t0 < c1 && c0 < t1;
}

void Rasterizer::SetTarget(const RasterTarget& target) {
    FinishTiles();
    target_ = target;
    scissor_ = false;
    SetViewport(0, 0, target.width, target.height);
}

void Rasterizer::SetScissor(int x, int y, int width, int height) {
    scissor_ = true;
    scX_ = x;
    scY_ = y;
    scW_ = std::max(0, width);
    scH_ = std::max(0, height);
}

void Rasterizer::ResetScissor() { scissor_ = false; }

void Rasterizer::ClipRect(int& x0, int& y0, int& x1, int& y1) const {
    x0 = std::max(0, vpX_);
    y0 = std::max(0, vpY_);
    x1 = std::min(target_.width, vpX_ + vpW_);
    y1 = std::min(target_.height, vpY_ + vpH_);
    if (scissor_) {
        x0 = std::max(x0, scX_);
        y0 = std::max(y0, scY_);
        x1 = std::min(x1, scX_ + scW_);
        y1 = std::min(y1, scY_ + scH_);
    }
}

void Rasterizer::SetViewport(int x, int y, int width, int height) {
    vpX_ = x;
    vpY_ = y;
    vpW_ = std::max(0, width);
    vpH_ = std::max(0, height);
}

void RasterCleanState::Mark(std::vector<RasterRowSpan>& bands, int x0, int y0, int x1, int y1) {
    if (x0 >= x1 || y0 >= y1) return;
    const size_t b1 = static_cast<size_t>((y1 - 1) / kBandRows);
    if (bands.size() <= b1) bands.resize(b1 + 1);
    for (size_t b = static_cast<size_t>(y0 / kBandRows); b <= b1; ++b) {
        RasterRowSpan& s = bands[b];
        if (s.x0 >= s.x1) {
            s = {x0, x1};
        } else {
            s.x0 = std::min(s.x0, x0);
            s.x1 = std::max(s.x1, x1);
        }
    }
}

namespace {

size_t BandCount(int height) {
    return static_cast<size_t>((height + RasterCleanState::kBandRows - 1) /
                               RasterCleanState::kBandRows);
}

// Fills a buffer's whole clear: only the bands written since the last one when that one left the
// same value, everything otherwise; either way the buffer then holds `value` everywhere.
void WholeClear(PixelWord* buffer, int width, int height, uint32_t value, bool& known,
                uint32_t& knownValue, std::vector<RasterRowSpan>& bands) {
    if (known && knownValue == value) {
        for (size_t b = 0; b < bands.size(); ++b) {
            const RasterRowSpan s = bands[b];
            if (s.x0 >= s.x1) continue;
            const int y0 = static_cast<int>(b) * RasterCleanState::kBandRows;
            const int y1 = std::min(height, y0 + RasterCleanState::kBandRows);
            for (int y = y0; y < y1; ++y)
                Fill4(buffer + static_cast<size_t>(y) * width + s.x0, s.x1 - s.x0, value);
        }
    } else {
        Fill4(buffer, static_cast<int>(static_cast<size_t>(width) * height), value);
    }
    known = true;
    knownValue = value;
    bands.assign(BandCount(height), RasterRowSpan{});
}

}  // namespace

void Rasterizer::Clear(bool color, bool depth, uint32_t rgba, float depthValue) {
    if (reuse_) return Record(nullptr, 0, nullptr, 0, nullptr, color, depth, rgba, depthValue);
    ClearNow(color, depth, rgba, depthValue);
}

void Rasterizer::ClearNow(bool color, bool depth, uint32_t rgba, float depthValue) {
    int x0, y0, x1, y1;
    ClipRect(x0, y0, x1, y1);
    if (x0 >= x1 || y0 >= y1) return;
    color = color && target_.color;
    depth = depth && target_.depth;
    if (!color && !depth) return;
    uint32_t bits;
    std::memcpy(&bits, &depthValue, sizeof bits);
    RasterCleanState* clean = target_.clean;
    const bool whole = x0 == 0 && y0 == 0 && x1 == target_.width && y1 == target_.height;
    if (clean && whole) {
        const int W = target_.width, H = target_.height;
        if (clean->watcher && color) RasterCleanState::Mark(clean->colorTouched, 0, 0, W, H);
        if (clean->watcher && depth) RasterCleanState::Mark(clean->depthTouched, 0, 0, W, H);
        if (!tiling()) {
            if (color)
                WholeClear(target_.color, W, H, rgba, clean->colorKnown, clean->color,
                           clean->colorBands);
            if (depth)
                WholeClear(reinterpret_cast<PixelWord*>(target_.depth), W, H, bits,
                           clean->depthKnown, clean->depthBits, clean->depthBands);
            return;
        }
        // In tiles: a clear per written band when the last whole clear left the same value,
        // one over everything otherwise; the tiles fill them in before what is drawn after.
        const auto queue = [&](bool isColor, bool& known, uint32_t& value,
                               std::vector<RasterRowSpan>& bands, uint32_t v) {
            const auto push = [&](int cx0, int cy0, int cx1, int cy1) {
                tiles_->clears.push_back(
                    Tiles::ClearCmd{cx0, cy0, cx1, cy1, isColor, !isColor, rgba, bits});
                tiles_->Bin(Tiles::kClear, 0, static_cast<uint32_t>(tiles_->clears.size() - 1),
                            cy0, cy1 - 1);
            };
            if (known && value == v) {
                for (size_t b = 0; b < bands.size(); ++b) {
                    const RasterRowSpan sp = bands[b];
                    if (sp.x0 >= sp.x1) continue;
                    const int by = static_cast<int>(b) * RasterCleanState::kBandRows;
                    push(sp.x0, by, sp.x1, std::min(H, by + RasterCleanState::kBandRows));
                }
            } else {
                push(0, 0, W, H);
            }
            known = true;
            value = v;
            bands.assign(BandCount(H), RasterRowSpan{});
        };
        if (color) queue(true, clean->colorKnown, clean->color, clean->colorBands, rgba);
        if (depth) queue(false, clean->depthKnown, clean->depthBits, clean->depthBands, bits);
        return;
    }
    // A partial clear is a write like any other.
    if (clean && color) clean->MarkColor(x0, y0, x1, y1);
    if (clean && depth) clean->MarkDepth(x0, y0, x1, y1);
    if (tiling()) {
        tiles_->clears.push_back(Tiles::ClearCmd{x0, y0, x1, y1, color, depth, rgba, bits});
        tiles_->Bin(Tiles::kClear, 0, static_cast<uint32_t>(tiles_->clears.size() - 1), y0,
                    y1 - 1);
        return;
    }
    for (int y = y0; y < y1; ++y) {
        const size_t row = static_cast<size_t>(y) * target_.width;
        if (color) Fill4(target_.color + row + x0, x1 - x0, rgba);
        if (depth) Fill4(reinterpret_cast<PixelWord*>(target_.depth + row + x0), x1 - x0, bits);
    }
}

void Rasterizer::DrawTriangles(const RasterVertex* vertices, size_t vertexCount,
                               const uint32_t* indices, size_t indexCount,
                               const RasterState& state) {
    if (reuse_)
        return Record(vertices, vertexCount, indices, indexCount, &state, false, false, 0, 0);
    DrawNow(vertices, vertexCount, indices, indexCount, state);
}

void Rasterizer::DrawNow(const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                         size_t indexCount, const RasterState& state) {
    if (!target_.color || !vertices || !indices || vpW_ <= 0 || vpH_ <= 0) return;
    if (state.zTest == CompareFunction::Never) return;
    if (tiling() && SamplesTarget(state)) {
        // Tiles on other threads would read what their neighbours are writing: what is pending
        // is drawn first, then this draw at once, as without tiles.
        RasterizerWorkers* workers = tiles_->workers;
        FinishTiles();
        DrawNow(vertices, vertexCount, indices, indexCount, state);
        BeginTiles(workers);
        return;
    }

    const bool blend = state.blend == RasterBlend::Alpha;
    if (rowLimit_ && !blend) {
        Log::Get("Rasterizer").error("opaque draw refused while a row limit is set");
        return;
    }

    // Every triangle's box is marked as written in the target's clean state.
    markColor_ = target_.clean && target_.clean->marksColor();
    markDepth_ = target_.clean && target_.clean->marksDepth() && target_.depth && state.zWrite;

    SpanCtx ctx;
    ctx.limit = rowLimit_;
    ctx.color = target_.color;
    ctx.depth = target_.depth;
    ctx.width = target_.width;
    ctx.zTest = target_.depth && state.zTest != CompareFunction::Disabled &&
                state.zTest != CompareFunction::Always;
    ctx.zFunc = state.zTest;
    ctx.zWrite = target_.depth && state.zWrite;

    int texMode = 0;
    const RasterTexture* t = state.texture;
    if (t && t->texels && t->width > 0 && t->height > 0) {
        texMode = t->bilinear ? 2 : 1;
        ctx.tex = t->texels;
        ctx.tw = t->width;
        ctx.th = t->height;
        ctx.twf = static_cast<float>(t->width) * 256.0f;
        ctx.thf = static_cast<float>(t->height) * 256.0f;
        ctx.pow2 = (t->width & (t->width - 1)) == 0 && (t->height & (t->height - 1)) == 0;
        ctx.clampU = t->clampU;
        ctx.clampV = t->clampV;
        while ((1 << ctx.twShift) < ctx.tw && ctx.twShift < 30) ++ctx.twShift;
    }

    // One pass over the vertices picks the cheapest pixel loop that is exact for this draw:
    // affine interpolation when w is the same everywhere (orthographic), and no per-pixel colour
    // when every vertex has the same colour.
    bool sameW = true, sameColor = true;
    const RasterVertex& f = vertices[0];
    for (size_t i = 1; i < vertexCount && (sameW || sameColor); ++i) {
        const RasterVertex& v = vertices[i];
        sameW = sameW && v.w == f.w;
        sameColor = sameColor && v.r == f.r && v.g == f.g && v.b == f.b && v.a == f.a;
    }
    int colMode = 2;
    if (sameColor) {
        ctx.factor[0] = ToFactor(f.r);
        ctx.factor[1] = ToFactor(f.g);
        ctx.factor[2] = ToFactor(f.b);
        ctx.factor[3] = ToFactor(f.a);
        const bool white = ctx.factor[0] == 256 && ctx.factor[1] == 256 && ctx.factor[2] == 256 &&
                           ctx.factor[3] == 256;
        colMode = white ? 0 : 1;
        // Blended pixels of alpha 0 are skipped, depth and all: such a draw (a faded-out panel)
        // changes nothing.
        if (blend && ctx.factor[3] == 0) return;
    }

    Setup setup;
    setup.ctx = &ctx;
    setup.persp = !sameW;
    // The four-wide loop handles clamped axes and power-of-two repeats.
    const bool simd = (texMode == 0 || ((ctx.clampU || (ctx.tw & (ctx.tw - 1)) == 0) &&
                                       (ctx.clampV || (ctx.th & (ctx.th - 1)) == 0)));
    const bool fastWrap = texMode == 2 && ctx.pow2 && !ctx.clampU && !ctx.clampV;
    const bool zle = ctx.zTest && ctx.zWrite && ctx.zFunc == CompareFunction::LessEqual;
    setup.rows = setup.persp ? PickTex<true>(texMode, colMode, blend, simd, fastWrap, zle)
                             : PickTex<false>(texMode, colMode, blend, simd, fastWrap, zle);
    // Opaque draws go through the batched path; its 16-bit offset arithmetic needs the target
    // and texture sides below 32768.
    raster::BatchDraw batchDraw;
    if (!blend && target_.width < 32768 && target_.height < 32768 && ctx.tw < 32768 &&
        ctx.th < 32768) {
        setup.batch = raster::PickBatch(Rasterizer::simd(), setup.persp, texMode, fastWrap, colMode == 2 ? 2 : 1);
        if (setup.batch) {
            batchDraw.color = ctx.color;
            batchDraw.depth = ctx.depth;
            batchDraw.width = ctx.width;
            batchDraw.tex = ctx.tex;
            batchDraw.tw = ctx.tw;
            batchDraw.th = ctx.th;
            batchDraw.twf = ctx.twf;
            batchDraw.thf = ctx.thf;
            const auto wrap = [](bool clamp, int n) { return clamp ? 0 : ((n & (n - 1)) == 0 ? 1 : 2); };
            batchDraw.wrapU = wrap(ctx.clampU, ctx.tw);
            batchDraw.wrapV = wrap(ctx.clampV, ctx.th);
            batchDraw.zTest = ctx.zTest;
            batchDraw.zWrite = ctx.zWrite;
            batchDraw.zFunc = ctx.zFunc;
            for (int k = 0; k < 4; ++k) batchDraw.factor[k] = ctx.factor[k];
            batchDraw.wholeGroups = gWholeGroups.load(std::memory_order_relaxed);
            setup.batchDraw = &batchDraw;
        }
    }
    if (tiling()) {
        Tiles::Draw d;
        d.ctx = ctx;
        d.rows = setup.rows;
        if (setup.batch) {
            d.batch = batchDraw;
            d.batchFn = setup.batch;
        }
        setup.tiles = tiles_.get();
        setup.draw = static_cast<uint32_t>(tiles_->draws.size());
        tiles_->draws.push_back(d);
    }
    setup.guardX = std::max(1.0f, kGuardPixels / static_cast<float>(vpW_));
    setup.guardY = std::max(1.0f, kGuardPixels / static_cast<float>(vpH_));

    // Vertices are classified and projected once per draw; only triangles that cross a clip
    // plane are cut and projected again piece by piece.
    projected_.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        Projected& p = projected_[i];
        p.outcode = setup.Outcode(vertices[i]);
        if (p.outcode & kClipPlanes) p.ok = false;
        else Project(vertices[i], setup, p);
    }
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const uint32_t i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
        ++stats.trianglesIn;
        const Projected* tri[3] = {&projected_[i0], &projected_[i1], &projected_[i2]};
        const unsigned c0 = tri[0]->outcode, c1 = tri[1]->outcode, c2 = tri[2]->outcode;
        if (c0 & c1 & c2) continue;  // wholly outside one plane
        if ((c0 | c1 | c2) & kClipPlanes) {
            DrawClipped(&vertices[i0], &vertices[i1], &vertices[i2], state, setup);
        } else if (tri[0]->ok && tri[1]->ok && tri[2]->ok) {
            DrawScreenTriangle(tri, state, setup);
        }
    }
    stats.pixelsWritten += ctx.written + batchDraw.written;
}

void Rasterizer::DrawClipped(const RasterVertex* v0, const RasterVertex* v1,
                             const RasterVertex* v2, const RasterState& state,
                             const Setup& setup) {
    const unsigned c0 = setup.Outcode(*v0), c1 = setup.Outcode(*v1), c2 = setup.Outcode(*v2);
    const unsigned cut = (c0 | c1 | c2) & kClipPlanes;
    // Sutherland-Hodgman against the planes actually crossed; at most 3 + 6 vertices.
    RasterVertex bufA[12], bufB[12];
    RasterVertex* in = bufA;
    RasterVertex* out = bufB;
    int n = 3;
    in[0] = *v0;
    in[1] = *v1;
    in[2] = *v2;
    for (unsigned bit = 1; bit <= kGuardT && n >= 3; bit <<= 1) {
        if (!(cut & bit)) continue;
        int m = 0;
        for (int k = 0; k < n; ++k) {
            const RasterVertex& a = in[k];
            const RasterVertex& b = in[(k + 1) % n];
            const float da = setup.PlaneDist(bit, a), db = setup.PlaneDist(bit, b);
            if (da >= 0) out[m++] = a;
            if ((da >= 0) != (db >= 0)) out[m++] = LerpVertex(a, b, da / (da - db));
        }
        std::swap(in, out);
        n = m;
    }
    if (n < 3) return;
    Projected p[12];
    for (int k = 0; k < n; ++k)
        if (!Project(in[k], setup, p[k])) return;
    for (int k = 1; k + 1 < n; ++k) {
        const Projected* tri[3] = {&p[0], &p[k], &p[k + 1]};
        DrawScreenTriangle(tri, state, setup);
    }
}

void Rasterizer::DrawScreenTriangle(const Projected* tri[3], const RasterState& state,
                                    const Setup& setup) {
    const int64_t X[3] = {tri[0]->X, tri[1]->X, tri[2]->X};
    const int64_t Y[3] = {tri[0]->Y, tri[1]->Y, tri[2]->Y};
    const float sx[3] = {tri[0]->sx, tri[1]->sx, tri[2]->sx};
    const float sy[3] = {tri[0]->sy, tri[1]->sy, tri[2]->sy};
    const float* attr[3] = {tri[0]->attr, tri[1]->attr, tri[2]->attr};
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (area == 0) return;
    // Clockwise on screen (y up) faces the camera.
    const bool front = area < 0;
    if (state.cull == CullMode::Back && !front) return;
    if (state.cull == CullMode::Front && front) return;
    int o[3] = {0, 1, 2};
    if (area < 0) {
        std::swap(o[1], o[2]);
        area = -area;
    }

    // Bounding box of pixel centres, clipped to viewport and target.
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    int clipX0, clipY0, clipX1, clipY1;
    ClipRect(clipX0, clipY0, clipX1, clipY1);
    --clipX1;
    --clipY1;
    const int bx0 = static_cast<int>(std::max<int64_t>(clipX0, -((kHalf - minX) >> kSubBits)));
    const int bx1 = static_cast<int>(std::min<int64_t>(clipX1, (maxX - kHalf) >> kSubBits));
    const int by0 = static_cast<int>(std::max<int64_t>(clipY0, -((kHalf - minY) >> kSubBits)));
    const int by1 = static_cast<int>(std::min<int64_t>(clipY1, (maxY - kHalf) >> kSubBits));
    if (bx0 > bx1 || by0 > by1) return;
    ++stats.trianglesDrawn;
    if (markColor_) target_.clean->MarkColor(bx0, by0, bx1 + 1, by1 + 1);
    if (markDepth_) target_.clean->MarkDepth(bx0, by0, bx1 + 1, by1 + 1);

    if (setup.batch) {
        DrawBatched(X, Y, sx, sy, attr, o, area, bx0, by0, bx1, by1, setup);
        return;
    }

    // Edge functions, counter-clockwise, in 1/256-pixel units at pixel centres. Edges that are
    // neither top nor left lose one unit, so a pixel centre exactly on them is left to the
    // neighbouring triangle.
    TriRows t;
    t.bx0 = bx0;
    t.by0 = by0;
    t.by1 = by1;
    t.bw = bx1 - bx0;
    const int64_t px0 = static_cast<int64_t>(bx0) * kSub + kHalf;
    const int64_t py0 = static_cast<int64_t>(by0) * kSub + kHalf;
    for (int e = 0; e < 3; ++e) {
        const int i = o[e], j = o[(e + 1) % 3];
        const int64_t dx = X[j] - X[i], dy = Y[j] - Y[i];
        const bool topLeft = dy < 0 || (dy == 0 && dx < 0);
        // Inside where E + A k >= 0 at pixel k of the row; E grows by B per row.
        const int64_t E = dx * (py0 - Y[i]) - dy * (px0 - X[i]) - (topLeft ? 0 : 1);
        const int64_t A = -dy * kSub, B = dx * kSub;
        if (A > 0) {  // first inside pixel: ceil(-E / A)
            t.kind[e] = 1;
            t.D[e] = A;
            FloorDiv(-E, A, t.Q[e], t.R[e]);
            FloorDiv(B, A, t.Bq[e], t.Br[e]);
        } else if (A < 0) {  // last inside pixel: floor(E / -A)
            t.kind[e] = 2;
            t.D[e] = -A;
            FloorDiv(E, -A, t.Q[e], t.R[e]);
            FloorDiv(B, -A, t.Bq[e], t.Br[e]);
        } else {
            t.kind[e] = 0;
            t.E[e] = E;
            t.B[e] = B;
        }
    }

    // Attribute planes over screen space, from vertex 0.
    const double fa = static_cast<double>(area) / (kSub * kSub) * (o[1] == 1 ? 1 : -1);
    const float ex1 = sx[1] - sx[0], ey1 = sy[1] - sy[0];
    const float ex2 = sx[2] - sx[0], ey2 = sy[2] - sy[0];
    const float invArea = static_cast<float>(1.0 / fa);
    float base[kSlots], ddx[kSlots], ddy[kSlots];
    for (int s = 0; s < kSlots; ++s) {
        const float a1 = attr[1][s] - attr[0][s], a2 = attr[2][s] - attr[0][s];
        ddx[s] = (a1 * ey2 - a2 * ey1) * invArea;
        ddy[s] = (a2 * ex1 - a1 * ex2) * invArea;
        base[s] = attr[0][s];
    }

    // Row y, pixel x: base + ddx (x + 0.5 - sx0) + ddy (y + 0.5 - sy0).
    for (int s = 0; s < kSlots; ++s) {
        t.ddx[s] = ddx[s];
        t.ddy[s] = ddy[s];
        t.rowBase[s] = base[s] + ddx[s] * (0.5f - sx[0]) +
                       ddy[s] * (static_cast<float>(by0) + 0.5f - sy[0]);
    }
    if (setup.tiles) {
        setup.tiles->rows.push_back(t);
        setup.tiles->Bin(Tiles::kRows, setup.draw,
                         static_cast<uint32_t>(setup.tiles->rows.size() - 1), by0, by1);
        return;
    }
    setup.rows(*setup.ctx, t);
}

}  // namespace engine

namespace engine {

void Rasterizer::DrawBatched(const int64_t* X, const int64_t* Y, const float* sx, const float* sy,
                             const float* const* attr, const int* o, int64_t area, int bx0,
                             int by0, int bx1, int by1, const Setup& setup) {
    raster::BatchTri t;
    t.bx0 = bx0;
    t.by0 = by0;
    t.bx1 = bx1;
    t.by1 = by1;
    // Edge values at the pixel centres the lanes visit (the box, widened by up to seven
    // columns) stay below |dx| |y - Yi| + |dy| |x - Xi| <= 2 w h + 8 h in 1/256 units.
    const int64_t w = std::max({X[0], X[1], X[2]}) - std::min({X[0], X[1], X[2]});
    const int64_t h = std::max({Y[0], Y[1], Y[2]}) - std::min({Y[0], Y[1], Y[2]});
    // Wide boxes go row span by row span instead, so their whole groups are shaded as they are
    // found; narrow ones test the edges lanes at a time.
    t.small = w < (int64_t{1} << 20) && h < (int64_t{1} << 20) &&
              2 * w * h + 8 * kSub * h < kSmallEdgeLimit && bx1 - bx0 < kSmallBoxWidth;
    const int64_t px0 = static_cast<int64_t>(bx0) * kSub + kHalf;
    const int64_t py0 = static_cast<int64_t>(by0) * kSub + kHalf;
    for (int e = 0; e < 3; ++e) {
        const int i = o[e], j = o[(e + 1) % 3];
        const int64_t dx = X[j] - X[i], dy = Y[j] - Y[i];
        const bool topLeft = dy < 0 || (dy == 0 && dx < 0);
        const int64_t E = dx * (py0 - Y[i]) - dy * (px0 - X[i]) - (topLeft ? 0 : 1);
        const int64_t A = -dy * kSub, B = dx * kSub;
        t.E[e] = E;
        t.A[e] = A;
        t.B[e] = B;
        if (t.small) continue;
        if (A > 0) {
            t.kind[e] = 1;
            t.D[e] = A;
            FloorDiv(-E, A, t.Q[e], t.R[e]);
            FloorDiv(B, A, t.Bq[e], t.Br[e]);
        } else if (A < 0) {
            t.kind[e] = 2;
            t.D[e] = -A;
            FloorDiv(E, -A, t.Q[e], t.R[e]);
            FloorDiv(B, -A, t.Bq[e], t.Br[e]);
        } else {
            t.kind[e] = 0;
        }
    }
    // Planes over screen space from vertex 0, read at the centre of the box's first pixel.
    const double fa = static_cast<double>(area) / (kSub * kSub) * (o[1] == 1 ? 1 : -1);
    const float ex1 = sx[1] - sx[0], ey1 = sy[1] - sy[0];
    const float ex2 = sx[2] - sx[0], ey2 = sy[2] - sy[0];
    const float invArea = static_cast<float>(1.0 / fa);
    const float ox = static_cast<float>(bx0) + 0.5f - sx[0];
    const float oy = static_cast<float>(by0) + 0.5f - sy[0];
#if defined(__SSE2__)
    // Four slots at a time, the same operations as one by one.
    for (int s = 0; s < kSlots; s += 4) {
        const __m128 a0 = _mm_loadu_ps(attr[0] + s);
        const __m128 a1 = _mm_sub_ps(_mm_loadu_ps(attr[1] + s), a0);
        const __m128 a2 = _mm_sub_ps(_mm_loadu_ps(attr[2] + s), a0);
        const __m128 inv = _mm_set1_ps(invArea);
        const __m128 ddx = _mm_mul_ps(
            _mm_sub_ps(_mm_mul_ps(a1, _mm_set1_ps(ey2)), _mm_mul_ps(a2, _mm_set1_ps(ey1))), inv);
        const __m128 ddy = _mm_mul_ps(
            _mm_sub_ps(_mm_mul_ps(a2, _mm_set1_ps(ex1)), _mm_mul_ps(a1, _mm_set1_ps(ex2))), inv);
        _mm_storeu_ps(t.ddx + s, ddx);
        _mm_storeu_ps(t.ddy + s, ddy);
        _mm_storeu_ps(t.c + s, _mm_add_ps(_mm_add_ps(a0, _mm_mul_ps(ddx, _mm_set1_ps(ox))),
                                          _mm_mul_ps(ddy, _mm_set1_ps(oy))));
    }
#else
    for (int s = 0; s < kSlots; ++s) {
        const float a1 = attr[1][s] - attr[0][s], a2 = attr[2][s] - attr[0][s];
        const float ddx = (a1 * ey2 - a2 * ey1) * invArea;
        const float ddy = (a2 * ex1 - a1 * ex2) * invArea;
        t.ddx[s] = ddx;
        t.ddy[s] = ddy;
        t.c[s] = attr[0][s] + ddx * ox + ddy * oy;
    }
#endif
    if (setup.tiles) {
        const size_t at = setup.tiles->triBytes.size;
        if (t.small) {
            std::memcpy(setup.tiles->triBytes.Grow(raster::kSmallTriBytes), &t, raster::kSmallTriBytes);
        } else {
            std::memcpy(setup.tiles->triBytes.Grow(sizeof t), &t, sizeof t);
        }
        setup.tiles->Bin(Tiles::kBatch, setup.draw, static_cast<uint32_t>(at), by0, by1);
        return;
    }
    setup.batch(*setup.batchDraw, t);
}

}  // namespace engine
