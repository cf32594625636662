// The sticker and decoration images the catalogue names: small flat shapes, transparent
// around them, so a placed item is easy to see on any base colour.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/ContentGen.h"

namespace contentgen {
namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// A size x size image whose texel (u, v in [-1, 1], v up) is inside when `inside` says so.
std::string Shape(int w, int h, Rgba fill, const std::function<bool(float, float)>& inside) {
    std::vector<std::uint8_t> px(size_t(w) * size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (float(x) + 0.5f) / float(w) * 2 - 1;
            const float v = (float(y) + 0.5f) / float(h) * 2 - 1;
            if (!inside(u, v)) continue;
            std::uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = fill.r, p[1] = fill.g, p[2] = fill.b, p[3] = fill.a;
        }
    return EncodePng(w, h, px);
}

bool Heart(float u, float v) {
    const float x = u * 1.2f, y = v * 1.2f + 0.2f;
    const float a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}
bool Star(float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    const float t = std::atan2(v, u);
    return r <= 0.5f + 0.45f * std::cos(5 * t - 1.5708f) * 0.9f;
}
bool Cherry(float u, float v) {
    auto disc = [](float x, float y, float cx, float cy, float r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    return disc(u, v, -0.4f, -0.4f, 0.4f) || disc(u, v, 0.4f, -0.4f, 0.4f) ||
           (std::fabs(u - v * 0.2f) < 0.06f && v > -0.1f && v < 0.9f);
}
// Letters as blocky bars: a wide plate with a band cut out, readable as a word badge.
bool Badge(float u, float v) {
    return std::fabs(v) < 0.5f && std::fabs(u) < 0.95f &&
           !(std::fabs(v) < 0.15f && std::fabs(u) < 0.7f);
}
bool Disc(float u, float v) {
    return u * u + v * v <= 0.9f;
}
bool Diamond(float u, float v) {
    return std::fabs(u) + std::fabs(v) <= 0.95f;
}

}  // namespace

void GenerateDecorImages(Output& out) {
    const std::string st = "GameRes/Sticker/Texture/";
    out.Write(st + "heart.png", Shape(64, 64, {230, 40, 90, 255}, Heart));
    out.Write(st + "star.png", Shape(64, 64, {250, 200, 40, 255}, Star));
    out.Write(st + "cherry.png", Shape(64, 64, {200, 20, 40, 255}, Cherry));
    out.Write(st + "love.png", Shape(128, 64, {240, 90, 160, 255}, Badge));
    out.Write(st + "wow.png", Shape(128, 64, {60, 150, 240, 255}, Badge));
    const std::string dc = "GameRes/Decoration/Texture/";
    out.Write(dc + "pearl_white.png", Shape(64, 64, {245, 242, 235, 255}, Disc));
    out.Write(dc + "pearl_pink.png", Shape(64, 64, {250, 200, 215, 255}, Disc));
    out.Write(dc + "gem_red.png", Shape(64, 64, {210, 30, 50, 255}, Diamond));
    out.Write(dc + "gem_blue.png", Shape(64, 64, {40, 90, 220, 255}, Diamond));
}

}  // namespace contentgen
