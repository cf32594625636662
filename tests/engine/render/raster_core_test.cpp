// Pixel-level checks of the rasteriser core on plain buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

struct Buffers {
    int w, h;
    std::vector<uint32_t> color;
    std::vector<float> depth;
    Rasterizer r;

    Buffers(int w_, int h_, uint32_t clear = PackRGBA(0, 0, 0, 255))
        : w(w_), h(h_), color(w_ * h_), depth(w_ * h_) {
        r.SetTarget({color.data(), depth.data(), w, h});
        r.Clear(true, true, clear, 1.0f);
    }
    uint32_t At(int x, int y) const { return color[y * w + x]; }
};

uint8_t Ch(uint32_t c, int i) { return (c >> (8 * i)) & 0xFF; }

// A vertex given in pixel coordinates of a w x h target at NDC depth z.
RasterVertex Px(float x, float y, float z, int w, int h) {
    RasterVertex v;
    v.x = x / w * 2 - 1;
    v.y = y / h * 2 - 1;
    v.z = z;
    return v;
}

void Draw(Buffers& b, const std::vector<RasterVertex>& v, const std::vector<uint32_t>& idx,
          const RasterState& st) {
    b.r.DrawTriangles(v.data(), v.size(), idx.data(), idx.size(), st);
}

RasterVertex Colored(RasterVertex v, float r, float g, float bl, float a = 1) {
    v.r = r, v.g = g, v.b = bl, v.a = a;
    return v;
}

// Half-transparent white over black: 128 where covered once, more where covered twice.
int CountOverdraw(const Buffers& b, int* covered) {
    int twice = 0;
    *covered = 0;
    for (uint32_t c : b.color) {
        if (Ch(c, 0) > 150) ++twice;
        if (Ch(c, 0) > 100) ++*covered;
    }
    return twice;
}

TEST(RasterCore, SharedEdgesCoverEachPixelOnce) {
    // A fan of triangles around an off-grid centre, and a quad split along its diagonal, with
    // vertices on pixel centres and corners so the fill rule decides ties.
    struct Case {
        const char* name;
        std::vector<float> xy;  // fan: centre then the ring; quad: 4 corners
        bool fan;
        int expectedCovered;  // -1 when only overdraw is checked
    };
    const std::vector<Case> cases = {
        {"axis quad on pixel corners", {2, 2, 2, 10, 12, 10, 12, 2}, false, 80},
        {"axis quad on pixel centres", {2.5f, 2.5f, 2.5f, 10.5f, 12.5f, 10.5f, 12.5f, 2.5f}, false,
         80},
        {"skewed quad", {1.3f, 2.7f, 4.1f, 14.2f, 15.6f, 12.9f, 13.1f, 0.4f}, false, -1},
        {"fan", {8, 8, 1, 1, 1, 8, 1, 15, 8, 15, 15, 15, 15, 8, 15, 1, 8, 1}, true, 196},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buffers b(16, 16);
        std::vector<RasterVertex> v;
        for (size_t i = 0; i < c.xy.size(); i += 2)
            v.push_back(Colored(Px(c.xy[i], c.xy[i + 1], 0, 16, 16), 1, 1, 1, 0.5f));
        std::vector<uint32_t> idx;
        if (c.fan) {
            const uint32_t n = static_cast<uint32_t>(v.size()) - 1;
            for (uint32_t i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
        } else {
            idx = {0, 1, 2, 0, 2, 3};
        }
        RasterState st;
        st.cull = CullMode::Off;
        st.zTest = CompareFunction::Always;
        st.zWrite = false;
        st.blend = RasterBlend::Alpha;
        Draw(b, v, idx, st);
        int covered = 0;
        EXPECT_EQ(CountOverdraw(b, &covered), 0);
        if (c.expectedCovered >= 0) {
            EXPECT_EQ(covered, c.expectedCovered);
        }
        EXPECT_GT(covered, 0);
    }
}

TEST(RasterCore, FaceCullingByWinding) {
    // Clockwise on screen faces the camera.
    struct Case {
        CullMode cull;
        bool clockwise;
        bool drawn;
    };
    const Case cases[] = {
        {CullMode::Back, true, true},  {CullMode::Back, false, false},
        {CullMode::Front, true, false}, {CullMode::Front, false, true},
        {CullMode::Off, true, true},   {CullMode::Off, false, true},
    };
    for (const Case& c : cases) {
        Buffers b(8, 8);
        std::vector<RasterVertex> v = {Px(0, 0, 0, 8, 8), Px(0, 8, 0, 8, 8), Px(8, 0, 0, 8, 8)};
        std::vector<uint32_t> idx = c.clockwise ? std::vector<uint32_t>{0, 1, 2}
                                                : std::vector<uint32_t>{0, 2, 1};
        RasterState st;
        st.cull = c.cull;
        Draw(b, v, idx, st);
        EXPECT_EQ(b.At(1, 1) == PackRGBA(255, 255, 255, 255), c.drawn)
            << int(c.cull) << " cw=" << c.clockwise;
    }
}

TEST(RasterCore, DepthTestAndWrite) {
    // Near red quad then far green quad; then the far one with depth test off; then with the
    // near one drawn without depth write so the far one wins.
    auto quad = [](float z, float r, float g) {
        std::vector<RasterVertex> v = {Px(0, 0, z, 4, 4), Px(0, 4, z, 4, 4), Px(4, 4, z, 4, 4),
                                       Px(4, 0, z, 4, 4)};
        for (auto& x : v) x = Colored(x, r, g, 0);
        return v;
    };
    const std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3};
    const uint32_t red = PackRGBA(255, 0, 0, 255), green = PackRGBA(0, 255, 0, 255);
    struct Case {
        const char* name;
        bool nearWrites;
        CompareFunction farTest;
        uint32_t expected;
    };
    const Case cases[] = {
        {"near wins", true, CompareFunction::LessEqual, red},
        {"far drawn with test always", true, CompareFunction::Always, green},
        {"near did not write depth", false, CompareFunction::LessEqual, green},
        {"greater passes behind", true, CompareFunction::Greater, green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buffers b(4, 4);
        RasterState nearSt;
        nearSt.zWrite = c.nearWrites;
        Draw(b, quad(-0.5f, 1, 0), idx, nearSt);
        RasterState farSt;
        farSt.zTest = c.farTest;
        Draw(b, quad(0.5f, 0, 1), idx, farSt);
        EXPECT_EQ(b.At(2, 2), c.expected);
    }
}

TEST(RasterCore, TransparentClearStaysTransparentWhereNothingIsDrawn) {
    Buffers b(8, 8, PackRGBA(0, 0, 0, 0));
    std::vector<RasterVertex> v = {Px(0, 0, 0, 8, 8), Px(0, 8, 0, 8, 8), Px(4, 8, 0, 8, 8),
                                   Px(4, 0, 0, 8, 8)};
    for (auto& x : v) x = Colored(x, 1, 0, 0, 0.5f);
    RasterState st;
    st.blend = RasterBlend::Alpha;
    st.zWrite = false;
    Draw(b, v, {0, 1, 2, 0, 2, 3}, st);
    // Left half: straight red at half alpha; right half untouched.
    EXPECT_EQ(b.At(1, 3), PackRGBA(255, 0, 0, 128));
    EXPECT_EQ(b.At(6, 3), PackRGBA(0, 0, 0, 0));
    // A second layer accumulates alpha as source-over does.
    Draw(b, v, {0, 1, 2, 0, 2, 3}, st);
    EXPECT_EQ(Ch(b.At(1, 3), 3), 192);
    EXPECT_EQ(Ch(b.At(1, 3), 0), 255);
    // Over an opaque target the usual blend holds.
    Buffers o(8, 8, PackRGBA(0, 0, 255, 255));
    Draw(o, v, {0, 1, 2, 0, 2, 3}, st);
    EXPECT_EQ(o.At(1, 3), PackRGBA(128, 0, 127, 255));
    // Opaque drawing into a transparent target gives opaque pixels.
    Buffers p(8, 8, PackRGBA(0, 0, 0, 0));
    st.blend = RasterBlend::Opaque;
    Draw(p, v, {0, 1, 2, 0, 2, 3}, st);
    EXPECT_EQ(Ch(p.At(1, 3), 3), 255);
}

TEST(RasterCore, TextureSamplingAndWrap) {
    // 2 x 1 texture: red | green. A quad with u from 0 to 2 across 8 pixels.
    const uint32_t texels[2] = {PackRGBA(255, 0, 0, 255), PackRGBA(0, 255, 0, 255)};
    RasterTexture tex{texels, 2, 1, false, false, false};
    auto quadU = [](float u1) {
        std::vector<RasterVertex> v = {Px(0, 0, 0, 8, 1), Px(0, 1, 0, 8, 1), Px(8, 1, 0, 8, 1),
                                       Px(8, 0, 0, 8, 1)};
        v[2].u = v[3].u = u1;
        return v;
    };
    const std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3};
    const uint32_t R = PackRGBA(255, 0, 0, 255), G = PackRGBA(0, 255, 0, 255);
    {
        SCOPED_TRACE("point, repeat");
        Buffers b(8, 1);
        RasterState st;
        st.texture = &tex;
        Draw(b, quadU(2), idx, st);
        const uint32_t expected[8] = {R, R, G, G, R, R, G, G};
        for (int x = 0; x < 8; ++x) EXPECT_EQ(b.At(x, 0), expected[x]) << x;
    }
    {
        SCOPED_TRACE("point, clamp");
        tex.clampU = true;
        Buffers b(8, 1);
        RasterState st;
        st.texture = &tex;
        Draw(b, quadU(2), idx, st);
        const uint32_t expected[8] = {R, R, G, G, G, G, G, G};
        for (int x = 0; x < 8; ++x) EXPECT_EQ(b.At(x, 0), expected[x]) << x;
    }
    {
        SCOPED_TRACE("bilinear, clamp: a ramp between texel centres");
        tex.bilinear = true;
        Buffers b(8, 1);
        RasterState st;
        st.texture = &tex;
        Draw(b, quadU(1), idx, st);
        EXPECT_EQ(b.At(0, 0), R);
        EXPECT_EQ(b.At(7, 0), G);
        for (int x = 1; x < 8; ++x) EXPECT_LE(Ch(b.At(x, 0), 0), Ch(b.At(x - 1, 0), 0)) << x;
        EXPECT_NEAR(Ch(b.At(3, 0), 0), 160, 2);  // u = 7/16: 3/8 of the way from red to green
    }
}

TEST(RasterCore, PerspectiveCorrectTexturing) {
    // A floor-like quad receding in depth: left edge at w = 1, right edge at w = 4. Texture: red
    // for u < 0.5, green above. The u = 0.5 line projects where the world midpoint is, which in
    // screen space lies at 1/5 of the way (the harmonic mix), not at the middle.
    const uint32_t texels[2] = {PackRGBA(255, 0, 0, 255), PackRGBA(0, 255, 0, 255)};
    RasterTexture tex{texels, 2, 1, false, true, true};
    const int W = 100;
    Buffers b(W, 4);
    // World x from -1 (w = 1) to +1 (w = 4); screen x = x / w.
    auto vert = [](float xw, float yw, float w, float u) {
        RasterVertex v;
        v.x = xw, v.y = yw, v.z = 0, v.w = w, v.u = u;
        return v;
    };
    std::vector<RasterVertex> v = {vert(-1, -1, 1, 0), vert(-1, 1, 1, 0), vert(4, 4, 4, 1),
                                   vert(4, -4, 4, 1)};
    RasterState st;
    st.texture = &tex;
    st.cull = CullMode::Off;
    Draw(b, v, {0, 1, 2, 0, 2, 3}, st);
    // Screen x of the midpoint: world point (-1+1)/2... in clip terms lerp(-1,4)/lerp(1,4) at
    // t = 0.5 is 1.5 / 2.5 = 0.6 NDC -> pixel 80.
    int boundary = -1;
    for (int x = 1; x < W; ++x)
        if (Ch(b.At(x, 2), 1) == 255 && Ch(b.At(x - 1, 2), 0) == 255) boundary = x;
    EXPECT_NEAR(boundary, 80, 1);
}

TEST(RasterCore, NearPlaneClippingAndHugeTriangles) {
    // One triangle crosses the near plane (a vertex behind the camera), another spans far past
    // the guard band; both must draw the visible part and nothing else.
    Buffers b(32, 32);
    RasterVertex a, c, d;
    a.x = -0.5f, a.y = -0.5f, a.z = 0.0f, a.w = 1.0f;
    c.x = 0.5f, c.y = -0.5f, c.z = 0.0f, c.w = 1.0f;
    d.x = 0.0f, d.y = 5.0f, d.z = -3.0f, d.w = -1.0f;  // behind the eye
    RasterState st;
    st.cull = CullMode::Off;
    b.r.stats = {};
    b.r.DrawTriangles(std::vector<RasterVertex>{a, c, d}.data(), 3,
                      std::vector<uint32_t>{0, 1, 2}.data(), 3, st);
    EXPECT_GT(b.r.stats.pixelsWritten, 0u);
    EXPECT_EQ(b.At(16, 2), PackRGBA(0, 0, 0, 255));  // below the triangle's base

    Buffers g(32, 32);
    RasterVertex p{-1e6f, -1e6f, 0, 1}, q{1e6f, -1e6f, 0, 1}, s{0, 1e6f, 0, 1};
    g.r.DrawTriangles(std::vector<RasterVertex>{p, s, q}.data(), 3,
                      std::vector<uint32_t>{0, 1, 2}.data(), 3, st);
    for (uint32_t px : g.color) ASSERT_EQ(px, PackRGBA(255, 255, 255, 255));
}

TEST(RasterCore, ViewportLimitsDrawingAndClear) {
    Buffers b(8, 8);
    b.r.SetViewport(4, 0, 4, 8);
    b.r.Clear(true, true, PackRGBA(0, 0, 255, 255));
    std::vector<RasterVertex> v = {Px(0, 0, 0, 8, 8), Px(0, 8, 0, 8, 8), Px(8, 8, 0, 8, 8),
                                   Px(8, 0, 0, 8, 8)};
    RasterState st;
    Draw(b, v, {0, 1, 2, 0, 2, 3}, st);  // full NDC maps to the right half
    EXPECT_EQ(b.At(1, 1), PackRGBA(0, 0, 0, 255));
    EXPECT_EQ(b.At(5, 1), PackRGBA(255, 255, 255, 255));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(RasterCore, ScissorClipsWithoutMovingTheMapping) {
    Buffers b(8, 8);
    b.r.SetScissor(2, 3, 3, 2);
    std::vector<RasterVertex> v = {Px(0, 0, 0, 8, 8), Px(0, 8, 0, 8, 8), Px(8, 8, 0, 8, 8),
                                   Px(8, 0, 0, 8, 8)};
    RasterState st;
    Draw(b, v, {0, 1, 2, 0, 2, 3}, st);
    int drawn = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 5;
            drawn += b.At(x, y) == PackRGBA(255, 255, 255, 255);
            EXPECT_EQ(b.At(x, y) == PackRGBA(255, 255, 255, 255), inside) << x << "," << y;
        }
    EXPECT_EQ(drawn, 6);
    b.r.ResetScissor();
    b.r.Clear(true, false, PackRGBA(0, 0, 255, 255));
    EXPECT_EQ(b.At(0, 0), PackRGBA(0, 0, 255, 255));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(RasterCore, BadVerticesDrawNothing) {
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        const char* name;
        RasterVertex a, b, c;
    };
    const Case cases[] = {
        {"nan position", {nan, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}},
        {"infinite position", {-inf, -1, 0, 1}, {inf, -1, 0, 1}, {0, inf, 0, 1}},
        {"zero w", {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {"nan texture coordinate", {-1, -1, 0, 1, nan, nan}, {-1, 1, 0, 1, nan, 0}, {1, 1, 0, 1, 0, nan}},
    };
    const uint32_t texel = PackRGBA(9, 9, 9, 255);
    RasterTexture tex{&texel, 1, 1, true, false, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buffers b(8, 8);
        RasterState st;
        st.cull = CullMode::Off;
        st.texture = &tex;
        const RasterVertex v[3] = {c.a, c.b, c.c};
        const uint32_t idx[6] = {0, 1, 2, 0, 7, 1};  // the second triangle indexes past the end
        b.r.DrawTriangles(v, 3, idx, 6, st);
        for (uint32_t px : b.color) ASSERT_TRUE(px == PackRGBA(0, 0, 0, 255) || px == texel);
    }
}

}  // namespace
}  // namespace engine
