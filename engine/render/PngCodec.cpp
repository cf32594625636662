#include "engine/render/PngCodec.h"

#include <libdeflate.h>
#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Decoded images larger than this are refused (a 16384^2 RGBA image would already be 1 GiB).
constexpr size_t kMaxDecodedBytes = size_t(512) << 20;

void PutU32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// CRC over type + data of the chunk starting at `chunk` (its length field first).
void FinishChunk(uint8_t* chunk, uint32_t dataLength) {
    PutU32(chunk, dataLength);
    uint32_t crc = libdeflate_crc32(0, chunk + 4, size_t(dataLength) + 4);
    PutU32(chunk + 8 + dataLength, crc);
}

struct SpngDeleter {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

libdeflate_compressor* CompressorFor(int level) {
    // Allocation is not free at high levels; keep one per thread and level.
    thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> cache[13];
    level = std::clamp(level, 1, 12);
    if (!cache[level]) cache[level].reset(libdeflate_alloc_compressor(level));
    return cache[level].get();
}

inline uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    if (pb <= pc) return uint8_t(b);
    return uint8_t(c);
}

// Writes the filtered form of `row` (with `prior` the row above, or null for the first row) to
// `out`.
void FilterRow(PngFilter filter, const uint8_t* row, const uint8_t* prior, uint8_t* out, size_t n,
               int bpp) {
    switch (filter) {
        case PngFilter::None:
            std::memcpy(out, row, n);
            return;
        case PngFilter::Sub:
            for (size_t i = 0; i < size_t(bpp); ++i) out[i] = row[i];
            for (size_t i = bpp; i < n; ++i) out[i] = uint8_t(row[i] - row[i - bpp]);
            return;
        case PngFilter::Up:
            if (!prior) {
                std::memcpy(out, row, n);
                return;
            }
            for (size_t i = 0; i < n; ++i) out[i] = uint8_t(row[i] - prior[i]);
            return;
        case PngFilter::Average:
            for (size_t i = 0; i < n; ++i) {
                int a = i >= size_t(bpp) ? row[i - bpp] : 0;
                int b = prior ? prior[i] : 0;
                out[i] = uint8_t(row[i] - ((a + b) >> 1));
            }
            return;
        case PngFilter::Paeth:
            if (!prior) {  // with no row above Paeth reduces to Sub
                FilterRow(PngFilter::Sub, row, nullptr, out, n, bpp);
                return;
            }
            for (size_t i = 0; i < size_t(bpp); ++i) out[i] = uint8_t(row[i] - prior[i]);
            for (size_t i = bpp; i < n; ++i)
                out[i] = uint8_t(row[i] - Paeth(row[i - bpp], prior[i], prior[i - bpp]));
            return;
    }
}

// Sum of the filtered bytes taken as signed, the libpng heuristic: the row whose sum is least
// tends to compress best.
inline uint64_t SignedSum(uint8_t v) {
    return v < 128 ? v : 256u - v;
}

// The least-sum choice among None, Sub, Up and Average (Paeth rarely wins on our images and
// costs most to work out). `prior` is the row above, zeros for the first row.
PngFilter ChooseFilter(const uint8_t* row, const uint8_t* prior, size_t n, int bpp) {
    uint64_t sum[4] = {0, 0, 0, 0};
    size_t i = 0;
#ifdef __SSE2__
    if (n >= 16) {
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi8(1);
        __m128i acc[4] = {zero, zero, zero, zero};
        auto add = [&](int f, __m128i v) {
            const __m128i mag = _mm_min_epu8(v, _mm_sub_epi8(zero, v));
            acc[f] = _mm_add_epi64(acc[f], _mm_sad_epu8(mag, zero));
        };
        for (; i + 16 <= n; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prior + i));
            __m128i a;
            if (i >= size_t(bpp))
                a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - bpp));
            else  // the first bytes have nothing to their left
                a = bpp == 4 ? _mm_slli_si128(x, 4) : _mm_slli_si128(x, 3);
            // Rounding average less the carried bit: (a + b) >> 1.
            const __m128i avg =
                _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
            add(0, x);
            add(1, _mm_sub_epi8(x, a));
            add(2, _mm_sub_epi8(x, b));
            add(3, _mm_sub_epi8(x, avg));
        }
        for (int f = 0; f < 4; ++f) {
            alignas(16) uint64_t lanes[2];
            _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc[f]);
            sum[f] = lanes[0] + lanes[1];
        }
    }
#endif
    for (; i < n; ++i) {
        const int a = i >= size_t(bpp) ? row[i - bpp] : 0, b = prior[i];
        sum[0] += SignedSum(row[i]);
        sum[1] += SignedSum(uint8_t(row[i] - a));
        sum[2] += SignedSum(uint8_t(row[i] - b));
        sum[3] += SignedSum(uint8_t(row[i] - ((a + b) >> 1)));
    }
    int best = 0;
    for (int f = 1; f < 4; ++f)
        if (sum[f] < sum[best]) best = f;
    return PngFilter(best);
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

bool PngCodec::HasSignature(std::span<const uint8_t> bytes) {
    return bytes.size() >= sizeof kSignature &&
           std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

bool PngCodec::Decode(std::span<const uint8_t> bytes, PngImage& out, bool bottomFirst,
                      bool forceAlpha, std::string* error) {
    if (bytes.empty()) return Fail(error, "empty input");
    if (!HasSignature(bytes)) return Fail(error, "not a PNG file (bad signature)");

    std::unique_ptr<spng_ctx, SpngDeleter> ctx(spng_ctx_new(0));
    if (!ctx) return Fail(error, "out of memory");
    spng_set_image_limits(ctx.get(), kMaxDimension, kMaxDimension);
    spng_set_chunk_limits(ctx.get(), size_t(16) << 20, size_t(64) << 20);
    int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    spng_ihdr ihdr{};
    if (rc == 0) rc = spng_get_ihdr(ctx.get(), &ihdr);
    if (rc != 0) return Fail(error, std::string("bad PNG header: ") + spng_strerror(rc));

    bool hasAlpha = ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                    ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    if (!hasAlpha) {
        spng_trns trns{};
        hasAlpha = spng_get_trns(ctx.get(), &trns) == 0;
    }
    const bool rgba = hasAlpha || forceAlpha;
    const int fmt = rgba ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;

    size_t size = 0;
    rc = spng_decoded_image_size(ctx.get(), fmt, &size);
    if (rc != 0) return Fail(error, std::string("unsupported PNG: ") + spng_strerror(rc));
    if (size > kMaxDecodedBytes) return Fail(error, "PNG too large");

    std::vector<uint8_t> pixels(size);
    rc = spng_decode_image(ctx.get(), pixels.data(), size, fmt, rgba ? SPNG_DECODE_TRNS : 0);
    if (rc != 0) return Fail(error, std::string("corrupt PNG: ") + spng_strerror(rc));
    // Read on to IEND so that a file cut short after its pixel data is refused as well.
    rc = spng_decode_chunks(ctx.get());
    if (rc != 0) return Fail(error, std::string("truncated PNG: ") + spng_strerror(rc));

    const int channels = rgba ? 4 : 3;
    const size_t stride = size_t(ihdr.width) * channels;
    if (bottomFirst) {
        for (size_t top = 0, bottom = ihdr.height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(pixels.begin() + top * stride, pixels.begin() + (top + 1) * stride,
                             pixels.begin() + bottom * stride);
    }
    out.width = int(ihdr.width);
    out.height = int(ihdr.height);
    out.channels = channels;
    out.pixels = std::move(pixels);
    return true;
}

std::vector<uint8_t> PngCodec::Encode(const uint8_t* pixels, int width, int height, int channels,
                                      bool bottomFirst, const PngEncodeOptions& options) {
    if (!pixels || width <= 0 || height <= 0 || uint32_t(width) > kMaxDimension ||
        uint32_t(height) > kMaxDimension || (channels != 3 && channels != 4))
        return {};

    const size_t stride = size_t(width) * channels;
    const size_t filteredStride = stride + 1;
    // The filtered rows are kept per thread between calls: a fresh 4 MB buffer per capture costs
    // about as much in page faults as the filtering itself. Every byte is written before it is
    // read.
    const size_t filteredSize = filteredStride * height;
    thread_local std::unique_ptr<uint8_t[]> scratch;
    thread_local size_t scratchSize = 0;
    thread_local std::vector<uint8_t> zeroRow;  // the row above the first
    if (scratchSize < filteredSize) {
        scratch.reset(new uint8_t[filteredSize]);
        scratchSize = filteredSize;
    }
    if (options.adaptive && zeroRow.size() < stride) zeroRow.assign(stride, 0);
    uint8_t* filtered = scratch.get();
    auto sourceRow = [&](int pngRow) {
        return pixels + size_t(bottomFirst ? height - 1 - pngRow : pngRow) * stride;
    };
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = filtered + size_t(y) * filteredStride;
        const uint8_t* row = sourceRow(y);
        const uint8_t* prior = y > 0 ? sourceRow(y - 1) : nullptr;
        const PngFilter filter =
            options.adaptive ? ChooseFilter(row, prior ? prior : zeroRow.data(), stride, channels)
                             : options.filter;
        dst[0] = uint8_t(filter);
        FilterRow(filter, row, prior, dst + 1, stride, channels);
    }

    libdeflate_compressor* compressor = CompressorFor(options.level);
    if (!compressor) return {};
    const size_t bound = libdeflate_zlib_compress_bound(compressor, filteredSize);
    // Only the compressed length of this is ever touched, so its size costs nothing.
    std::unique_ptr<uint8_t[]> zdata(new uint8_t[bound]);
    const size_t zsize =
        libdeflate_zlib_compress(compressor, filtered, filteredSize, zdata.get(), bound);
    if (zsize == 0 || zsize > 0x7FFFFFFFu) return {};

    // signature, IHDR (12 + 13), IDAT (12 + data), IEND (12)
    const size_t idatOffset = 8 + 25;
    std::vector<uint8_t> png(idatOffset + 12 + zsize + 12);
    std::memcpy(png.data(), kSignature, 8);

    uint8_t* ihdr = png.data() + 8;
    std::memcpy(ihdr + 4, "IHDR", 4);
    PutU32(ihdr + 8, uint32_t(width));
    PutU32(ihdr + 12, uint32_t(height));
    ihdr[16] = 8;                        // bit depth
    ihdr[17] = channels == 4 ? 6 : 2;    // truecolour with or without alpha
    ihdr[18] = ihdr[19] = ihdr[20] = 0;  // deflate, adaptive filtering method, no interlace
    FinishChunk(ihdr, 13);

    uint8_t* idat = png.data() + idatOffset;
    std::memcpy(idat + 4, "IDAT", 4);
    std::memcpy(idat + 8, zdata.get(), zsize);
    FinishChunk(idat, uint32_t(zsize));

    uint8_t* iend = idat + 12 + zsize;
    std::memcpy(iend + 4, "IEND", 4);
    FinishChunk(iend, 0);
    return png;
}

}  // namespace engine
