#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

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
    float twf = 0, thf = 0;
    bool pow2 = false;
    bool clampU = false, clampV = false;
    bool zTest = false, zWrite = false;
    CompareFunction zFunc = CompareFunction::LessEqual;
    uint32_t factor[4] = {256, 256, 256, 256};  // constant colour, 0..256 per channel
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

inline uint32_t SamplePoint(const SpanCtx& c, float u, float v) {
    int x = WrapIndex(FixedFloor(u * c.twf) >> 8, c.tw, c.clampU, c.pow2);
    int y = WrapIndex(FixedFloor(v * c.thf) >> 8, c.th, c.clampV, c.pow2);
    return c.tex[static_cast<size_t>(y) * c.tw + x];
}

__attribute__((always_inline)) inline uint32_t SampleBilinear(const SpanCtx& c, float u, float v) {
    // twf/thf hold the size times 256, so one conversion gives texel and weight.
    const int fu = FixedFloor(u * c.twf) - 128;
    const int fv = FixedFloor(v * c.thf) - 128;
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
// partly covered pixels keep their true colour.
inline uint32_t BlendOver(uint32_t src, uint32_t dst) {
    const uint32_t sa = src >> 24;
    const uint32_t da = dst >> 24;
    if (da == 255) return LerpPacked(dst, src, sa + (sa >> 7)) | 0xFF000000u;
    if (sa == 255 || da == 0) return src;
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
void Span(SpanCtx& out, int y, int x0, int x1, const float* a, const float* dx) {
    const SpanCtx c = out;  // a local copy, so stores to the target cannot alias the settings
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
    out.written += written;
}

using SpanFn = void (*)(SpanCtx&, int, int, int, const float*, const float*);

template <bool Persp, int Tex, int Col>
SpanFn PickBlend(bool blend) {
    return blend ? &Span<Persp, Tex, Col, true> : &Span<Persp, Tex, Col, false>;
}
template <bool Persp, int Tex>
SpanFn PickCol(int col, bool blend) {
    switch (col) {
        case 0: return PickBlend<Persp, Tex, 0>(blend);
        case 1: return PickBlend<Persp, Tex, 1>(blend);
        default: return PickBlend<Persp, Tex, 2>(blend);
    }
}
template <bool Persp>
SpanFn PickTex(int tex, int col, bool blend) {
    switch (tex) {
        case 0: return PickCol<Persp, 0>(col, blend);
        case 1: return PickCol<Persp, 1>(col, blend);
        default: return PickCol<Persp, 2>(col, blend);
    }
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

}  // namespace

struct Rasterizer::Setup {
    SpanCtx* ctx = nullptr;
    SpanFn span = nullptr;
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

void Rasterizer::SetTarget(const RasterTarget& target) {
    target_ = target;
    SetViewport(0, 0, target.width, target.height);
}

void Rasterizer::SetViewport(int x, int y, int width, int height) {
    vpX_ = x;
    vpY_ = y;
    vpW_ = std::max(0, width);
    vpH_ = std::max(0, height);
}

void Rasterizer::Clear(bool color, bool depth, uint32_t rgba, float depthValue) {
    const int x0 = std::max(0, vpX_), y0 = std::max(0, vpY_);
    const int x1 = std::min(target_.width, vpX_ + vpW_), y1 = std::min(target_.height, vpY_ + vpH_);
    if (x0 >= x1 || y0 >= y1) return;
    for (int y = y0; y < y1; ++y) {
        const size_t row = static_cast<size_t>(y) * target_.width;
        if (color && target_.color) std::fill(target_.color + row + x0, target_.color + row + x1, rgba);
        if (depth && target_.depth)
            std::fill(target_.depth + row + x0, target_.depth + row + x1, depthValue);
    }
}

void Rasterizer::DrawTriangles(const RasterVertex* vertices, size_t vertexCount,
                               const uint32_t* indices, size_t indexCount,
                               const RasterState& state) {
    if (!target_.color || !vertices || !indices || vpW_ <= 0 || vpH_ <= 0) return;
    if (state.zTest == CompareFunction::Never) return;

    SpanCtx ctx;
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
    }

    Setup setup;
    setup.ctx = &ctx;
    setup.persp = !sameW;
    const bool blend = state.blend == RasterBlend::Alpha;
    setup.span = setup.persp ? PickTex<true>(texMode, colMode, blend)
                             : PickTex<false>(texMode, colMode, blend);
    setup.guardX = std::max(1.0f, kGuardPixels / static_cast<float>(vpW_));
    setup.guardY = std::max(1.0f, kGuardPixels / static_cast<float>(vpH_));

    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const uint32_t i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
        ++stats.trianglesIn;
        DrawClipped(&vertices[i0], &vertices[i1], &vertices[i2], state, setup);
    }
    stats.pixelsWritten += ctx.written;
}

void Rasterizer::DrawClipped(const RasterVertex* v0, const RasterVertex* v1,
                             const RasterVertex* v2, const RasterState& state,
                             const Setup& setup) {
    const unsigned c0 = setup.Outcode(*v0), c1 = setup.Outcode(*v1), c2 = setup.Outcode(*v2);
    if (c0 & c1 & c2) return;  // wholly outside one plane
    const unsigned cut = (c0 | c1 | c2) & kClipPlanes;
    if (!cut) {
        const RasterVertex* tri[3] = {v0, v1, v2};
        DrawScreenTriangle(tri, state, setup);
        return;
    }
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
    for (int k = 1; k + 1 < n; ++k) {
        const RasterVertex* tri[3] = {&in[0], &in[k], &in[k + 1]};
        DrawScreenTriangle(tri, state, setup);
    }
}

void Rasterizer::DrawScreenTriangle(const RasterVertex* tri[3], const RasterState& state,
                                    const Setup& setup) {
    // Project to pixels and snap.
    float sx[3], sy[3], attr[3][kSlots];
    int64_t X[3], Y[3];
    for (int k = 0; k < 3; ++k) {
        const RasterVertex& v = *tri[k];
        if (!(v.w > 0.0f)) return;
        const float iw = 1.0f / v.w;
        const float px = vpX_ + (v.x * iw * 0.5f + 0.5f) * vpW_;
        const float py = vpY_ + (v.y * iw * 0.5f + 0.5f) * vpH_;
        if (!std::isfinite(px) || !std::isfinite(py)) return;
        X[k] = RoundToFixed(px);
        Y[k] = RoundToFixed(py);
        sx[k] = static_cast<float>(X[k]) / kSub;
        sy[k] = static_cast<float>(Y[k]) / kSub;
        const float q = setup.persp ? iw : 1.0f;
        attr[k][kDepth] = v.z * iw * 0.5f + 0.5f;
        attr[k][kInvW] = q;
        attr[k][kU] = v.u * q;
        attr[k][kV] = v.v * q;
        attr[k][kR] = v.r * q;
        attr[k][kG] = v.g * q;
        attr[k][kB] = v.b * q;
        attr[k][kA] = v.a * q;
    }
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
    const int clipX0 = std::max(0, vpX_), clipY0 = std::max(0, vpY_);
    const int clipX1 = std::min(target_.width, vpX_ + vpW_) - 1;
    const int clipY1 = std::min(target_.height, vpY_ + vpH_) - 1;
    const int bx0 = static_cast<int>(std::max<int64_t>(clipX0, -((kHalf - minX) >> kSubBits)));
    const int bx1 = static_cast<int>(std::min<int64_t>(clipX1, (maxX - kHalf) >> kSubBits));
    const int by0 = static_cast<int>(std::max<int64_t>(clipY0, -((kHalf - minY) >> kSubBits)));
    const int by1 = static_cast<int>(std::min<int64_t>(clipY1, (maxY - kHalf) >> kSubBits));
    if (bx0 > bx1 || by0 > by1) return;
    ++stats.trianglesDrawn;

    // Edge functions, counter-clockwise, in 1/256-pixel units at pixel centres. Edges that are
    // neither top nor left lose one unit, so a pixel centre exactly on them is left to the
    // neighbouring triangle.
    int64_t E[3], A[3], B[3];
    double invA[3];
    const int64_t px0 = static_cast<int64_t>(bx0) * kSub + kHalf;
    const int64_t py0 = static_cast<int64_t>(by0) * kSub + kHalf;
    for (int e = 0; e < 3; ++e) {
        const int i = o[e], j = o[(e + 1) % 3];
        const int64_t dx = X[j] - X[i], dy = Y[j] - Y[i];
        const bool topLeft = dy < 0 || (dy == 0 && dx < 0);
        E[e] = dx * (py0 - Y[i]) - dy * (px0 - X[i]) - (topLeft ? 0 : 1);
        A[e] = -dy * kSub;
        B[e] = dx * kSub;
        invA[e] = A[e] != 0 ? 1.0 / static_cast<double>(A[e]) : 0.0;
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

    SpanCtx& ctx = *setup.ctx;
    const int bw = bx1 - bx0;
    // Per edge, the first (rising edges) or last (falling edges) inside pixel of a row moves by a
    // constant step per row; track it in double and settle it exactly with the integer edge value.
    double kf[3], kstep[3];
    for (int e = 0; e < 3; ++e) {
        kf[e] = A[e] != 0 ? -static_cast<double>(E[e]) * invA[e] : 0.0;
        kstep[e] = A[e] != 0 ? -static_cast<double>(B[e]) * invA[e] : 0.0;
    }
    float start[kSlots];
    for (int y = by0; y <= by1; ++y) {
        int64_t k0 = 0, k1 = bw;
        for (int e = 0; e < 3; ++e) {
            const int64_t w = E[e], a = A[e];
            if (a > 0) {
                if (w < 0) {
                    // Smallest k with w + a k >= 0.
                    const double f = std::min(kf[e], static_cast<double>(bw) + 1.0);
                    int64_t k = static_cast<int64_t>(f);
                    k += f > static_cast<double>(k);
                    while (w + a * k < 0) ++k;
                    while (k > 0 && w + a * (k - 1) >= 0) --k;
                    k0 = std::max(k0, k);
                }
            } else if (a < 0) {
                if (w < 0) {
                    k1 = -1;
                } else {
                    // Largest k with w + a k >= 0.
                    const double f = std::min(kf[e], static_cast<double>(bw) + 1.0);
                    int64_t k = static_cast<int64_t>(f);
                    while (w + a * k < 0) --k;
                    while (w + a * (k + 1) >= 0 && k <= bw) ++k;
                    k1 = std::min(k1, k);
                }
            } else if (w < 0) {
                k1 = -1;
            }
            E[e] += B[e];
            kf[e] += kstep[e];
        }
        if (k0 <= k1) {
            const int xs = bx0 + static_cast<int>(k0), xe = bx0 + static_cast<int>(k1);
            const float ox = static_cast<float>(xs) + 0.5f - sx[0];
            const float oy = static_cast<float>(y) + 0.5f - sy[0];
            for (int s = 0; s < kSlots; ++s) start[s] = base[s] + ddx[s] * ox + ddy[s] * oy;
            setup.span(ctx, y, xs, xe, start, ddx);
        }
    }
}

}  // namespace engine
