// The images the sponge, base-map and light-oil tools load: band masks and tips of the sponge
// (bands of the nail's texture space, band 0 at the top or on the right), the bare-plate masks
// the free sponge reads, shadow and highlight shading, the catalogue's base maps and the neutral
// nail and light-oil textures. Small and plain: they make the tools' behaviour visible.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/ContentGen.h"
#include "tools/contentgen/HandGeometry.h"

namespace contentgen {
namespace {

struct Rgba {
    float r, g, b, a;
};

// A size x size image from `fn(u, v)` at texel centres (v = 0 at the bottom row).
template <class F>
std::string Image(int size, F fn) {
    std::vector<uint8_t> px(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Rgba c = fn((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size));
            uint8_t* p = &px[(size_t(y) * size_t(size) + size_t(x)) * 4];
            const float ch[4] = {c.r, c.g, c.b, c.a};
            for (int i = 0; i < 4; ++i)
                p[i] = uint8_t(std::lround(std::clamp(ch[i], 0.0f, 1.0f) * 255.0f));
        }
    return EncodePng(size, size, px);
}

// Where band `band` of `parts` lies along the band axis: [lo, hi). Band 0 is at the top (rows)
// or on the right (columns), so the bake's order matches what the player painted.
void BandRange(int parts, int band, float& lo, float& hi) {
    hi = 1.0f - float(band) / float(parts);
    lo = 1.0f - float(band + 1) / float(parts);
}

// The band axis coordinate: v for rows stacked vertically, u for columns.
float Axis(bool vertical, float u, float v) {
    return vertical ? v : u;
}

void SpongeImages(Output& out) {
    const std::string dir = "Other/Image/SpongeMaskAndAreaTip/";
    const char* letters[] = {"R", "G", "B"};
    struct Prefix {
        const char* name;
        bool vertical;
    };
    // No prefix: the level-data sponge, which bakes vertically.
    const Prefix prefixes[] = {{"", true}, {"vertical_", true}, {"horizontal_", false}};
    for (const Prefix& pre : prefixes)
        for (int parts = 2; parts <= 3; ++parts) {
            const std::string stem = dir + pre.name + std::to_string(parts) + "Parts";
            for (int band = 0; band < parts; ++band) {
                float lo, hi;
                BandRange(parts, band, lo, hi);
                // Mask: the band at alpha 140 - counted (above half), and a faint preview of the
                // band once tinted with the sponge's colour.
                out.Write(stem + "MaskImage" + letters[band] + ".png",
                          Image(64, [&](float u, float v) {
                              const float t = Axis(pre.vertical, u, v);
                              return Rgba{1, 1, 1, t >= lo && t < hi ? 140 / 255.0f : 0.0f};
                          }));
                // Tip: the band's outline only, so the band's colour shows as it is painted.
                out.Write(stem + "TipImage" + letters[band] + ".png",
                          Image(64, [&](float u, float v) {
                              const float t = Axis(pre.vertical, u, v);
                              const float edge = std::min(std::fabs(t - lo), std::fabs(t - hi));
                              return Rgba{1, 1, 1, edge < 0.03f ? 1.0f : 0.0f};
                          }));
            }
            // Overview: every band boundary.
            out.Write(stem + "Tip.png", Image(64, [&](float u, float v) {
                          const float t = Axis(pre.vertical, u, v) * float(parts);
                          const float edge = std::fabs(t - std::round(t)) / float(parts);
                          return Rgba{1, 1, 1, edge < 0.02f ? 1.0f : 0.0f};
                      }));
        }
}

// Plate n: the area of that plate's outline in its texture space (as the bare-plate masks under
// Other/Image/NakedPlateMask).
float PlateAlpha(int n, float u, float v) {
    return NailPlateCoverage(n, u, v, 128);
}

void PlateMasks(Output& out) {
    for (int n = 1; n <= 5; ++n)
        out.Write("Other/ZavuZirs/NakedPlateMask/jiapian00" + std::to_string(n) + "_mask.png",
                  Image(128, [n](float u, float v) {
                      return Rgba{1, 1, 1, PlateAlpha(n, u, v)};
                  }));
}

// Shadow darkens the sides of the nail, highlight is a soft stripe left of the middle; long
// plates get narrower shading.
void Shading(Output& out, const std::string& dir) {
    for (int isLong = 0; isLong <= 1; ++isLong) {
        const float width = isLong ? 0.18f : 0.25f;
        const std::string s = isLong ? "_long" : "_short";
        out.Write(dir + "shadow" + s + ".png", Image(64, [width](float u, float) {
                      const float side = std::min(u, 1 - u);
                      return Rgba{0.1f, 0.05f, 0.08f, 0.35f * std::max(0.0f, 1 - side / width)};
                  }));
        out.Write(dir + "highlight" + s + ".png", Image(64, [width](float u, float v) {
                      const float d = std::fabs(u - 0.32f) / (width * 0.5f);
                      return Rgba{1, 1, 1, 0.5f * std::max(0.0f, 1 - d) * (0.4f + 0.6f * v)};
                  }));
    }
}

// A base map: its colour with a light diagonal pattern of its kind.
Rgba BaseMapColour(const std::string& type, int index, float u, float v) {
    static const Rgba palette[] = {{0.93f, 0.36f, 0.45f, 1}, {0.98f, 0.75f, 0.80f, 1},
                                   {0.55f, 0.38f, 0.75f, 1}, {0.30f, 0.62f, 0.86f, 1},
                                   {0.36f, 0.78f, 0.62f, 1}, {0.98f, 0.84f, 0.36f, 1},
                                   {0.96f, 0.55f, 0.30f, 1}, {0.85f, 0.20f, 0.25f, 1},
                                   {0.20f, 0.20f, 0.28f, 1}, {0.95f, 0.93f, 0.90f, 1}};
    Rgba c = palette[size_t(index) % 10];
    float k = 1.0f;
    if (type == "bling") {
        const float spark = std::sin(u * 90.0f) * std::sin(v * 80.0f);
        k = spark > 0.8f ? 1.35f : 1.0f;
    } else if (type == "marble") {
        k = 0.85f + 0.15f * std::sin((u + v) * 18.0f + std::sin(u * 7.0f) * 2.0f);
    }
    return Rgba{c.r * k, c.g * k, c.b * k, 1};
}

void BaseMaps(Output& out) {
    const std::string root = "Other/ZavuZirs/BaseMapImage/";
    struct Type {
        const char* name;
        std::vector<std::string> nums;
    };
    const Type types[] = {
        {"pt", {"pt01", "pt02", "pt03", "pt04", "pt05", "pt06", "pt07", "pt08", "pt09", "pt10"}},
        {"bling", {"01", "02", "03"}},
        {"marble", {"01", "02", "03"}},
    };
    for (const Type& t : types) {
        const std::string type = t.name;
        const std::string folder = root + type + "/";
        for (size_t i = 0; i < t.nums.size(); ++i) {
            const int index = int(i) + (type == "pt" ? 0 : type == "bling" ? 3 : 6);
            out.Write(folder + t.nums[i] + ".png", Image(64, [&](float u, float v) {
                          return BaseMapColour(type, index, u, v);
                      }));
            // The paint layer lies over the finished colour as the bare nail, and the brush wipes
            // it away where it passes: the polish appears under the brush, and what the counter
            // sees change is what the player has covered.
            out.Write(folder + t.nums[i] + "_change.png", Image(64, [&](float, float v) {
                          return Rgba{0.96f, 0.80f, 0.76f + 0.04f * v, 1};
                      }));
        }
        // Shared shading: pt keeps it in a folder named after the type, the others in their own.
        const std::string shading = type == "pt" ? folder + "pt/" : folder;
        out.Write(shading + "shadow.png", Image(64, [](float u, float) {
                      return Rgba{0, 0, 0, 0.3f * std::max(0.0f, 1 - std::min(u, 1 - u) / 0.2f)};
                  }));
        out.Write(
            shading + "highlight.png", Image(64, [](float u, float v) {
                return Rgba{1, 1, 1, 0.45f * std::max(0.0f, 1 - std::fabs(u - 0.3f) / 0.1f) * v};
            }));
        out.Write(
            shading + "highlight_change.png", Image(64, [](float u, float v) {
                return Rgba{1, 1, 1, 0.6f * std::max(0.0f, 1 - std::fabs(u - 0.3f) / 0.12f) * v};
            }));
    }
}

void LightOil(Output& out) {
    // The bare nail's neutral colour, and the gloss the light oil fades to.
    out.Write("Other/Image/LightOil/NakedNail4/1024.png", Image(64, [](float u, float v) {
                  return Rgba{0.96f, 0.80f, 0.76f + 0.04f * v, 1};
              }));
    out.Write("Other/Image/LightOil/NakedNail4/01.png", Image(64, [](float u, float v) {
                  const float d = std::fabs(u - 0.35f) / 0.15f;
                  return Rgba{1, 1, 1, 0.15f + 0.45f * std::max(0.0f, 1 - d) * v};
              }));
}

// The demonstration guided design "DEMO" the level-data tool templates name: per finger folder
// (1 to 5) a solid-colour layer, a two-colour sponge layer and a thumbnail picture with its mask;
// the design's shadow ("_yy") and highlight ("_gg").
void DemoDesign(Output& out) {
    const std::string dir = "Other/ZavuZirs/DEMO/";
    for (int f = 1; f <= 5; ++f) {
        const std::string folder = dir + std::to_string(f) + "/";
        out.Write(folder + "solid_E8505B.png", Image(64, [](float, float) {
                      return Rgba{0xE8 / 255.0f, 0x50 / 255.0f, 0x5B / 255.0f, 1};
                  }));
        out.Write(folder + "sponge_2E86AB.FFD23F.png", Image(64, [](float, float v) {
                      return Rgba{0.18f + 0.82f * v, 0.53f + 0.29f * v, 0.67f - 0.42f * v, 1};
                  }));
        // A heart: the picture the player fills in, and the pixels that count.
        auto heart = [](float u, float v) {
            const float x = (u - 0.5f) * 2.4f, y = (v - 0.45f) * 2.4f;
            const float a = x * x + y * y - 1;
            return a * a * a - x * x * y * y * y <= 0;
        };
        out.Write(folder + "thumb_heart.png", Image(64, [heart](float u, float v) {
                      return heart(u, v) ? Rgba{0.95f, 0.3f, 0.45f, 1} : Rgba{1, 1, 1, 0};
                  }));
        out.Write(folder + "thumb_heart_mask.png", Image(64, [heart](float u, float v) {
                      return Rgba{1, 1, 1, heart(u, v) ? 1.0f : 0.0f};
                  }));
    }
    out.Write(
        dir + "DEMO_yy.png", Image(64, [](float u, float) {
            return Rgba{0.1f, 0.05f, 0.08f, 0.4f * std::max(0.0f, 1 - std::min(u, 1 - u) / 0.25f)};
        }));
    out.Write(dir + "DEMO_gg.png", Image(64, [](float u, float v) {
                  return Rgba{1, 1, 1, 0.5f * std::max(0.0f, 1 - std::fabs(u - 0.32f) / 0.12f) * v};
              }));
}

}  // namespace

void GenerateBrushContent(Output& out) {
    SpongeImages(out);
    PlateMasks(out);
    Shading(out, "Other/ZavuZirs/Gradient/");
    BaseMaps(out);
    LightOil(out);
    DemoDesign(out);
}

}  // namespace contentgen
