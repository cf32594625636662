/*
 * Applies one sphere or decal stamp to the RGBA bytes of a layer. Both paths take the surface map,
 * pixel pointer, matrix and mask from Prepare, use a mesh-space bound to pass over distant parts
 * of the map, and end by notifying the layer. A sphere is worked row by row through a kernel built
 * from one shared .inl for each lane type and picked at run time. A decal is worked texel by texel
 * through Blend. The lane types have to round and saturate alike, because the kernel width must
 * not show in the stored bytes.
 */
#include "engine/paint/PaintStamp.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

inline uint8_t ToByte(float v) {
    return uint8_t(v <= 0 ? 0 : (v >= 255 ? 255 : int(v + 0.5f)));
}

// memcpy reads the four bytes without the alignment and aliasing conditions a pointer cast would
// bring.
inline uint32_t Load(const uint8_t* d) {
    uint32_t v;
    std::memcpy(&v, d, 4);
    return v;
}

// Each argument must already be in 0..255: a larger one would spill into the next channel's bits.
inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

// `c` is the paint in 0..255 per channel; `k` the strength in 0..1; `w` the texel as stored (r in
// the lowest byte). Worked on a word and stored once: byte stores read back as a word stall.
inline uint32_t Blend(uint32_t w, const float c[4], float k, PaintBlendMode mode) {
    // Split the word into channels: d0 to d2 are the colour, d3 the alpha.
    const float d0 = float(w & 0xFF), d1 = float((w >> 8) & 0xFF), d2 = float((w >> 16) & 0xFF),
                d3 = float(w >> 24);
    // Replace moves all four channels, alpha included, towards the paint by k. A texel of 100 with
    // paint 200 and k 0.25 becomes 125. The paint's alpha is a target here and does not weaken k.
    if (mode == PaintBlendMode::Replace)
        return Pack(ToByte(d0 + (c[0] - d0) * k), ToByte(d1 + (c[1] - d1) * k),
                    ToByte(d2 + (c[2] - d2) * k), ToByte(d3 + (c[3] - d3) * k));
    // Source-over on colours that are not premultiplied. With opaque paint, k 0.5 and an opaque
    // texel, a and keep are both 0.5 and outA is 1, so red 200 over red 100 gives 150.
    const float a = k * (c[3] * (1.0f / 255.0f));
    // Returning the word itself lets a caller that compares before and after see no change.
    if (a <= 0) return w;
    const float da = d3 * (1.0f / 255.0f);
    const float keep = da * (1.0f - a);
    const float outA = a + keep;
    if (outA <= 0) return w;
    // Dividing by outA takes the weights out of the stored colour again. Over a fully transparent
    // texel keep is 0, so the paint's colour arrives unmixed however small a is.
    const float inv = 1.0f / outA;
    return Pack(ToByte((c[0] * a + d0 * keep) * inv), ToByte((c[1] * a + d1 * keep) * inv),
                ToByte((c[2] * a + d2 * keep) * inv), ToByte(outA * 255.0f));
}

inline void Store(uint8_t* d, uint32_t v) {
    std::memcpy(d, &v, 4);
}

// Bin i covers squared distances from i/1024 to (i+1)/1024 of the squared radius, so bin 256
// starts at half the radius.
constexpr int kBins = 1024;  // fall-off bins over the squared distance

// One sphere stamp's settings, read by its row kernel.
struct SphereRun {
    // First byte of the layer's pixels, four bytes a texel. Borrowed: the layer's texture must
    // stay in place while the run is used.
    uint8_t* px = nullptr;
    int width = 0;
    // Borrowed from the thread-local table in Apply, kBins entries long.
    const float* falloff = nullptr;
    float opacity = 1;
    float c[4] = {};  // paint, 0..255
    // In mesh space when the ball stays a ball there, otherwise in world space. r2 and invR2 are
    // always in the same space as the centre.
    Vector3 centre;
    float r2 = 0, invR2 = 0;
    const Matrix4x4* m = nullptr;  // texel to ball space when the ball is in world space
    const MaskSampler* mask = nullptr;
    // Starts empty. Apply hands it to the layer after the last row, and its emptiness decides
    // Apply's result.
    PaintRect changed;
};

using RowFn = void (*)(SphereRun&, const SurfaceMap::Row&);

// Lane operations of the row kernel. Comparisons answer NaN as SSE's do, min(a, b) is
// a < b ? a : b, and toByte + pack is ToByte: below 0.5 truncates to at most 0 and from 255 up
// to at least 255, which the pack saturates.
struct ScalarOps {
    using F = float;
    using I = int32_t;
    using M = bool;
    // Texels handled in one step.
    static constexpr int N = 1;
    static F fset(float a) { return a; }
    static F loadf(const float* p) { return *p; }
    static I load(const void* p) {
        I v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static void store(void* p, I v) { std::memcpy(p, &v, sizeof v); }
    static F add(F a, F b) { return a + b; }
    static F sub(F a, F b) { return a - b; }
    static F mul(F a, F b) { return a * b; }
    static F div(F a, F b) { return a / b; }
    // The operand order matters: a comparison with NaN is false, so b comes back, as with
    // _mm_min_ps. Swapping the arguments would change that.
    static F min(F a, F b) { return a < b ? a : b; }
    static M lt(F a, F b) { return a < b; }
    static M gt(F a, F b) { return a > b; }
    static M band(M a, M b) { return a && b; }
    // Lane i is on when bit i is set; with one lane only bit 0 counts.
    static M lanes(int bits) { return bits & 1; }
    static M nonzero(I a) { return a != 0; }
    static int bits(M m) { return m ? 1 : 0; }
    static F sel(M m, F a, F b) { return m ? a : b; }
    static I seli(M m, I a, I b) { return m ? a : b; }
    // Truncates towards zero like the vector conversions. The value must fit in an int.
    static I trunc(F a) { return I(a); }
    static F i2f(I a) { return F(a); }
    // No bounds check: the index must already lie inside the table.
    static F gather(const float* t, I i) { return t[i]; }
    static void unpack(I w, F& d0, F& d1, F& d2, F& d3) {
        // Shifted as unsigned, or a texel with alpha 128 and up would be a negative int and its
        // alpha would come out negative, -1 instead of 255.
        const uint32_t u = uint32_t(w);
        d0 = F(u & 0xFF), d1 = F((u >> 8) & 0xFF), d2 = F((u >> 16) & 0xFF), d3 = F(u >> 24);
    }
    // Out of int's range the conversion has no answer: clamped first.
    static I toByte(F v) { return v > 0 ? I(min(v, 255.0f) + 0.5f) : 0; }
    // Negative channels become 0, as the saturating vector packs make them. The upper end needs no
    // clamp because toByte stops at 255.
    static I pack(I r, I g, I b, I a) {
        auto c = [](I v) { return uint32_t(v < 0 ? 0 : v); };
        return I(c(r) | c(g) << 8 | c(b) << 16 | c(a) << 24);
    }
    // Nonzero when the texel changed. The vector versions return one bit a lane, with lane 0 in
    // bit 0.
    static int differ(I a, I b) { return a != b; }
};

namespace scalar {
using V = ScalarOps;
#include "engine/paint/PaintStampKernel.inl"
}  // namespace scalar

#ifdef __SSE2__
// Four texels a step, each operation matching its ScalarOps namesake. A mask is a float vector
// whose lanes are all ones or all zeros, and sel, seli and bits depend on that.
struct Sse2Ops {
    using F = __m128;
    using I = __m128i;
    using M = __m128;
    static constexpr int N = 4;
    static F fset(float a) { return _mm_set1_ps(a); }
    static F loadf(const float* p) { return _mm_loadu_ps(p); }
    // The unaligned load and store let a step begin at any texel; the aligned forms would fault on
    // an address that is not a multiple of 16.
    static I load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    static void store(void* p, I v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
    static F add(F a, F b) { return _mm_add_ps(a, b); }
    static F sub(F a, F b) { return _mm_sub_ps(a, b); }
    static F mul(F a, F b) { return _mm_mul_ps(a, b); }
    static F div(F a, F b) { return _mm_div_ps(a, b); }
    static F min(F a, F b) { return _mm_min_ps(a, b); }
    static M lt(F a, F b) { return _mm_cmplt_ps(a, b); }
    static M gt(F a, F b) { return _mm_cmpgt_ps(a, b); }
    static M band(M a, M b) { return _mm_and_ps(a, b); }
    // Each lane keeps its own bit and compares it with itself. bits = 5 turns lanes 0 and 2 on,
    // and bits above the fourth are ignored.
    static M lanes(int bits) {
        const __m128i bit = _mm_setr_epi32(1, 2, 4, 8);
        return _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(bits), bit), bit));
    }
    // SSE2 has no integer not-equal, so the equality mask is inverted by an xor with all ones.
    static M nonzero(I a) {
        return _mm_castsi128_ps(
            _mm_xor_si128(_mm_cmpeq_epi32(a, _mm_setzero_si128()), _mm_set1_epi32(-1)));
    }
    // Collects the sign bit of each lane, which is enough because a mask lane is uniform.
    static int bits(M m) { return _mm_movemask_ps(m); }
    // SSE2 has no blend instruction: a is kept where the mask is ones, b where it is zeros, and
    // the two are joined.
    static F sel(M m, F a, F b) { return _mm_or_ps(_mm_and_ps(m, a), _mm_andnot_ps(m, b)); }
    static I seli(M m, I a, I b) {
        const __m128i mi = _mm_castps_si128(m);
        return _mm_or_si128(_mm_and_si128(mi, a), _mm_andnot_si128(mi, b));
    }
    static I trunc(F a) { return _mm_cvttps_epi32(a); }
    static F i2f(I a) { return _mm_cvtepi32_ps(a); }
    // SSE2 has no gather either, so the indices go through memory. The array is aligned to 16
    // because _mm_store_si128 requires it.
    static F gather(const float* t, I i) {
        alignas(16) int32_t at[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(at), i);
        return _mm_setr_ps(t[at[0]], t[at[1]], t[at[2]], t[at[3]]);
    }
    // The shift is logical and fills with zeros, so the alpha in the top byte needs no mask after
    // it.
    static void unpack(I w, F& d0, F& d1, F& d2, F& d3) {
        const __m128i byte = _mm_set1_epi32(0xFF);
        d0 = _mm_cvtepi32_ps(_mm_and_si128(w, byte));
        d1 = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(w, 8), byte));
        d2 = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(w, 16), byte));
        d3 = _mm_cvtepi32_ps(_mm_srli_epi32(w, 24));
    }
    // The upper clamp must come before the conversion: a float too large for int converts to the
    // most negative int, which pack would turn into 0 instead of 255. Negative values are left to
    // the saturation in pack.
    static I toByte(F v) { return _mm_cvttps_epi32(_mm_add_ps(min(v, fset(255.0f)), fset(0.5f))); }
    // r0..r3 g0..g3 b0..b3 a0..a3 as bytes, then interleaved twice into r0 g0 b0 a0 r1 ...
    static I pack(I r, I g, I b, I a) {
        // 32-bit lanes narrow to signed 16 bits and then to unsigned 8 bits; the second step turns
        // negatives into 0.
        const __m128i v = _mm_packus_epi16(_mm_packs_epi32(r, g), _mm_packs_epi32(b, a));
        const __m128i t = _mm_unpacklo_epi8(v, _mm_srli_si128(v, 8));
        return _mm_unpacklo_epi8(t, _mm_srli_si128(t, 8));
    }
    // The compare marks equal lanes and the xor flips them. If only lane 1 changed, 13 ^ 15 gives
    // 2.
    static int differ(I a, I b) {
        return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, b))) ^ 15;
    }
};

namespace sse2 {
using V = Sse2Ops;
#include "engine/paint/PaintStampKernel.inl"
}  // namespace sse2

// clang takes no GCC target pragma: it marks each function of the block instead. AVX2 alone:
// with FMA the compiler could fuse a multiply and an add, and the bytes would differ.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

// 256-bit packs and unpacks work within each 128-bit half, so pack keeps four texels a half.
struct Avx2Ops {
    using F = __m256;
    using I = __m256i;
    using M = __m256;
    // Eight texels a step. The masks have the same all-ones or all-zeros lanes as the four-lane
    // ones.
    static constexpr int N = 8;
    static F fset(float a) { return _mm256_set1_ps(a); }
    static F loadf(const float* p) { return _mm256_loadu_ps(p); }
    static I load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
    static void store(void* p, I v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
    static F add(F a, F b) { return _mm256_add_ps(a, b); }
    static F sub(F a, F b) { return _mm256_sub_ps(a, b); }
    static F mul(F a, F b) { return _mm256_mul_ps(a, b); }
    static F div(F a, F b) { return _mm256_div_ps(a, b); }
    static F min(F a, F b) { return _mm256_min_ps(a, b); }
    // An ordered compare, false when either side is NaN, like the scalar < and _mm_cmplt_ps.
    static M lt(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_LT_OS); }
    static M gt(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_GT_OS); }
    static M band(M a, M b) { return _mm256_and_ps(a, b); }
    static M lanes(int bits) {
        const __m256i bit = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
        return _mm256_castsi256_ps(
            _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), bit), bit));
    }
    static M nonzero(I a) {
        return _mm256_castsi256_ps(
            _mm256_xor_si256(_mm256_cmpeq_epi32(a, _mm256_setzero_si256()), _mm256_set1_epi32(-1)));
    }
    static int bits(M m) { return _mm256_movemask_ps(m); }
    // blendv takes its second operand where the mask's sign bit is set, so a and b are passed in
    // reverse.
    static F sel(M m, F a, F b) { return _mm256_blendv_ps(b, a, m); }
    // The casts only relabel the bits; no integer is converted to float on the way.
    static I seli(M m, I a, I b) {
        return _mm256_castps_si256(
            _mm256_blendv_ps(_mm256_castsi256_ps(b), _mm256_castsi256_ps(a), m));
    }
    static I trunc(F a) { return _mm256_cvttps_epi32(a); }
    static F i2f(I a) { return _mm256_cvtepi32_ps(a); }
    // The 4 is the index scale in bytes, the size of a float.
    static F gather(const float* t, I i) { return _mm256_i32gather_ps(t, i, 4); }
    static void unpack(I w, F& d0, F& d1, F& d2, F& d3) {
        const __m256i byte = _mm256_set1_epi32(0xFF);
        d0 = _mm256_cvtepi32_ps(_mm256_and_si256(w, byte));
        d1 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(w, 8), byte));
        d2 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(w, 16), byte));
        d3 = _mm256_cvtepi32_ps(_mm256_srli_epi32(w, 24));
    }
    static I toByte(F v) {
        return _mm256_cvttps_epi32(_mm256_add_ps(min(v, fset(255.0f)), fset(0.5f)));
    }
    // Both halves go through the same steps as the four-lane pack, so texels 0..3 end up in the
    // low half and 4..7 in the high half, and no permute across the halves is needed.
    static I pack(I r, I g, I b, I a) {
        const __m256i v = _mm256_packus_epi16(_mm256_packs_epi32(r, g), _mm256_packs_epi32(b, a));
        const __m256i t = _mm256_unpacklo_epi8(v, _mm256_srli_si256(v, 8));
        return _mm256_unpacklo_epi8(t, _mm256_srli_si256(t, 8));
    }
    static int differ(I a, I b) {
        return _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, b))) ^ 255;
    }
};

namespace avx2 {
using V = Avx2Ops;
#include "engine/paint/PaintStampKernel.inl"
}  // namespace avx2

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

// Relaxed access is enough: the value stands alone and no other data is published through it.
std::atomic<PaintStamp::Simd> gSimd{PaintStamp::Simd::Auto};

// A build with __SSE2__ already relies on SSE2, so only AVX2 has to be asked of the CPU. The
// static makes that question run once, even with several threads.
PaintStamp::Simd BestSimd() {
#ifdef __SSE2__
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 ? PaintStamp::Simd::Avx2 : PaintStamp::Simd::Sse2;
#else
    return PaintStamp::Simd::Scalar;
#endif
}

// Chosen once a stamp, so the blend, mask and space variants are settled before the first row. The
// AVX2 kernel may run only on a CPU that has it, which holds because simd() never answers with
// more than BestSimd.
RowFn PickRow(bool over, bool masked, bool similar) {
    const PaintStamp::Simd level = PaintStamp::simd();
#ifdef __SSE2__
    if (level == PaintStamp::Simd::Avx2) return avx2::Pick(over, masked, similar);
    if (level == PaintStamp::Simd::Sse2) return sse2::Pick(over, masked, similar);
#endif
    return scalar::Pick(over, masked, similar);
}

// Local box around a world box.
void LocalBox(const Matrix4x4& worldToLocal, Vector3 wlo, Vector3 whi, Vector3& lo, Vector3& hi) {
    // The bits of i choose the corner: i = 5 takes high x, low y, high z. All eight are needed, as
    // under a rotation any of them can be the extreme one.
    for (int i = 0; i < 8; ++i) {
        Vector3 p{(i & 1) ? whi.x : wlo.x, (i & 2) ? whi.y : wlo.y, (i & 4) ? whi.z : wlo.z};
        Vector3 l = worldToLocal.MultiplyPoint3x4(p);
        // The first corner seeds both bounds, so the caller's lo and hi may come in uninitialised.
        lo = i == 0 ? l : Vector3::Min(lo, l);
        hi = i == 0 ? l : Vector3::Max(hi, l);
    }
}

// What a stamp of either kind needs from the layer, gathered once before the walk.
struct Target {
    // Shared ownership keeps the map alive for the whole walk.
    std::shared_ptr<const SurfaceMap> map;
    uint8_t* px = nullptr;
    int width = 0;
    Matrix4x4 localToWorld;
    MaskSampler mask;
};

// False means the stamp has nothing to paint on: the layer cannot be activated, or has no surface
// map, no content or no transform. With preview set, px points into this frame's preview copy, so
// the layer's own content stays as it is.
bool Prepare(PaintableTexture& layer, Target& t, bool preview = false) {
    t.map = layer.surfaceMap();
    const auto& content = preview ? layer.PreviewCanvas() : layer.current();
    if (!t.map || !content || !layer.transform()) return false;
    // A raw pointer, valid only while the layer keeps this texture. The content must not be
    // replaced during the walk.
    t.px = content->GetRawTextureData().data();
    t.width = layer.contentWidth();
    t.localToWorld = layer.transform()->localToWorldMatrix();
    t.mask = layer.localMask();
    return true;
}

}  // namespace

// Stored as asked; simd() limits it when it is read. It counts from the next sphere stamp, as a
// running one already has its kernel.
void PaintStamp::SetSimd(Simd level) {
    gSimd.store(level, std::memory_order_relaxed);
}

PaintStamp::Simd PaintStamp::simd() {
    const Simd level = gSimd.load(std::memory_order_relaxed);
    // The integer comparison relies on Simd being declared from narrowest to widest after Auto.
    // Avx2 asked for on a CPU limited to SSE2 gives Sse2.
    const Simd best = BestSimd();
    // Asked for more than the CPU has: the best there is.
    if (level == Simd::Auto || int(level) > int(best)) return best;
    return level;
}

bool PaintStamp::Apply(PaintableTexture& layer, const Sphere& s) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(s.radius > 0) || !(s.opacity > 0)) return false;
    Target t;
    if (!Prepare(layer, t)) return false;

    // Fall-off by squared distance, so the loop needs no square root or power.
    // Kept between stamps: a brush's hardness rarely changes mid-stroke.
    thread_local std::array<float, kBins> shape;
    // The hardness used is always above 0, so -1 never matches and each thread's first stamp fills
    // its table.
    thread_local float shapeHardness = -1;
    const float hardness = s.hardness > 0 ? s.hardness : 1.0f;
    if (hardness != shapeHardness) {
        for (int i = 0; i < kBins; ++i) {
            // The strength is taken at the middle of the bin. Bin 256 has a distance of about
            // 0.5005, which gives 0.4995 at hardness 1 and 0.7495 at hardness 2.
            float dist = std::sqrt((float(i) + 0.5f) / float(kBins));
            shape[size_t(i)] = 1.0f - std::pow(dist, hardness);
        }
        shapeHardness = hardness;
    }
    const Vector3 r{s.radius, s.radius, s.radius};
    const Matrix4x4 worldToLocal = t.localToWorld.inverse();
    // Mesh-space bound of the ball, used by the walk for transforms that would distort it.
    Vector3 lo, hi;
    LocalBox(worldToLocal, s.position - r, s.position + r, lo, hi);
    const Matrix4x4& m = t.localToWorld;

    // Under a rotation, translation and uniform scale the ball stays a ball in mesh space: test
    // there and skip transforming every texel.
    const Vector3 ax = m.MultiplyVector(Vector3::right), ay = m.MultiplyVector(Vector3::up),
                  az = m.MultiplyVector(Vector3::forward);
    const float sx = ax.magnitude(), sy = ay.magnitude(), sz = az.magnitude();
    // The tolerance grows with the scale, so large and small objects are judged alike; the dot
    // products carry the scale squared and are held to tol * sx. With a zero scale the other tests
    // pass at 0 <= 0, and sx > 0 keeps that case from the division below. A mirrored uniform scale
    // passes, as it keeps a ball a ball.
    const float tol = 1e-4f * std::max(sx, std::max(sy, sz));
    const bool similar = std::fabs(sx - sy) <= tol && std::fabs(sx - sz) <= tol &&
                         std::fabs(Vector3::Dot(ax, ay)) <= tol * sx &&
                         std::fabs(Vector3::Dot(ax, az)) <= tol * sx &&
                         std::fabs(Vector3::Dot(ay, az)) <= tol * sx && sx > 0;
    const Vector3 centre = similar ? worldToLocal.MultiplyPoint3x4(s.position) : s.position;
    // Lengths in mesh space are divided by the scale: a radius of 0.5 on an object scaled by 2 is
    // 0.25 there.
    const float radius = similar ? s.radius / sx : s.radius;

    SphereRun run;
    run.px = t.px;
    run.width = t.map->width();
    run.falloff = shape.data();
    // Above 1 a blend would overshoot the paint's colour.
    run.opacity = std::min(s.opacity, 1.0f);
    run.c[0] = s.color.r * 255.0f;
    run.c[1] = s.color.g * 255.0f;
    run.c[2] = s.color.b * 255.0f;
    run.c[3] = s.color.a * 255.0f;
    run.centre = centre;
    run.r2 = radius * radius;
    // Scales a squared distance into the 0..1 range that the fall-off bins cover.
    run.invR2 = 1.0f / run.r2;
    // Points at locals of this call, as do mask and falloff's table, so the run must not outlive
    // it.
    run.m = &m;
    run.mask = &t.mask;
    const bool over = s.blend != PaintBlendMode::Replace;
    const bool masked = t.mask.active();
    const RowFn row = PickRow(over, masked, similar);
    // A tile's rows are a layer row apart: their lines fetched together before any is worked on,
    // or each row would wait for its own.
    const uintptr_t pixels = uintptr_t(t.px);
    auto visit = [&](const SurfaceMap::Row* rows, int count) {
        for (int i = 0; i < count; ++i) {
            // 64 bytes a row, not always on one line.
            const uintptr_t at = pixels + uintptr_t(rows[i].index) * 4;
            // The 1 asks for the line with a write in mind.
            __builtin_prefetch(reinterpret_cast<const void*>(at), 1);
            __builtin_prefetch(reinterpret_cast<const void*>(at + 63), 1);
        }
        for (int i = 0; i < count; ++i) row(run, rows[i]);
    };
    if (similar) {
        // A box can hold a texel inside the ball only when its nearest point is inside: float
        // subtraction and squares keep their order, so this never drops such a texel.
        const float r2 = run.r2;
        t.map->ForEachRow(
            [&](const SurfaceMap::Box& b) {
                // Distance from the centre to the box along x, 0 when the centre lies between its
                // sides. For a centre at 0 and a box from 0.3 to 0.5 it is 0.3; with a radius of
                // 0.25, 0.09 exceeds 0.0625 and the box is skipped.
                const float dx = std::max(std::max(b.lo.x - centre.x, centre.x - b.hi.x), 0.0f);
                const float dy = std::max(std::max(b.lo.y - centre.y, centre.y - b.hi.y), 0.0f);
                const float dz = std::max(std::max(b.lo.z - centre.z, centre.z - b.hi.z), 0.0f);
                return dx * dx + dy * dy + dz * dz <= r2;
            },
            visit);
    } else {
        // Here the ball may be an ellipsoid in mesh space, so boxes are only tested against its
        // bound and the kernel measures each texel in world space.
        t.map->ForEachRow([&](const SurfaceMap::Box& b) { return !SurfaceMap::Outside(b, lo, hi); },
                          visit);
    }
    // Called for an empty rectangle too, which NotifyPainted ignores.
    layer.NotifyPainted(run.changed);
    return !run.changed.empty();
}

bool PaintStamp::Apply(PaintableTexture& layer, const Decal& dc) {
    return ApplyDecal(layer, dc, false);
}

bool PaintStamp::Preview(PaintableTexture& layer, const Decal& dc) {
    return ApplyDecal(layer, dc, true);
}

// Carries each nearby texel back into the decal's own frame, tests it against the box there,
// samples the shape and blends. Painting and previewing differ only in the pixels Prepare hands
// over and in the notification at the end.
bool PaintStamp::ApplyDecal(PaintableTexture& layer, const Decal& dc, bool preview) {
    if (!(dc.size.x > 0) || !(dc.size.y > 0) || !(dc.depth > 0) || !(dc.opacity > 0)) return false;
    Target t;
    if (!Prepare(layer, t, preview)) return false;
    // Without a shape the view stays empty and the colour below is white, which gives a solid
    // rectangle.
    TexelView shape = dc.shape ? dc.shape->GetTexelView() : TexelView{};
    const FilterMode filter = dc.shape ? dc.shape->filterMode : FilterMode::Point;

    // Normalised first, so a rotation of other than unit length cannot scale the offsets. The
    // inverse puts the projection axis on z.
    const Quaternion inv = Quaternion::Inverse(dc.rotation.normalized());
    const float rad = dc.angle * 0.017453292519943295f;
    const float ca = std::cos(rad), sa = std::sin(rad);
    const float halfDepth = dc.depth * 0.5f;
    // Half the box's diagonal, which no corner exceeds whatever the rotation or angle. A size of 2
    // x 1 with depth 2 gives 1.5.
    const float ext =
        0.5f * std::sqrt(dc.size.x * dc.size.x + dc.size.y * dc.size.y + dc.depth * dc.depth);
    const Vector3 e{ext, ext, ext};
    Vector3 lo, hi;
    LocalBox(t.localToWorld.inverse(), dc.position - e, dc.position + e, lo, hi);
    const float opacity = std::min(dc.opacity, 1.0f);
    const Matrix4x4& m = t.localToWorld;
    PaintRect changed;
    // The walk may hand over texels outside the decal, so each one is tested exactly.
    t.map->ForEachNear(lo, hi, [&](const SurfaceMap::Texel& tx) {
        const Vector3 p = inv * (m.MultiplyPoint3x4(tx.position) - dc.position);
        if (!(std::fabs(p.z) <= halfDepth)) return;
        // Undo the decal's turn about its axis, then into 0..1 across the box.
        const float lx = p.x * ca + p.y * sa, ly = -p.x * sa + p.y * ca;
        // With angle 0 and a width of 4, p.x = 1 gives u = 0.75, while p.x = 2 gives 1 and falls
        // outside. The range is half open: 0 is in, 1 is out.
        const float u = lx / dc.size.x + 0.5f, v = ly / dc.size.y + 0.5f;
        if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) return;
        Color sc = shape.empty() ? Color::white
                                 : Texture::Sample(shape, u, v, TextureWrapMode::Clamp, filter);
        float k = sc.a * opacity;
        const int x = tx.x, y = tx.y;
        if (t.mask.active()) {
            // Mask values run 0..255: 51 leaves a fifth of the strength, 0 skips the texel.
            const int mv = t.mask.At(x, y);
            if (mv == 0) return;
            k *= float(mv) * (1.0f / 255.0f);
        }
        if (k <= 0) return;
        // The shape's alpha is left out because it is already in k and would count twice. The
        // decal's own alpha goes in c[3], where Blend weighs it for AlphaOver and writes towards
        // it for Replace.
        const float c[4] = {sc.r * dc.color.r * 255.0f, sc.g * dc.color.g * 255.0f,
                            sc.b * dc.color.b * 255.0f, dc.color.a * 255.0f};
        uint8_t* d = t.px + size_t(tx.index) * 4;
        const uint32_t before = Load(d);
        const uint32_t after = Blend(before, c, k, dc.blend);
        // Compared as bytes, so a blend that rounds back to the same value, such as 100.3 to 100,
        // neither grows the rectangle nor counts as a change.
        if (after != before) {
            Store(d, after);
            changed.Add(x, y);
        }
    });
    // A preview only refreshes its own texture. Listeners and the painted state belong to real
    // paint.
    if (preview)
        layer.NotifyPreviewPainted();
    else
        layer.NotifyPainted(changed);
    return !changed.empty();
}

}  // namespace engine
