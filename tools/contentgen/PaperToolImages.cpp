// The images the paper-mask and graffiti tools load: for every catalogue paper mask the pattern
// laid on the nail ("_short" / "_long", opaque where paint lands, the size of the bare-plate
// masks so the two can be cut together) and the paper sheet stamped from it ("_s" / "_l",
// paper-coloured with the pattern cut out); for every catalogue graffiti pattern a few small
// coloured stamps.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "tools/contentgen/ContentGen.h"

namespace contentgen {
namespace {

constexpr int kPaperSize = 256;  // as the bare-plate masks
constexpr int kStampSize = 64;

struct Rgb {
    uint8_t r, g, b;
};

// Inside-test of a shape at texel centre (u, v), v = 0 at the bottom.
using Shape = std::function<bool(float u, float v)>;

// `inside` texels get `in` (alpha 255), the others `out` with alpha `outAlpha`; hard edges, so
// every texel is either fully in the pattern or fully out.
std::string Paint(int size, const Shape& inside, Rgb in, Rgb out, uint8_t inAlpha,
                  uint8_t outAlpha) {
    std::vector<uint8_t> px(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool hit =
                inside((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size));
            const Rgb c = hit ? in : out;
            uint8_t* p = &px[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = hit ? inAlpha : outAlpha;
        }
    return EncodePng(size, size, px);
}

bool Heart(float u, float v, float stretch) {
    const float x = (u - 0.5f) * 2.8f;
    const float y = (v - 0.47f) * 2.8f * stretch;
    const float a = x * x + y * y - 1.0f;
    return a * a * a - x * x * y * y * y <= 0.0f;
}

bool Star(float u, float v, float stretch, float outer) {
    const float x = u - 0.5f;
    const float y = (v - 0.5f) * stretch;
    // Even-odd test against the ten corners of a five-pointed star, one point up.
    std::array<std::array<float, 2>, 10> corner{};
    for (int i = 0; i < 10; ++i) {
        const float r = (i % 2 == 0) ? outer : outer * 0.42f;
        const float a = std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
        corner[size_t(i)] = {r * std::cos(a), r * std::sin(a)};
    }
    bool in = false;
    for (size_t i = 0, j = 9; i < 10; j = i++) {
        const auto& a = corner[i];
        const auto& b = corner[j];
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
            in = !in;
    }
    return in;
}

bool Stripe(float u, float v, float stretch) {
    const float t = (u + v * stretch) * 3.0f;
    return t - std::floor(t) < 0.45f;
}

// A French tip: the free edge above a smile line.
bool French(float u, float v, float stretch) {
    const float x = (u - 0.5f) * 2.0f;
    return v > 1.0f - (0.3f - 0.12f * x * x) / stretch;
}

struct PaperMask {
    const char* name;
    std::function<bool(float, float, float)> shape;
};

void WritePaperMask(Output& out, const PaperMask& m) {
    const Rgb paper{244, 238, 228};
    const Rgb pattern{255, 255, 255};
    const std::string base = std::string("Other/ZavuZirs/PaperMask/") + m.name + "/" + m.name;
    // Long plates get the pattern a little squeezed along the plate, so it keeps its look.
    for (const auto& [shortSuffix, sheetSuffix, stretch] :
         {std::tuple{"_short", "_s", 1.0f}, std::tuple{"_long", "_l", 1.25f}}) {
        Shape inside = [&m, stretch = stretch](float u, float v) { return m.shape(u, v, stretch); };
        out.Write(base + shortSuffix + ".png", Paint(kPaperSize, inside, pattern, pattern, 255, 0));
        out.Write(base + sheetSuffix + ".png", Paint(kPaperSize, inside, paper, paper, 0, 255));
    }
}

// A soft-edged coloured stamp.
std::string Stamp(Rgb c, const std::function<float(float, float)>& coverage) {
    std::vector<uint8_t> px(size_t(kStampSize) * size_t(kStampSize) * 4);
    for (int y = 0; y < kStampSize; ++y)
        for (int x = 0; x < kStampSize; ++x) {
            const float a =
                std::clamp(coverage((float(x) + 0.5f) / kStampSize, (float(y) + 0.5f) / kStampSize),
                           0.0f, 1.0f);
            uint8_t* p = &px[(size_t(y) * kStampSize + size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = uint8_t(std::lround(a * 255.0f));
        }
    return EncodePng(kStampSize, kStampSize, px);
}

float Disc(float u, float v, float radius) {
    const float d = std::hypot(u - 0.5f, v - 0.5f);
    return (radius - d) * float(kStampSize) * 0.5f;
}

float Ring(float u, float v, float radius, float width) {
    const float d = std::abs(std::hypot(u - 0.5f, v - 0.5f) - radius);
    return (width - d) * float(kStampSize) * 0.5f;
}

}  // namespace

void GeneratePaperToolImages(Output& out) {
    const PaperMask masks[] = {
        {"heart", [](float u, float v, float s) { return Heart(u, v, s); }},
        {"star", [](float u, float v, float s) { return Star(u, v, s, 0.36f); }},
        {"stripe", [](float u, float v, float s) { return Stripe(u, v, s); }},
        {"french", [](float u, float v, float s) { return French(u, v, s); }},
    };
    for (const PaperMask& m : masks) WritePaperMask(out, m);

    const std::string g = "Other/ZavuZirs/Graffiti/";
    // Fine sparkles.
    const Rgb thin[] = {{255, 255, 255}, {255, 196, 220}, {250, 214, 120}};
    for (int k = 0; k < 3; ++k)
        out.Write(
            g + "pen_thin/pen_thin_0" + std::to_string(k + 1) + ".png",
            Stamp(thin[k], [k](float u, float v) { return Disc(u, v, 0.16f + 0.04f * float(k)); }));
    // Round dots and rings.
    const Rgb round[] = {{232, 80, 91}, {59, 206, 172}, {46, 134, 171}, {255, 210, 63}};
    for (int k = 0; k < 4; ++k)
        out.Write(g + "pen_round/pen_round_0" + std::to_string(k + 1) + ".png",
                  Stamp(round[k], [k](float u, float v) {
                      return k % 2 == 0 ? Disc(u, v, 0.4f) : Ring(u, v, 0.34f, 0.08f);
                  }));
    // Wide: stars and hearts.
    out.Write(g + "pen_wide/pen_wide_01.png", Stamp({142, 68, 173}, [](float u, float v) {
                  return Star(u, v, 1.0f, 0.48f) ? 1.0f : 0.0f;
              }));
    out.Write(g + "pen_wide/pen_wide_02.png", Stamp({232, 80, 91}, [](float u, float v) {
                  return Heart(u, v, 1.0f) ? 1.0f : 0.0f;
              }));
}

}  // namespace contentgen
