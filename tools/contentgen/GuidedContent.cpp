// Images of the finish screen: the rewarded video's play badge and the coin that flies into the
// counter (a gold disc with a lighter rim and a stamped centre).
#include <cmath>
#include <cstdint>
#include <vector>

#include "ContentGen.h"

namespace contentgen {
namespace {

void Put(std::vector<std::uint8_t>& px, int size, int x, int y, const float rgba[4]) {
    std::uint8_t* p = &px[(size_t(y) * size + x) * 4];
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(std::lround(rgba[i] * 255.0f));
}

// A white disc with a play triangle cut in the badge's colour.
std::vector<std::uint8_t> PlayBadge(int size) {
    std::vector<std::uint8_t> px(size_t(size) * size * 4, 0);
    const float c = (size - 1) / 2.0f, r = size * 0.48f;
    const float white[4] = {1, 1, 1, 1}, play[4] = {0.91f, 0.34f, 0.5f, 1};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = float(x) - c, dy = float(y) - c;
            if (dx * dx + dy * dy > r * r) continue;
            // Triangle pointing right: |dy| <= (0.3 r - dx) * 0.6 for dx from -0.25 r.
            const bool tri =
                dx >= -0.25f * r && std::fabs(dy) <= (0.35f * r - dx) * 0.62f && dx <= 0.35f * r;
            Put(px, size, x, y, tri ? play : white);
        }
    return px;
}

std::vector<std::uint8_t> Coin(int size) {
    std::vector<std::uint8_t> px(size_t(size) * size * 4, 0);
    const float c = (size - 1) / 2.0f, r = size * 0.48f;
    const float rim[4] = {1.0f, 0.84f, 0.3f, 1}, face[4] = {0.98f, 0.72f, 0.1f, 1},
                mark[4] = {1.0f, 0.9f, 0.5f, 1};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = float(x) - c, dy = float(y) - c, d = std::sqrt(dx * dx + dy * dy);
            if (d > r) continue;
            const bool centre = std::fabs(dx) < 0.12f * r && std::fabs(dy) < 0.45f * r;
            Put(px, size, x, y, d > 0.8f * r ? rim : centre ? mark : face);
        }
    return px;
}

}  // namespace

void GenerateGuidedContent(Output& out) {
    const int n = 64;
    out.Write("GameRes/UI/VideoIcon.png", EncodePng(n, n, PlayBadge(n)));
    out.Write("GameRes/UI/Coin.png", EncodePng(n, n, Coin(n)));
}

}  // namespace contentgen
