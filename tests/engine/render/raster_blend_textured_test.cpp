// Textured and shaded blended draws four pixels at a time against the same draws pixel by pixel,
// and blended draws under a row limit against the whole draw. Random triangles (flat and in
// perspective) with point or bilinear textures (repeating a power-of-two or an odd size, or
// clamped), white, one colour or a colour per vertex, over random targets whose pixels are clear,
// opaque or partly covered, with several depth states. Frames must match byte for byte, depth
// included.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Rasterizer.h"

namespace {

using namespace engine;

// Compares two ways of drawing the same random triangles, starting from identical frames. The
// first test switches the four-pixel blend off and on; the second keeps it on and compares a draw
// limited to one span per row with the unlimited draw and with the untouched start. One seed fixes
// the start frame, the texture and the triangles, so the runs differ only in the setting under
// test. The width of 83 is 4 * 20 + 3, which leaves three pixels over when a full row is split
// into fours.
constexpr int W = 83, H = 57;

struct Frame {
    std::vector<uint32_t> color;
    std::vector<float> depth;
    size_t written = 0;
};

enum class Colour { White, One, PerVertex };

struct Case {
    const char* name;
    bool perspective;
    bool bilinear;
    // Zero for both means no texels: the texture is still attached to the draw, but with no size.
    int tw, th;
    bool clamp;
    Colour colour;
    CompareFunction zFunc;  // Always: no depth test
    bool zWrite;
};

// Takes its numbers from the caller's generator, so the triangles drawn afterwards depend on the
// texture's size too. Both runs of a case use the same size and therefore stay in step.
std::vector<uint32_t> Texels(int tw, int th, std::mt19937& rng) {
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 3);
    std::vector<uint32_t> t(size_t(tw) * th);
    for (auto& p : t) {
        const int k = kind(rng);
        // About a quarter of the texels are clear, a quarter opaque and half have a random alpha.
        const int a = k == 0 ? 0 : k == 1 ? 255 : byte(rng);
        p = PackRGBA(uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(a));
    }
    return t;
}

// Seeds its own generator, so a frame can be made again from the seed alone, whatever the case
// draws later.
Frame Start(uint32_t seed) {
    std::mt19937 rng(seed * 7919u);
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 2);
    std::uniform_real_distribution<float> unit(0, 1);
    Frame f;
    f.color.resize(W * H);
    f.depth.resize(W * H);
    for (auto& p : f.color) {
        const int k = kind(rng);
        const uint32_t a = k == 0 ? 0 : k == 1 ? 255 : uint32_t(byte(rng));
        p = PackRGBA(uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(a));
    }
    // Stored depths lie between 0 and 1 while the triangles' depths run from -0.9 to 0.9, so the
    // ordered depth tests can both pass and fail.
    for (auto& z : f.depth) z = unit(rng);
    return f;
}

// Draws the case's random triangles over `f`, with `limit` (one span per row) when given.
void Draw(const Case& cs, uint32_t seed, bool vector, Frame& f,
          const std::vector<RasterRowSpan>* limit = nullptr) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    // Has to outlive the draws below, because the texture holds only a pointer to these texels.
    const std::vector<uint32_t> texels = Texels(cs.tw, cs.th, rng);
    RasterTexture tex;
    tex.texels = texels.data();
    tex.width = cs.tw;
    tex.height = cs.th;
    tex.bilinear = cs.bilinear;
    tex.clampU = tex.clampV = cs.clamp;
    Rasterizer::SetVectorBlend(vector);
    Rasterizer r;
    r.SetTarget({f.color.data(), f.depth.data(), W, H});
    // The limit is passed as a bare pointer without a length, so the caller must supply one span
    // for each of the H rows. Null means no limit.
    r.SetRowLimit(limit ? limit->data() : nullptr);
    RasterState rs;
    rs.blend = RasterBlend::Alpha;
    rs.cull = CullMode::Off;
    rs.zTest = cs.zFunc;
    rs.zWrite = cs.zWrite;
    rs.texture = &tex;
    for (int t = 0; t < 40; ++t) {
        // Drawn for each triangle even when the case does not use it; only the One cases read it.
        const float one[4] = {unit(rng), unit(rng), unit(rng), unit(rng)};
        RasterVertex v[3];
        for (auto& p : v) {
            // Multiplying by w keeps the position after the division unchanged: with w = 2, an x
            // of 1.3 is stored as 2.6 and lands at 1.3 again, just outside the target. What
            // changes is how the texture and colour run across the triangle.
            const float w = cs.perspective ? 0.4f + unit(rng) * 3 : 1.0f;
            p.x = (unit(rng) * 2.6f - 1.3f) * w;
            p.y = (unit(rng) * 2.6f - 1.3f) * w;
            p.z = (unit(rng) * 1.8f - 0.9f) * w;
            p.w = w;
            // Texture coordinates beyond [0, 1] exercise the wrap and the clamp.
            p.u = unit(rng) * 3 - 1;
            p.v = unit(rng) * 3 - 1;
            switch (cs.colour) {
                // Leaves the colour that a new RasterVertex starts with.
                case Colour::White:
                    break;
                case Colour::One:
                    p.r = one[0], p.g = one[1], p.b = one[2], p.a = one[3];
                    break;
                case Colour::PerVertex:
                    p.r = unit(rng), p.g = unit(rng), p.b = unit(rng), p.a = unit(rng);
            }
        }
        const uint32_t idx[3] = {0, 1, 2};
        r.DrawTriangles(v, 3, idx, 3, rs);
    }
    // Adds to the frame's count, which is 0 in a frame fresh from Start.
    f.written += r.stats.pixelsWritten;
    Rasterizer::SetVectorBlend(true);
}

class RasterBlendTexturedTest : public ::testing::TestWithParam<Case> {};

TEST_P(RasterBlendTexturedTest, FourAtATimeMatchesPixelByPixel) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // Blending reads the target, so both frames must begin with the same bytes for the results
        // to be comparable.
        Frame scalar = Start(seed), vector = Start(seed);
        Draw(GetParam(), seed, false, scalar);
        Draw(GetParam(), seed, true, vector);
        ASSERT_EQ(vector.color, scalar.color);
        ASSERT_EQ(vector.depth, scalar.depth);
        EXPECT_EQ(vector.written, scalar.written);
        EXPECT_GT(scalar.written, 0u);
    }
}

TEST_P(RasterBlendTexturedTest, ARowLimitKeepsTheWholeDrawsPixelsInsideAndNothingElse) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // Kept unchanged as the expected result for the pixels outside the limit.
        const Frame before = Start(seed);
        Frame whole = before, limited = before;
        Draw(GetParam(), seed, true, whole);
        // Rows cut anywhere, some empty, some whole.
        std::mt19937 rng(seed + 100);
        // The ends may lie up to three pixels outside the target and in either order. About half
        // the rows get such a span; the others are empty or whole.
        std::uniform_int_distribution<int> col(-3, W + 3), kind(0, 3);
        std::vector<RasterRowSpan> limit(H);
        for (auto& s : limit) {
            const int k = kind(rng);
            if (k == 0)
                s = {0, 0};
            else if (k == 1)
                s = {0, W};
            else
                s = {col(rng), col(rng)};
        }
        Draw(GetParam(), seed, true, limited, &limit);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = size_t(y) * W + x;
                // Spans are half-open: {0, W} keeps columns 0 to 82, {-3, 2} keeps columns 0 and
                // 1, and a reversed span such as {50, 20} keeps none.
                const bool inside = x >= limit[y].x0 && x < limit[y].x1;
                // Inside the span a pixel must equal the unlimited draw's; outside it must still
                // hold its starting colour and depth, so a stray depth write is caught too.
                const Frame& want = inside ? whole : before;
                ASSERT_EQ(limited.color[i], want.color[i]) << x << "," << y;
                ASSERT_EQ(limited.depth[i], want.depth[i]) << x << "," << y;
            }
    }
}

// The cases mix texture sizes because repeating can be done differently for powers of two, such as
// 32 by 16, than for sizes such as 13 by 7. Each also pairs a way of colouring with a depth state,
// so a new combination needs its own entry here.
INSTANTIATE_TEST_SUITE_P(
    States, RasterBlendTexturedTest,
    ::testing::Values(Case{"FlatBilinearPow2White", false, true, 16, 8, false, Colour::White,
                           CompareFunction::Always, false},
                      Case{"FlatBilinearOddOneColour", false, true, 13, 7, false, Colour::One,
                           CompareFunction::Always, false},
                      Case{"FlatPointClampPerVertex", false, false, 9, 16, true, Colour::PerVertex,
                           CompareFunction::Always, false},
                      Case{"FlatUntexturedPerVertexDepthWrite", false, true, 0, 0, false,
                           Colour::PerVertex, CompareFunction::Always, true},
                      Case{"PerspectiveBilinearPow2DepthLessEqualWrite", true, true, 32, 16, false,
                           Colour::PerVertex, CompareFunction::LessEqual, true},
                      Case{"PerspectiveBilinearClampDepthLess", true, true, 11, 5, true,
                           Colour::One, CompareFunction::Less, false},
                      Case{"PerspectivePointOddDepthGreater", true, false, 7, 13, false,
                           Colour::White, CompareFunction::Greater, true},
                      Case{"PerspectivePointPow2PerVertexNotEqual", true, false, 8, 8, false,
                           Colour::PerVertex, CompareFunction::NotEqual, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
