// Images of the menus: the two faces of the main menu's artworks button (a grey locked frame
// and a pink picture frame).
#include <cstdint>
#include <string>
#include <vector>

#include "ContentGen.h"

namespace contentgen {
namespace {

std::vector<std::uint8_t> Frame(int size, const std::uint8_t border[3], const std::uint8_t fill[3]) {
    std::vector<std::uint8_t> px(size_t(size) * size * 4);
    const int b = size / 10;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool edge = x < b || y < b || x >= size - b || y >= size - b;
            const std::uint8_t* c = edge ? border : fill;
            std::uint8_t* p = &px[(size_t(y) * size + x) * 4];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    return px;
}

}  // namespace

void GenerateScreenImages(Output& out) {
    const int n = 64;
    const std::uint8_t grey[3] = {120, 120, 120}, light[3] = {200, 200, 200};
    const std::uint8_t pink[3] = {232, 106, 146}, cream[3] = {255, 248, 240};
    out.Write("GameRes/UI/ArtworkLocked.png", EncodePng(n, n, Frame(n, grey, light)));
    out.Write("GameRes/UI/ArtworkNormal.png", EncodePng(n, n, Frame(n, pink, cream)));
}

}  // namespace contentgen
