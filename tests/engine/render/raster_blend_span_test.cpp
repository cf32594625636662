// Blended draws of one colour four pixels at a time against the same draws pixel by pixel: random
// triangles (flat and in perspective, colours from clear to opaque) over random targets whose
// pixels are clear, opaque or partly covered, with and without a depth test. Frames must match
// byte for byte, depth included.

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Rasterizer.h"

namespace {

using namespace engine;

// Draws one random scene twice, once with the four-pixel blend switched off and once with it on,
// and demands equal frames. The seed alone decides the target and the triangles, so the switch is
// the only difference between the two runs. The switch is static, so the drawing function sets it
// first and turns it back on before returning.
struct Frame {
    std::vector<uint32_t> color;
    std::vector<float> depth;
    size_t written = 0;
};

struct Case {
    const char* name;
    bool perspective;
    bool depthTest;
    CompareFunction zFunc;
    bool zWrite;
};

Frame Draw(const Case& cs, bool vector, uint32_t seed) {
    // 97 is 4 * 24 + 1, so a full row cannot be split into groups of four without a pixel left
    // over.
    constexpr int W = 97, H = 61;
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 2);
    std::uniform_real_distribution<float> unit(0, 1);
    Frame f;
    f.color.resize(W * H);
    f.depth.resize(W * H);
    for (auto& p : f.color) {
        const int k = kind(rng);
        // About a third of the pixels are clear, a third opaque and the rest have a random alpha.
        const uint32_t a = k == 0 ? 0 : k == 1 ? 255 : uint32_t(byte(rng));
        p = PackRGBA(uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(a));
    }
    for (auto& z : f.depth) z = unit(rng) * 2 - 1;
    Rasterizer::SetVectorBlend(vector);
    Rasterizer r;
    r.SetTarget({f.color.data(), f.depth.data(), W, H});
    RasterState rs;
    rs.blend = RasterBlend::Alpha;
    rs.cull = CullMode::Off;
    // Without a depth test the case's compare function is ignored. Depth writes are set
    // separately, so a case can write depth without testing it.
    rs.zTest = cs.depthTest ? cs.zFunc : CompareFunction::Always;
    rs.zWrite = cs.zWrite;
    for (int t = 0; t < 60; ++t) {
        const int k = kind(rng);
        const float a = k == 0 ? 1.0f : k == 1 ? float(byte(rng)) / 255.0f : 0.0f;
        // Picked once per triangle and given to all three vertices, so the colour does not vary
        // across it.
        const float cr = unit(rng), cg = unit(rng), cb = unit(rng);
        RasterVertex v[3];
        for (auto& p : v) {
            // Position and depth are multiplied by w, so the division by w restores them: x stays
            // within -1.2 to 1.2 and can leave the target, while z stays within -0.9 to 0.9.
            const float w = cs.perspective ? 0.5f + unit(rng) * 3 : 1.0f;
            p.x = (unit(rng) * 2.4f - 1.2f) * w;
            p.y = (unit(rng) * 2.4f - 1.2f) * w;
            p.z = (unit(rng) * 1.8f - 0.9f) * w;
            p.w = w;
            p.r = cr, p.g = cg, p.b = cb, p.a = a;
        }
        const uint32_t idx[3] = {0, 1, 2};
        r.DrawTriangles(v, 3, idx, 3, rs);
    }
    f.written = r.stats.pixelsWritten;
    Rasterizer::SetVectorBlend(true);
    return f;
}

class RasterBlendSpanTest : public ::testing::TestWithParam<Case> {};

TEST_P(RasterBlendSpanTest, FourAtATimeMatchesPixelByPixel) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const Frame scalar = Draw(GetParam(), false, seed);
        const Frame vector = Draw(GetParam(), true, seed);
        ASSERT_EQ(vector.color, scalar.color);
        ASSERT_EQ(vector.depth, scalar.depth);
        EXPECT_EQ(vector.written, scalar.written);
        // Two frames in which nothing was drawn would match as well, so some pixels must have been
        // written.
        EXPECT_GT(scalar.written, 0u);
    }
}

// The name of each case becomes part of the test's name, so it has to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    States, RasterBlendSpanTest,
    ::testing::Values(
        Case{"Flat", false, false, CompareFunction::Always, false},
        Case{"FlatDepthLessEqualWrite", false, true, CompareFunction::LessEqual, true},
        Case{"PerspectiveDepthLess", true, true, CompareFunction::Less, false},
        Case{"PerspectiveDepthLessEqualWrite", true, true, CompareFunction::LessEqual, true},
        Case{"PerspectiveNoDepth", true, false, CompareFunction::Always, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
