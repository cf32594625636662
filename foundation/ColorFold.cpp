/*
 * Folds rows of Color32 layers into one row, in blocks of 4, 8 or 16 pixels where the processor
 * allows and one by one otherwise. FoldWith drops the null rows and hands the rest to one vector
 * fold, which returns how many pixels it finished; FoldScalar then does the remainder. Each vector
 * fold first classifies the layers of a block by alpha, starts from the topmost opaque one if
 * there is one, blends what lies above it and packs the result to bytes. The paths must agree bit
 * for bit, because a single row can mix vector and scalar pixels.
 */
#include "foundation/ColorFold.h"

#include <vector>

#include "foundation/ColorUtil.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Guards the vector folds as well as their cases in Supports and FoldWith; without it only the
// scalar path exists.
#define LQ_FOLD_X86 1
#endif

using engine::Color;
using engine::Color32;

namespace {

// byte / 255 for every byte value: how Color32 converts to Color.
struct UnitTable {
    // Filled at compile time, so the scalar path does a lookup in place of a division and no
    // start-up order is involved.
    float v[256];
    constexpr UnitTable() : v() {
        for (int i = 0; i < 256; ++i) v[i] = static_cast<float>(i) / 255.0f;
    }
};
constexpr UnitTable kUnit;

// The vector paths keep one mask bit per present layer; folds of more layers (never the case in
// the game, which has seven) take the scalar path.
constexpr unsigned kMaxLayers = 32;

// Every mask bit of the `n` present layers.
constexpr uint32_t AllLayers(unsigned n) {
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. Seven layers give (1 <<
    // 7) - 1 = 0x7F, and no layers give 0.
    return n >= 32 ? ~0u : (1u << n) - 1;
}

// The reference: AddColor per pixel and layer, in float.
void FoldScalar(const Color32* const* rows, unsigned n, Color32* out, size_t from, size_t to) {
    // The start index lets this loop finish a row whose first pixels a vector fold has already
    // written.
    for (size_t p = from; p < to; ++p) {
        Color c{0, 0, 0, 0};
        for (unsigned k = 0; k < n; ++k) {
            const Color32 px = rows[k][p];
            if (px.a == 0) continue;  // exact: rgb * 1 + 0 and max(a, 0) leave c as it is
            ColorUtil::AddColor(c,
                                Color{kUnit.v[px.r], kUnit.v[px.g], kUnit.v[px.b], kUnit.v[px.a]});
        }
        out[p] = static_cast<Color32>(c);
    }
}

#if defined(LQ_FOLD_X86)

constexpr float kInv255Hi = ColorFold::kInv255Hi;
constexpr float kInv255Lo = ColorFold::kInv255Lo;

// ---- SSE2: four pixels, channels in separate registers.

inline __m128 Unit4(__m128i bytes) {
    // For byte 255 the head product is 1 + 254/16777216 and the tail product takes that small
    // excess off again, so the sum rounds to exactly 1. A full alpha therefore leaves a keep
    // factor of exactly 0.
    __m128 x = _mm_cvtepi32_ps(bytes);
    return _mm_add_ps(_mm_mul_ps(x, _mm_set1_ps(kInv255Hi)), _mm_mul_ps(x, _mm_set1_ps(kInv255Lo)));
}

// Color32::ToByte: clamp (NaN to 0), x 255, + 0.5, truncate.
inline __m128i ToBytes4(__m128 v) {
    // The operand order matters: maxps returns its second operand when one is NaN, so zero has to
    // come second. The clamp also keeps each result within 0 to 255, which the packing by shift
    // and OR relies on.
    v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    // A channel of 0.5 becomes 127.5 + 0.5 = 128; truncation after adding a half rounds to the
    // nearest byte.
    return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
}

// Lays four pixels of one layer over the running colour. Each 32-bit lane holds red in its lowest
// byte and alpha in its highest. For example, red 255 at alpha 128 over black gives 1 * 128/255 +
// 0, which is stored as 128.
inline void Over4(__m128i px, __m128& r, __m128& g, __m128& b, __m128& a) {
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    // The shift is a logical one, so alphas of 128 and above stay positive.
    __m128 la = Unit4(_mm_srli_epi32(px, 24));
    __m128 keep = _mm_sub_ps(_mm_set1_ps(1.0f), la);
    r = _mm_add_ps(_mm_mul_ps(Unit4(_mm_and_si128(px, lowByte)), la), _mm_mul_ps(r, keep));
    g = _mm_add_ps(_mm_mul_ps(Unit4(_mm_and_si128(_mm_srli_epi32(px, 8), lowByte)), la),
                   _mm_mul_ps(g, keep));
    b = _mm_add_ps(_mm_mul_ps(Unit4(_mm_and_si128(_mm_srli_epi32(px, 16), lowByte)), la),
                   _mm_mul_ps(b, keep));
    a = _mm_max_ps(a, la);  // max(c.a, l.a); both finite and non-negative, so no tie-break shows
}

// Handles whole blocks only and returns the number of pixels written: a count of 10 returns 8 and
// leaves two to the caller. Nothing is read or written beyond the last whole block.
size_t FoldSse2(const Color32* const* rows, unsigned n, Color32* out, size_t count) {
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    size_t p = 0;
    for (; p + 4 <= count; p += 4) {
        // Bit k stands for layer k. It is set in opaque only when all four pixels have alpha 255,
        // and in visible as soon as one pixel has a non-zero alpha. A layer that is opaque in
        // three of the four pixels is thus merely visible and is blended in the normal way.
        uint32_t opaque = 0, visible = 0;
        for (unsigned k = 0; k < n; ++k) {
            __m128i alpha =
                _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + p)), 24);
            opaque |=
                static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, lowByte)) == 0xFFFF)
                << k;
            visible |= static_cast<uint32_t>(
                           _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) != 0xFFFF)
                       << k;
        }
        // Transparent black, the same start as in the scalar path; it stays the result when no
        // layer is visible.
        __m128 r = _mm_setzero_ps(), g = r, b = r, a = r;
        // The test is also needed for the bit scan, since __builtin_clz is undefined for zero.
        if (opaque) {
            // Below the topmost opaque layer nothing shows: rgb * 1 + c * 0, max(a, 1) = 1.
            unsigned top = 31u - static_cast<unsigned>(__builtin_clz(opaque));
            __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[top] + p));
            r = Unit4(_mm_and_si128(px, lowByte));
            g = Unit4(_mm_and_si128(_mm_srli_epi32(px, 8), lowByte));
            b = Unit4(_mm_and_si128(_mm_srli_epi32(px, 16), lowByte));
            a = _mm_set1_ps(1.0f);
            // Clears the bits up to and including top. With top = 2 the mask is (2 << 2) - 1 = 7,
            // so of visible 0b1111 only layer 3 remains. With top = 31 the unsigned shift wraps to
            // 0, the mask becomes all ones and nothing remains.
            visible &= ~((2u << top) - 1);
        }
        // Takes the lowest set bit first, so layers are blended from the bottom up; the blend
        // depends on that order. The subtraction then clears the bit just used.
        while (visible) {
            unsigned k = static_cast<unsigned>(__builtin_ctz(visible));
            visible &= visible - 1;
            Over4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + p)), r, g, b, a);
        }
        // Puts the channels back where Over4 reads them: red lowest, then green, blue and alpha.
        __m128i packed = _mm_or_si128(
            _mm_or_si128(ToBytes4(r), _mm_slli_epi32(ToBytes4(g), 8)),
            _mm_or_si128(_mm_slli_epi32(ToBytes4(b), 16), _mm_slli_epi32(ToBytes4(a), 24)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + p), packed);
    }
    return p;
}

// ---- AVX2 + FMA: eight pixels.

#define LQ_AVX2 __attribute__((target("avx2,fma"), always_inline)) inline

// Meant for FoldAvx2 alone. The target attribute allows AVX2 and FMA code in a file built for
// older processors, but an always_inline function can be inlined only into a caller that enables
// the same instructions.
LQ_AVX2 __m256 Unit8(__m256i bytes) {
    __m256 x = _mm256_cvtepi32_ps(bytes);
    return _mm256_fmadd_ps(x, _mm256_set1_ps(kInv255Hi),
                           _mm256_mul_ps(x, _mm256_set1_ps(kInv255Lo)));
}

LQ_AVX2 __m256i ToBytes8(__m256 v) {
    v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    return _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(v, _mm256_set1_ps(255.0f)), _mm256_set1_ps(0.5f)));
}

// The blend itself stays unfused: products rounded, then summed, as AddColor computes it.
LQ_AVX2 void Over8(__m256i px, __m256& r, __m256& g, __m256& b, __m256& a) {
    const __m256i lowByte = _mm256_set1_epi32(0xFF);
    // Fusing is harmless inside Unit8, where the head product is exact. In the sums below it would
    // skip a rounding that the scalar path performs and could change the last bit.
    __m256 la = Unit8(_mm256_srli_epi32(px, 24));
    __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), la);
    r = _mm256_add_ps(_mm256_mul_ps(Unit8(_mm256_and_si256(px, lowByte)), la),
                      _mm256_mul_ps(r, keep));
    g = _mm256_add_ps(_mm256_mul_ps(Unit8(_mm256_and_si256(_mm256_srli_epi32(px, 8), lowByte)), la),
                      _mm256_mul_ps(g, keep));
    b = _mm256_add_ps(
        _mm256_mul_ps(Unit8(_mm256_and_si256(_mm256_srli_epi32(px, 16), lowByte)), la),
        _mm256_mul_ps(b, keep));
    a = _mm256_max_ps(a, la);
}

// The eight-pixel form of FoldSse2, with the same masks and return value. It must run only where
// Supports accepts Avx2, as other processors would stop on an illegal instruction.
__attribute__((target("avx2,fma"))) size_t FoldAvx2(const Color32* const* rows, unsigned n,
                                                    Color32* out, size_t count) {
    const __m256i lowByte = _mm256_set1_epi32(0xFF);
    size_t p = 0;
    for (; p + 8 <= count; p += 8) {
        uint32_t opaque = 0, visible = 0;
        for (unsigned k = 0; k < n; ++k) {
            __m256i alpha = _mm256_srli_epi32(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[k] + p)), 24);
            // The mask has one bit for each of the 32 bytes, so all eight pixels being opaque
            // reads as -1.
            opaque |= static_cast<uint32_t>(
                          _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, lowByte)) == -1)
                      << k;
            // testz gives 1 when every alpha is zero, so its negation marks a layer with something
            // to show.
            visible |= static_cast<uint32_t>(!_mm256_testz_si256(alpha, alpha)) << k;
        }
        __m256 r = _mm256_setzero_ps(), g = r, b = r, a = r;
        if (opaque) {
            unsigned top = 31u - static_cast<unsigned>(__builtin_clz(opaque));
            __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[top] + p));
            r = Unit8(_mm256_and_si256(px, lowByte));
            g = Unit8(_mm256_and_si256(_mm256_srli_epi32(px, 8), lowByte));
            b = Unit8(_mm256_and_si256(_mm256_srli_epi32(px, 16), lowByte));
            a = _mm256_set1_ps(1.0f);
            visible &= ~((2u << top) - 1);
        }
        // When every layer shows, a plain counted loop visits the same layers in the same order
        // without bit scanning. This cannot happen after an opaque layer was found, because its
        // own bit has been cleared. With no layers both sides are 0 and the loop does not run.
        if (visible == AllLayers(n)) {
            for (unsigned k = 0; k < n; ++k)
                Over8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[k] + p)), r, g, b,
                      a);
        } else {
            while (visible) {
                unsigned k = static_cast<unsigned>(__builtin_ctz(visible));
                visible &= visible - 1;
                Over8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[k] + p)), r, g, b,
                      a);
            }
        }
        __m256i packed =
            _mm256_or_si256(_mm256_or_si256(ToBytes8(r), _mm256_slli_epi32(ToBytes8(g), 8)),
                            _mm256_or_si256(_mm256_slli_epi32(ToBytes8(b), 16),
                                            _mm256_slli_epi32(ToBytes8(a), 24)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + p), packed);
    }
    return p;
}

// ---- AVX-512: sixteen pixels.

// GCC 12's AVX-512 intrinsic headers seed results with deliberately undefined registers, which
// its own uninitialised-use analysis then reports; nothing here reads an undefined value.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#define LQ_AVX512 __attribute__((target("avx512f,avx512bw"), always_inline)) inline

// The target attribute has to match that of FoldAvx512, into which this is inlined.
LQ_AVX512 __m512 Unit16(__m512i bytes) {
    __m512 x = _mm512_cvtepi32_ps(bytes);
    return _mm512_fmadd_ps(x, _mm512_set1_ps(kInv255Hi),
                           _mm512_mul_ps(x, _mm512_set1_ps(kInv255Lo)));
}

LQ_AVX512 __m512i ToBytes16(__m512 v) {
    v = _mm512_min_ps(_mm512_max_ps(v, _mm512_setzero_ps()), _mm512_set1_ps(1.0f));
    return _mm512_cvttps_epi32(
        _mm512_add_ps(_mm512_mul_ps(v, _mm512_set1_ps(255.0f)), _mm512_set1_ps(0.5f)));
}

LQ_AVX512 void Over16(__m512i px, __m512& r, __m512& g, __m512& b, __m512& a) {
    const __m512i lowByte = _mm512_set1_epi32(0xFF);
    // Products and sums are kept as separate instructions here too, so that rounding matches
    // AddColor.
    __m512 la = Unit16(_mm512_srli_epi32(px, 24));
    __m512 keep = _mm512_sub_ps(_mm512_set1_ps(1.0f), la);
    r = _mm512_add_ps(_mm512_mul_ps(Unit16(_mm512_and_si512(px, lowByte)), la),
                      _mm512_mul_ps(r, keep));
    g = _mm512_add_ps(
        _mm512_mul_ps(Unit16(_mm512_and_si512(_mm512_srli_epi32(px, 8), lowByte)), la),
        _mm512_mul_ps(g, keep));
    b = _mm512_add_ps(
        _mm512_mul_ps(Unit16(_mm512_and_si512(_mm512_srli_epi32(px, 16), lowByte)), la),
        _mm512_mul_ps(b, keep));
    a = _mm512_max_ps(a, la);
}

// The sixteen-pixel form of FoldAvx2; up to 15 trailing pixels are left to the caller. It needs
// both instruction sets that Supports checks for Avx512.
__attribute__((target("avx512f,avx512bw"))) size_t FoldAvx512(const Color32* const* rows,
                                                              unsigned n, Color32* out,
                                                              size_t count) {
    const __m512i lowByte = _mm512_set1_epi32(0xFF);
    size_t p = 0;
    for (; p + 16 <= count; p += 16) {
        uint32_t opaque = 0, visible = 0;
        for (unsigned k = 0; k < n; ++k) {
            __m512i alpha = _mm512_srli_epi32(_mm512_loadu_si512(rows[k] + p), 24);
            // AVX-512 comparisons return one bit per pixel, not per byte, so 0xFFFF means all
            // sixteen are opaque.
            opaque |= static_cast<uint32_t>(_mm512_cmpeq_epi32_mask(alpha, lowByte) == 0xFFFF) << k;
            visible |= static_cast<uint32_t>(_mm512_test_epi32_mask(alpha, alpha) != 0) << k;
        }
        __m512 r = _mm512_setzero_ps(), g = r, b = r, a = r;
        if (opaque) {
            unsigned top = 31u - static_cast<unsigned>(__builtin_clz(opaque));
            __m512i px = _mm512_loadu_si512(rows[top] + p);
            r = Unit16(_mm512_and_si512(px, lowByte));
            g = Unit16(_mm512_and_si512(_mm512_srli_epi32(px, 8), lowByte));
            b = Unit16(_mm512_and_si512(_mm512_srli_epi32(px, 16), lowByte));
            a = _mm512_set1_ps(1.0f);
            visible &= ~((2u << top) - 1);
        }
        if (visible == AllLayers(n)) {
            for (unsigned k = 0; k < n; ++k) Over16(_mm512_loadu_si512(rows[k] + p), r, g, b, a);
        } else {
            while (visible) {
                unsigned k = static_cast<unsigned>(__builtin_ctz(visible));
                visible &= visible - 1;
                Over16(_mm512_loadu_si512(rows[k] + p), r, g, b, a);
            }
        }
        __m512i packed =
            _mm512_or_si512(_mm512_or_si512(ToBytes16(r), _mm512_slli_epi32(ToBytes16(g), 8)),
                            _mm512_or_si512(_mm512_slli_epi32(ToBytes16(b), 16),
                                            _mm512_slli_epi32(ToBytes16(a), 24)));
        _mm512_storeu_si512(out + p, packed);
    }
    return p;
}

#pragma GCC diagnostic pop

#endif

}  // namespace

// In a build without the x86 code the vector paths reach the default case and are reported as
// unsupported, which leads Best to Scalar.
bool ColorFold::Supports(Path path) {
    switch (path) {
        case Path::Scalar:
            return true;
#if defined(LQ_FOLD_X86)
        case Path::Sse2:
            return __builtin_cpu_supports("sse2");
        case Path::Avx2:
            // FMA is a separate processor feature from AVX2, and Unit8 needs it.
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
        case Path::Avx512:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
#endif
        default:
            return false;
    }
}

ColorFold::Path ColorFold::Best() {
    // Tried from widest to narrowest, so the first supported path wins. Initialisation of a local
    // static is thread-safe, so several threads may make the first call together.
    static const Path best = [] {
        for (Path p : {Path::Avx512, Path::Avx2, Path::Sse2})
            if (Supports(p)) return p;
        return Path::Scalar;
    }();
    return best;
}

void ColorFold::Fold(std::span<const Color32* const> layers, std::span<Color32> out) {
    FoldWith(Best(), layers, out);
}

// The path is not checked against the processor here; callers other than Fold must ask Supports
// first.
void ColorFold::FoldWith(Path path, std::span<const Color32* const> layers,
                         std::span<Color32> out) {
    // Counted before any copying, because the fixed array below has room for kMaxLayers rows only.
    size_t present = 0;
    for (const Color32* row : layers) present += row != nullptr;
    if (present > kMaxLayers) {
        std::vector<const Color32*> many;
        for (const Color32* row : layers)
            if (row) many.push_back(row);
        // The requested path is ignored here: a 32-bit mask has no bit for a 33rd layer.
        FoldScalar(many.data(), static_cast<unsigned>(many.size()), out.data(), 0, out.size());
        return;
    }
    // Absent rows are squeezed out with the order kept, so a layer's mask bit is its index among
    // the present ones.
    const Color32* rows[kMaxLayers];
    unsigned n = 0;
    for (const Color32* row : layers)
        if (row) rows[n++] = row;
    // Stays 0 for the scalar path, which makes the final call cover the whole row.
    size_t done = 0;
    switch (path) {
#if defined(LQ_FOLD_X86)
        case Path::Sse2:
            done = FoldSse2(rows, n, out.data(), out.size());
            break;
        case Path::Avx2:
            done = FoldAvx2(rows, n, out.data(), out.size());
            break;
        case Path::Avx512:
            done = FoldAvx512(rows, n, out.data(), out.size());
            break;
#endif
        default:
            break;
    }
    // Also settles the case of no present layers: the remaining pixels become transparent black,
    // so out is always fully written.
    FoldScalar(rows, n, out.data(), done, out.size());
}
