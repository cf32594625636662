// Images of the free-design screen: the two finger badges the screen shows when a finger is done
// ("finger6") and when the whole hand is done ("finger1"), and the edit frame of stickers and
// decorations with its scale-and-turn handle and its close button. Shapes are drawn from signed
// distances with a one-pixel soft edge, so they stay smooth when the screen scales them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ContentGen.h"

namespace contentgen {
namespace {

struct Rgba {
    float r, g, b, a;
};

class Canvas {
public:
    explicit Canvas(int size) : size_(size), px_(size_t(size) * size, Rgba{0, 0, 0, 0}) {}

    // Paints `c` over the pixels where `dist` (pixels, negative inside) is inside the shape.
    void Fill(const std::function<float(float, float)>& dist, Rgba c) {
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                const float d = dist(float(x) + 0.5f, float(y) + 0.5f);
                const float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * c.a;
                if (cover <= 0) continue;
                Rgba& p = px_[size_t(y) * size_ + x];
                const float a = cover + p.a * (1 - cover);
                if (a <= 0) continue;
                p.r = (c.r * cover + p.r * p.a * (1 - cover)) / a;
                p.g = (c.g * cover + p.g * p.a * (1 - cover)) / a;
                p.b = (c.b * cover + p.b * p.a * (1 - cover)) / a;
                p.a = a;
            }
    }

    // Rows from the top (image order) written bottom row first (texture order).
    std::string Png() const {
        std::vector<std::uint8_t> out(size_t(size_) * size_ * 4);
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                const Rgba& p = px_[size_t(size_ - 1 - y) * size_ + x];
                std::uint8_t* o = &out[(size_t(y) * size_ + x) * 4];
                o[0] = std::uint8_t(std::lround(std::clamp(p.r, 0.0f, 1.0f) * 255));
                o[1] = std::uint8_t(std::lround(std::clamp(p.g, 0.0f, 1.0f) * 255));
                o[2] = std::uint8_t(std::lround(std::clamp(p.b, 0.0f, 1.0f) * 255));
                o[3] = std::uint8_t(std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255));
            }
        return EncodePng(size_, size_, out);
    }

private:
    int size_;
    std::vector<Rgba> px_;
};

Rgba Hex(std::uint32_t rgb, float a = 1) {
    return {float((rgb >> 16) & 255) / 255, float((rgb >> 8) & 255) / 255, float(rgb & 255) / 255,
            a};
}

std::function<float(float, float)> Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

std::function<float(float, float)> Ring(float cx, float cy, float r, float half) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - half; };
}

// A rounded box of half extents (hx, hy) and corner radius r.
std::function<float(float, float)> RoundBox(float cx, float cy, float hx, float hy, float r) {
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - hx + r, qy = std::fabs(y - cy) - hy + r;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
               std::min(std::max(qx, qy), 0.0f) - r;
    };
}

// A stroke of half width `half` from (ax, ay) to (bx, by).
std::function<float(float, float)> Segment(float ax, float ay, float bx, float by, float half) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - dx * t, py - dy * t) - half;
    };
}

// A medal: a disc with a ring, a finger with a painted nail in the middle; `hand` adds four
// smaller fingers beside it (the whole hand done), otherwise a check mark tells one finger.
std::string Badge(Rgba disc, Rgba ring, Rgba nail, bool hand) {
    const int n = 256;
    Canvas c(n);
    c.Fill(Disc(128, 128, 122), Hex(0x000000, 0.18f));
    c.Fill(Disc(128, 124, 118), disc);
    c.Fill(Ring(128, 124, 104, 6), ring);
    const Rgba skin = Hex(0xF6D2BC), white = Hex(0xFFFFFF);
    if (hand) {
        const float xs[4] = {70, 100, 156, 186}, tops[4] = {98, 72, 72, 98};
        for (int i = 0; i < 4; ++i) {
            c.Fill(RoundBox(xs[i], tops[i] + 60, 13, 60, 13), skin);
            c.Fill(RoundBox(xs[i], tops[i] + 12, 9, 12, 9), nail);
        }
    }
    c.Fill(RoundBox(128, 140, 22, 84, 22), skin);
    c.Fill(RoundBox(128, 82, 16, 22, 15), nail);
    c.Fill(RoundBox(122, 76, 4, 9, 4), Hex(0xFFFFFF, 0.55f));
    if (!hand) {
        c.Fill(Disc(186, 186, 40), Hex(0x43A047));
        c.Fill(Segment(166, 186, 181, 201, 7), white);
        c.Fill(Segment(181, 201, 206, 171, 7), white);
    }
    return c.Png();
}

// The edit frame: a dashed square line (white over a dark outline) on a clear middle.
std::string Frame() {
    const int n = 128;
    Canvas c(n);
    const float lo = 6, hi = 122, dash = 12;
    auto dashed = [=](float half) {
        return [=](float x, float y) {
            const float edge = std::min(
                {std::fabs(x - lo), std::fabs(x - hi), std::fabs(y - lo), std::fabs(y - hi)});
            const bool inside = x > lo - half && x < hi + half && y > lo - half && y < hi + half;
            const float along = (std::fabs(x - lo) < std::fabs(y - lo)) ? y : x;
            const bool gap = std::fmod(along, 2 * dash) > dash;
            return inside && !gap ? edge - half : 10.0f;
        };
    };
    c.Fill(dashed(3.5f), Hex(0x333333, 0.6f));
    c.Fill(dashed(2.0f), Hex(0xFFFFFF));
    return c.Png();
}

// The corner handle: a blue disc with a curved double arrow (turn and stretch).
std::string Handle() {
    const int n = 96;
    Canvas c(n);
    c.Fill(Disc(48, 48, 44), Hex(0xFFFFFF));
    c.Fill(Disc(48, 48, 38), Hex(0x1E88E5));
    const Rgba white = Hex(0xFFFFFF);
    c.Fill(Segment(30, 66, 66, 30, 5), white);
    c.Fill(Segment(30, 66, 30, 48, 5), white);
    c.Fill(Segment(30, 66, 48, 66, 5), white);
    c.Fill(Segment(66, 30, 48, 30, 5), white);
    c.Fill(Segment(66, 30, 66, 48, 5), white);
    return c.Png();
}

// The close button: a red disc with a white cross.
std::string Close() {
    const int n = 96;
    Canvas c(n);
    c.Fill(Disc(48, 48, 44), Hex(0xFFFFFF));
    c.Fill(Disc(48, 48, 38), Hex(0xE53935));
    c.Fill(Segment(33, 33, 63, 63, 6), Hex(0xFFFFFF));
    c.Fill(Segment(33, 63, 63, 33, 6), Hex(0xFFFFFF));
    return c.Png();
}

}  // namespace

void GenerateFreeModeScreenImages(Output& out) {
    out.Write("GameRes/checkpoint/finger6.png",
              Badge(Hex(0xF8BBD0), Hex(0xE86A92), Hex(0xE53966), false));
    out.Write("GameRes/checkpoint/finger1.png",
              Badge(Hex(0xFFE082), Hex(0xFFB300), Hex(0xE53966), true));
    out.Write("GameRes/UI/EditFrame.png", Frame());
    out.Write("GameRes/UI/EditHandle.png", Handle());
    out.Write("GameRes/UI/EditClose.png", Close());
}

}  // namespace contentgen
