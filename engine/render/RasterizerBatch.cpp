#include "engine/render/RasterizerBatch.h"

#include <algorithm>
#include <type_traits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine::raster {

#if defined(__SSE2__)
namespace {

// Lane operations at four lanes: the baseline every x86-64 CPU has.
struct Sse2Ops {
    using F = __m128;
    using I = __m128i;
    static constexpr int N = 4;

    static F fset(float a) { return _mm_set1_ps(a); }
    static I iset(int a) { return _mm_set1_epi32(a); }
    static I iset16(int a) { return _mm_set1_epi16(static_cast<short>(a)); }
    static I zero() { return _mm_setzero_si128(); }
    // The set intrinsic lists its arguments from the highest lane down, so lane 0 holds 0; added
    // to iset(10) this gives 10, 11, 12, 13 from the lowest lane up.
    static I ramp() { return _mm_set_epi32(3, 2, 1, 0); }
    // SSE2 has no 32-bit low multiply, so the multiples are formed as scalars and 3 * a has to fit
    // in int32_t. For a = -5 the lanes are 0, -5, -10, -15.
    static I rampTimes(int32_t a) { return _mm_set_epi32(3 * a, 2 * a, a, 0); }
    // Repeats f[0] to f[3] with f[0] lowest, so every four 16-bit lanes line up with the four
    // channels of one pixel widened by unpacklo8 or unpackhi8. Only the low 16 bits of a factor
    // survive.
    static I factors(const uint32_t* f) {
        const auto s = [f](int k) { return static_cast<short>(f[k]); };
        return _mm_set_epi16(s(3), s(2), s(1), s(0), s(3), s(2), s(1), s(0));
    }

    static F add(F a, F b) { return _mm_add_ps(a, b); }
    static F mul(F a, F b) { return _mm_mul_ps(a, b); }
    static F div(F a, F b) { return _mm_div_ps(a, b); }
    // If either operand is NaN, min and max both return b, so the arguments cannot be swapped
    // freely: min(x, limit) turns a NaN x into limit.
    static F min(F a, F b) { return _mm_min_ps(a, b); }
    static F max(F a, F b) { return _mm_max_ps(a, b); }
    static F i2f(I a) { return _mm_cvtepi32_ps(a); }
    // Rounds toward zero: 2.9 gives 2 and -2.9 gives -2. NaN and values outside int32 give
    // 0x80000000.
    static I trunc(F a) { return _mm_cvttps_epi32(a); }
    // Follows the thread's current rounding mode, by default nearest with ties to even: 2.5 gives
    // 2, 3.5 gives 4.
    static I round(F a) { return _mm_cvtps_epi32(a); }
    // Floor of a float within +-1e9: no rounding instruction at this level.
    static I floorInt(F a) {
        const I t = _mm_cvttps_epi32(a);
        // Truncation is one too high for negative fractions. For -1.5, t is -1, the compare -1 >
        // -1.5 sets all bits, which is the integer -1, and the sum is -2. For 1.5 the mask is 0
        // and t stays 1.
        return _mm_add_epi32(t, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(t), a)));
    }
    static F cmpgt(F a, F b) { return _mm_cmpgt_ps(a, b); }
    static F cmplt(F a, F b) { return _mm_cmplt_ps(a, b); }
    static F cmple(F a, F b) { return _mm_cmple_ps(a, b); }
    static F cmpeq(F a, F b) { return _mm_cmpeq_ps(a, b); }
    // True when either side is NaN, while the four comparisons above are then false.
    static F cmpneq(F a, F b) { return _mm_cmpneq_ps(a, b); }
    static F andf(F a, F b) { return _mm_and_ps(a, b); }
    static F castf(I a) { return _mm_castsi128_ps(a); }
    static I casti(F a) { return _mm_castps_si128(a); }
    // Collects the sign bit of each lane, lane 0 in bit 0, so a comparison mask becomes the
    // coverage bits that Append takes.
    static int movemask(F a) { return _mm_movemask_ps(a); }

    static I add32(I a, I b) { return _mm_add_epi32(a, b); }
    static I sub32(I a, I b) { return _mm_sub_epi32(a, b); }
    static I and_(I a, I b) { return _mm_and_si128(a, b); }
    static I or_(I a, I b) { return _mm_or_si128(a, b); }
    static I andnot(I a, I b) { return _mm_andnot_si128(a, b); }  // ~a & b
    static I cmpgt32(I a, I b) { return _mm_cmpgt_epi32(a, b); }
    static I cmpeq32(I a, I b) { return _mm_cmpeq_epi32(a, b); }
    // SSE2 lacks a signed 32-bit minimum, so the compare mask selects b where a > b and a
    // elsewhere; max32 mirrors it.
    static I min32(I a, I b) {
        const I gt = _mm_cmpgt_epi32(a, b);
        return _mm_or_si128(_mm_and_si128(gt, b), _mm_andnot_si128(gt, a));
    }
    static I max32(I a, I b) {
        const I gt = _mm_cmpgt_epi32(a, b);
        return _mm_or_si128(_mm_and_si128(gt, a), _mm_andnot_si128(gt, b));
    }
    // Arithmetic shift, so negative values round down: -1 stays -1 and -257 becomes -2.
    static I srai32_8(I a) { return _mm_srai_epi32(a, 8); }
    static I srli32_16(I a) { return _mm_srli_epi32(a, 16); }
    static I slli32_8(I a) { return _mm_slli_epi32(a, 8); }
    static I slli32_16(I a) { return _mm_slli_epi32(a, 16); }
    static I sll32(I a, int n) { return _mm_sll_epi32(a, _mm_cvtsi32_si128(n)); }
    // Multiplies signed 16-bit lanes and adds each neighbouring pair of products into one 32-bit
    // lane: (a0, a1) and (b0, b1) give a0 * b0 + a1 * b1.
    static I madd16(I a, I b) { return _mm_madd_epi16(a, b); }
    // Narrowing saturates instead of wrapping: 40000 becomes 32767 here, and packus16 clamps
    // signed 16-bit input to 0..255.
    static I packs32(I a, I b) { return _mm_packs_epi32(a, b); }
    static I packus16(I a, I b) { return _mm_packus_epi16(a, b); }
    static I unpacklo8(I a, I b) { return _mm_unpacklo_epi8(a, b); }
    static I unpackhi8(I a, I b) { return _mm_unpackhi_epi8(a, b); }
    static I unpacklo16(I a, I b) { return _mm_unpacklo_epi16(a, b); }
    static I unpackhi16(I a, I b) { return _mm_unpackhi_epi16(a, b); }
    static I unpacklo32(I a, I b) { return _mm_unpacklo_epi32(a, b); }
    static I unpackhi32(I a, I b) { return _mm_unpackhi_epi32(a, b); }
    static I mullo16(I a, I b) { return _mm_mullo_epi16(a, b); }
    static I add16(I a, I b) { return _mm_add_epi16(a, b); }
    static I sub16(I a, I b) { return _mm_sub_epi16(a, b); }
    // The shift is logical, so a product from mullo16 may use all 16 bits: 255 * 255 = 65025
    // shifts to 254 rather than to a negative number.
    static I srli16_8(I a) { return _mm_srli_epi16(a, 8); }
    static I slli16_8(I a) { return _mm_slli_epi16(a, 8); }

    // The low byte of each 32-bit lane as 16-bit lanes, four per pixel, laid out as unpacklo8
    // and unpackhi8 of texels lay out the pixels.
    static void spreadLowBytes(I w, I& lo, I& hi) {
        // The mask comes first because the pack saturates: a lane with higher bits set would
        // otherwise turn into 32767 or another wrong value.
        const I p = _mm_packs_epi32(_mm_and_si128(w, _mm_set1_epi32(255)), _mm_setzero_si128());
        // Doubling twice makes four copies: b0 b1 b2 b3 becomes b0 b0 b1 b1 b2 b2 b3 b3, then lo
        // holds b0 and b1 four times each, and hi holds b2 and b3.
        const I q = _mm_unpacklo_epi16(p, p);
        lo = _mm_unpacklo_epi32(q, q);
        hi = _mm_unpackhi_epi32(q, q);
    }

    static I load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    static void store(void* p, I a) { _mm_storeu_si128(static_cast<__m128i*>(p), a); }
    static F loadf(const float* p) { return _mm_loadu_ps(p); }
    static void storef(float* p, F a) { _mm_storeu_ps(p, a); }
    static uint32_t lane0(I a) { return static_cast<uint32_t>(_mm_cvtsi128_si32(a)); }
    static uint32_t laneLast(I a) {
        // Selector 3 copies lane 3 into lane 0, the only lane the scalar move can read.
        return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(a, 3)));
    }
    static I gather(const PixelWord* base, I idx) {
        // There is no gather instruction at this level, so the indices go through the stack and
        // each texel is a scalar load.
        alignas(16) uint32_t k[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(k), idx);
        return _mm_set_epi32(static_cast<int>(base[k[3]]), static_cast<int>(base[k[2]]),
                             static_cast<int>(base[k[1]]), static_cast<int>(base[k[0]]));
    }
    // Texels at k and k + 1.
    static void gatherPairs(const PixelWord* base, const uint32_t* k, I& a, I& b) {
        // Both k and k + 1 are read for every pixel, so the caller must keep k + 1 inside the
        // texels even where its weight is zero.
        a = _mm_set_epi32(static_cast<int>(base[k[3]]), static_cast<int>(base[k[2]]),
                          static_cast<int>(base[k[1]]), static_cast<int>(base[k[0]]));
        b = _mm_set_epi32(static_cast<int>(base[k[3] + 1]), static_cast<int>(base[k[2] + 1]),
                          static_cast<int>(base[k[1] + 1]), static_cast<int>(base[k[0] + 1]));
    }
    // Appends the lanes of v whose bit is set in cov, in lane order; returns how many.
    static int Append(uint32_t* dst, unsigned cov, I v) {
        alignas(16) uint32_t a[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(a), v);
        int n = 0;
        // Clearing the lowest set bit each round visits the lanes in rising order: cov 0b1010
        // writes a[1], then a[3], and returns 2. Bits above the fourth would index past a.
        for (; cov; cov &= cov - 1) dst[n++] = a[__builtin_ctz(cov)];
        return n;
    }
};

// For each 8-bit lane mask, the indices of its set lanes packed to the front, one per byte.
struct CompactTable {
    // Indexed by the lane mask. Mask 0b00100101 has lanes 0, 2 and 5 set and yields 0x050200; the
    // unused upper bytes stay 0 and so name lane 0.
    uint64_t perm[256];
    constexpr CompactTable() : perm{} {
        for (int m = 0; m < 256; ++m) {
            uint64_t p = 0;
            int n = 0;
            for (int k = 0; k < 8; ++k)
                if (m & (1 << k)) p |= static_cast<uint64_t>(k) << (8 * n++);
            perm[m] = p;
        }
    }
};
// Built at compile time and placed before the AVX2 block, so no start-up code is needed for it.
constexpr CompactTable kCompact;

namespace sse2 {
using V = Sse2Ops;
#include "engine/render/RasterizerBatchKernel.inl"
}  // namespace sse2

// clang takes no GCC target pragma: it marks each function of the block instead.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

// Lane operations at eight lanes. 256-bit packs and unpacks work within each 128-bit half, so
// the kernel's layouts hold half by half, as at four lanes.
struct Avx2Ops {
    using F = __m256;
    using I = __m256i;
    // Eight lanes give 256 possible coverage masks, which is the size of CompactTable.
    static constexpr int N = 8;

    static F fset(float a) { return _mm256_set1_ps(a); }
    static I iset(int a) { return _mm256_set1_epi32(a); }
    static I iset16(int a) { return _mm256_set1_epi16(static_cast<short>(a)); }
    static I zero() { return _mm256_setzero_si256(); }
    static I ramp() { return _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0); }
    static I rampTimes(int32_t a) { return _mm256_mullo_epi32(_mm256_set1_epi32(a), ramp()); }
    static I factors(const uint32_t* f) {
        const auto s = [f](int k) { return static_cast<short>(f[k]); };
        return _mm256_set_epi16(s(3), s(2), s(1), s(0), s(3), s(2), s(1), s(0), s(3), s(2), s(1),
                                s(0), s(3), s(2), s(1), s(0));
    }

    static F add(F a, F b) { return _mm256_add_ps(a, b); }
    static F mul(F a, F b) { return _mm256_mul_ps(a, b); }
    static F div(F a, F b) { return _mm256_div_ps(a, b); }
    static F min(F a, F b) { return _mm256_min_ps(a, b); }
    static F max(F a, F b) { return _mm256_max_ps(a, b); }
    static F i2f(I a) { return _mm256_cvtepi32_ps(a); }
    static I trunc(F a) { return _mm256_cvttps_epi32(a); }
    static I round(F a) { return _mm256_cvtps_epi32(a); }
    static I floorInt(F a) { return _mm256_cvttps_epi32(_mm256_floor_ps(a)); }
    // The predicates SSE's fixed comparisons use, NaN answers included.
    static F cmpgt(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_GT_OS); }
    static F cmplt(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_LT_OS); }
    static F cmple(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_LE_OS); }
    static F cmpeq(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_EQ_OQ); }
    static F cmpneq(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_NEQ_UQ); }
    static F andf(F a, F b) { return _mm256_and_ps(a, b); }
    static F castf(I a) { return _mm256_castsi256_ps(a); }
    static I casti(F a) { return _mm256_castps_si256(a); }
    static int movemask(F a) { return _mm256_movemask_ps(a); }

    static I add32(I a, I b) { return _mm256_add_epi32(a, b); }
    static I sub32(I a, I b) { return _mm256_sub_epi32(a, b); }
    static I and_(I a, I b) { return _mm256_and_si256(a, b); }
    static I or_(I a, I b) { return _mm256_or_si256(a, b); }
    static I andnot(I a, I b) { return _mm256_andnot_si256(a, b); }
    static I cmpgt32(I a, I b) { return _mm256_cmpgt_epi32(a, b); }
    static I cmpeq32(I a, I b) { return _mm256_cmpeq_epi32(a, b); }
    static I min32(I a, I b) { return _mm256_min_epi32(a, b); }
    static I max32(I a, I b) { return _mm256_max_epi32(a, b); }
    static I srai32_8(I a) { return _mm256_srai_epi32(a, 8); }
    static I srli32_16(I a) { return _mm256_srli_epi32(a, 16); }
    static I slli32_8(I a) { return _mm256_slli_epi32(a, 8); }
    static I slli32_16(I a) { return _mm256_slli_epi32(a, 16); }
    static I sll32(I a, int n) { return _mm256_sll_epi32(a, _mm_cvtsi32_si128(n)); }
    static I madd16(I a, I b) { return _mm256_madd_epi16(a, b); }
    // Because of the halves, the result is a0..a3, b0..b3, a4..a7, b4..b7. Packing the lo and hi
    // results of an unpack restores pixel order; packing two independent registers does not.
    static I packs32(I a, I b) { return _mm256_packs_epi32(a, b); }
    static I packus16(I a, I b) { return _mm256_packus_epi16(a, b); }
    static I unpacklo8(I a, I b) { return _mm256_unpacklo_epi8(a, b); }
    static I unpackhi8(I a, I b) { return _mm256_unpackhi_epi8(a, b); }
    static I unpacklo16(I a, I b) { return _mm256_unpacklo_epi16(a, b); }
    static I unpackhi16(I a, I b) { return _mm256_unpackhi_epi16(a, b); }
    static I unpacklo32(I a, I b) { return _mm256_unpacklo_epi32(a, b); }
    static I unpackhi32(I a, I b) { return _mm256_unpackhi_epi32(a, b); }
    static I mullo16(I a, I b) { return _mm256_mullo_epi16(a, b); }
    static I add16(I a, I b) { return _mm256_add_epi16(a, b); }
    static I sub16(I a, I b) { return _mm256_sub_epi16(a, b); }
    static I srli16_8(I a) { return _mm256_srli_epi16(a, 8); }
    static I slli16_8(I a) { return _mm256_slli_epi16(a, 8); }

    // One byte shuffle each, half by half: the byte, then a zero byte (index bit 7 set).
    static void spreadLowBytes(I w, I& lo, I& hi) {
        // c(4) is 0x8004: the low index byte copies byte 4, the low byte of lane 1, and the high
        // index byte 0x80 writes zero. No masking is needed, as the other bytes of w are never
        // read.
        const auto c = [](int byte) { return static_cast<short>(0x8000 | byte); };
        const short l0 = c(0), l1 = c(4), h0 = c(8), h1 = c(12);
        // Indices count from the start of each 128-bit half, so the same pattern twice yields
        // pixels 0 and 1 below and 4 and 5 above, as unpacklo8 does.
        lo = _mm256_shuffle_epi8(
            w, _mm256_setr_epi16(l0, l0, l0, l0, l1, l1, l1, l1, l0, l0, l0, l0, l1, l1, l1, l1));
        hi = _mm256_shuffle_epi8(
            w, _mm256_setr_epi16(h0, h0, h0, h0, h1, h1, h1, h1, h0, h0, h0, h0, h1, h1, h1, h1));
    }

    static I load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
    static void store(void* p, I a) { _mm256_storeu_si256(static_cast<__m256i*>(p), a); }
    static F loadf(const float* p) { return _mm256_loadu_ps(p); }
    static void storef(float* p, F a) { _mm256_storeu_ps(p, a); }
    static uint32_t lane0(I a) {
        return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm256_castsi256_si128(a)));
    }
    static uint32_t laneLast(I a) { return static_cast<uint32_t>(_mm256_extract_epi32(a, 7)); }
    // Indices are signed here, unlike the unsigned ones of Sse2Ops, so the two agree only below
    // 2^31. The scale 4 is the byte size of a texel.
    static I gather(const PixelWord* base, I idx) {
        return _mm256_i32gather_epi32(reinterpret_cast<const int*>(base), idx, 4);
    }
    // Texels at k and k + 1, each pair one 64-bit load: on this family, plain loads beat
    // the 64-bit gathers. Pixels 0, 1, 4, 5 go in the first half so that one shuffle per
    // result restores the pixel order.
    static void gatherPairs(const PixelWord* base, const uint32_t* k, I& a, I& b) {
        // Holds texels k[i], k[i] + 1, k[j], k[j] + 1 from the lowest lane up. The double and
        // float casts only reinterpret bits.
        const auto pair = [base, k](int i, int j) {
            const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + k[i]));
            return _mm_castpd_si128(
                _mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(base + k[j])));
        };
        const __m256 g0 = _mm256_castsi256_ps(
            _mm256_inserti128_si256(_mm256_castsi128_si256(pair(0, 1)), pair(4, 5), 1));
        const __m256 g1 = _mm256_castsi256_ps(
            _mm256_inserti128_si256(_mm256_castsi128_si256(pair(2, 3)), pair(6, 7), 1));
        // Even lanes are the texels at k, odd lanes those at k + 1. In the lower half, lanes 0 and
        // 2 of g0 give pixels 0 and 1, and those of g1 give 2 and 3.
        a = _mm256_castps_si256(_mm256_shuffle_ps(g0, g1, _MM_SHUFFLE(2, 0, 2, 0)));
        b = _mm256_castps_si256(_mm256_shuffle_ps(g0, g1, _MM_SHUFFLE(3, 1, 3, 1)));
    }
    // Stores all eight lanes whatever cov holds, so dst needs room for eight words past the
    // current end of the list, even though only the returned count is meaningful. cov must be
    // below 256.
    static int Append(uint32_t* dst, unsigned cov, I v) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kCompact.perm[cov]));
        // The table's bytes widen to eight lane indices; this permute can move lanes across the
        // 128-bit halves, which the in-half shuffles cannot.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                            _mm256_permutevar8x32_epi32(v, _mm256_cvtepu8_epi32(bytes)));
        return __builtin_popcount(cov);
    }
};

namespace avx2 {
using V = Avx2Ops;
#include "engine/render/RasterizerBatchKernel.inl"
}  // namespace avx2

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// Defined after the target options are restored, so it can run on a CPU without AVX2. The answer
// is looked up once and kept.
bool CpuHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

}  // namespace

RasterSimd BestSimd() { return CpuHasAvx2() ? RasterSimd::Avx2 : RasterSimd::Sse2; }

// Auto is resolved first; an explicit Avx2 is still checked against the CPU and falls back to
// SSE2, since running the AVX2 kernel without support would raise an illegal instruction. The
// remaining arguments pass unchanged to the Pick of either namespace.
BatchFn PickBatch(RasterSimd level, bool persp, int tex, bool fastWrap, int col) {
    if (level == RasterSimd::Auto) level = BestSimd();
    if (level == RasterSimd::Avx2 && CpuHasAvx2()) return avx2::Pick(persp, tex, fastWrap, col);
    return sse2::Pick(persp, tex, fastWrap, col);
}

#else

RasterSimd BestSimd() { return RasterSimd::Sse2; }
// Without SSE2 there is no batch function, so callers must test for null; BestSimd still reports
// Sse2 here, so the level alone does not prove that a kernel exists.
BatchFn PickBatch(RasterSimd, bool, int, bool, int) { return nullptr; }

#endif

}  // namespace engine::raster
