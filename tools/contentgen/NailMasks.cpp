// The images the nail-fixing and SVG tools load: the filer's paint mask over the free edge, the
// dot of the dotted zone outlines and the bare-plate masks (alpha = the plate's area in its
// texture space) of the five plate shapes.
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/ContentGen.h"
#include "tools/contentgen/HandGeometry.h"

namespace contentgen {
namespace {

uint32_t Crc(const std::string& bytes, size_t from) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ uint8_t(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Be32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char((v >> shift) & 0xFF));
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    Be32(png, uint32_t(data.size()));
    const size_t start = png.size();
    png.append(type, 4);
    png += data;
    Be32(png, Crc(png, start));
}

}  // namespace

// RGBA rows given bottom row first (texture order); PNG stores the top row first.
std::string EncodePng(int w, int h, const std::vector<uint8_t>& rgba) {
    std::string raw;
    for (int y = h - 1; y >= 0; --y) {
        raw.push_back(0);
        raw.append(reinterpret_cast<const char*>(&rgba[size_t(y) * size_t(w) * 4]), size_t(w) * 4);
    }
    libdeflate_compressor* c = libdeflate_alloc_compressor(9);
    std::string z(libdeflate_zlib_compress_bound(c, raw.size()), '\0');
    z.resize(libdeflate_zlib_compress(c, raw.data(), raw.size(), z.data(), z.size()));
    libdeflate_free_compressor(c);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    Be32(ihdr, uint32_t(w));
    Be32(ihdr, uint32_t(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

namespace {

// White with the given alpha per texel centre (u, v in 0..1, v = 0 at the bottom row).
template <class F>
std::string AlphaMask(int size, F alpha) {
    std::vector<uint8_t> px(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float a =
                std::clamp(alpha((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size)),
                           0.0f, 1.0f);
            uint8_t* p = &px[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(a * 255.0f));
        }
    return EncodePng(size, size, px);
}

}  // namespace

void GenerateNailMasks(Output& out) {
    // The filer paints the free edge: the top of the plate's texture (v near 1), fading in.
    out.Write("Other/Image/luojiamask.png",
              AlphaMask(64, [](float, float v) { return (v - 0.55f) / 0.15f; }));
    // The dot of the SVG zones' dotted outlines: a soft white disc.
    out.Write("Other/Image/SvgDottedLine.png", AlphaMask(32, [](float u, float v) {
                  float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
                  return (0.42f - d) * 16.0f;
              }));
    // Plate n: the area of that plate's outline (the plate meshes' texture space), so a painted
    // share counted against the mask can reach the whole plate.
    for (int n = 1; n <= 5; ++n)
        out.Write(
            "Other/Image/NakedPlateMask/jiapian00" + std::to_string(n) + "_mask.png",
            AlphaMask(256, [n](float u, float v) { return NailPlateCoverage(n, u, v, 256); }));
}

}  // namespace contentgen
