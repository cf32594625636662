#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// PNG row filter (the filter type byte of a row).
enum class PngFilter : uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

struct PngEncodeOptions {
    // Each row's filter chosen among None, Sub, Up and Average by the least sum of its filtered
    // bytes taken as signed (libpng's heuristic, in one pass over the row). On painted nail images
    // this leaves deflate so much less to do that it pays for the pass; off, every row takes
    // `filter` (bench/png_encode.cpp measures both).
    bool adaptive = true;
    PngFilter filter = PngFilter::Up;
    // libdeflate level (1..12). With adaptive rows 5 is the knee: within 1 % of libpng's default
    // size at about a quarter of its time; 4 is 4 % larger, 6 is 2 % smaller for 30 % more time.
    int level = 5;
};

// A decoded image: 8-bit RGB or RGBA, tightly packed rows.
struct PngImage {
    int width = 0;
    int height = 0;
    int channels = 0;  // 3 (RGB8) or 4 (RGBA8)
    std::vector<uint8_t> pixels;
};

// PNG reading (libspng) and writing (our own chunk writer over libdeflate) on plain byte buffers.
// PNG stores rows top-first; `bottomFirst` selects the texture convention where row 0 is the
// bottom. Nothing here logs: failures come back as false plus a message for the caller to report.
class PngCodec {
public:
    // Largest accepted width or height; bigger images are refused before any allocation.
    static constexpr uint32_t kMaxDimension = 16384;

    // True if `bytes` starts with the PNG signature.
    static bool HasSignature(std::span<const uint8_t> bytes);

    // Decodes any PNG colour type and bit depth. The result is RGBA8 when the file carries alpha
    // (an alpha channel or a tRNS chunk) or `forceAlpha` is set, RGB8 otherwise.
    static bool Decode(std::span<const uint8_t> bytes, PngImage& out, bool bottomFirst,
                       bool forceAlpha, std::string* error);

    // Encodes tightly packed 8-bit pixels (`channels` 3 or 4). Returns an empty vector on bad
    // arguments.
    static std::vector<uint8_t> Encode(const uint8_t* pixels, int width, int height, int channels,
                                       bool bottomFirst, const PngEncodeOptions& options = {});
};

}  // namespace engine
