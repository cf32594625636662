// The rasteriser's texture sampling against the texture's own reference sampler, for spans wide
// enough for the four-pixel loop and for narrow ones, in every filter and wrap mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> Noise(int w, int h) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px(w * h);
    uint32_t s = 12345;
    for (Color32& c : px) {
        s = s * 1664525u + 1013904223u;
        c = Color32{uint8_t(s >> 24), uint8_t(s >> 16), uint8_t(s >> 8), 255};
    }
    t->SetPixels32(px);
    t->Apply();
    return t;
}

TEST(RasterSampling, MatchesTheReferenceSampler) {
    struct Case {
        const char* name;
        int texW, texH;
        FilterMode filter;
        TextureWrapMode wrap;
        float u0, u1, v0, v1;  // texture coordinates over the quad
    };
    const Case cases[] = {
        {"bilinear repeat, power of two", 8, 4, FilterMode::Bilinear, TextureWrapMode::Repeat, -0.7f, 2.3f, -0.4f, 1.9f},
        {"bilinear clamp", 8, 4, FilterMode::Bilinear, TextureWrapMode::Clamp, -0.3f, 1.4f, -0.2f, 1.3f},
        {"bilinear repeat, odd size", 5, 3, FilterMode::Bilinear, TextureWrapMode::Repeat, -1.2f, 1.7f, 0.1f, 2.6f},
        {"point repeat", 8, 4, FilterMode::Point, TextureWrapMode::Repeat, -0.9f, 2.1f, -0.6f, 1.7f},
        {"point clamp, odd size", 5, 3, FilterMode::Point, TextureWrapMode::Clamp, -0.2f, 1.2f, -0.3f, 1.1f},
    };
    const int W = 40, H = 6;
    for (const Case& c : cases) {
        auto tex = Noise(c.texW, c.texH);
        const TexelView view = tex->GetTexelView();
        RasterTexture rt{reinterpret_cast<const PixelWord*>(view.data), view.width, view.height,
                         c.filter == FilterMode::Bilinear, c.wrap == TextureWrapMode::Clamp,
                         c.wrap == TextureWrapMode::Clamp};
        // One quad over the whole target (spans of 40: the four-wide loop), then the same
        // mapping cut into 3-pixel-wide strips (the one-pixel loop).
        for (int strip : {W, 3}) {
            SCOPED_TRACE(std::string(c.name) + (strip == W ? ", wide spans" : ", narrow spans"));
            std::vector<uint32_t> color(W * H, 0);
            Rasterizer r;
            r.SetTarget({color.data(), nullptr, W, H});
            RasterState st;
            st.texture = &rt;
            st.cull = CullMode::Off;
            std::vector<RasterVertex> v;
            std::vector<uint32_t> idx;
            auto vert = [&](float px, float py) {
                RasterVertex q;
                q.x = px / W * 2 - 1, q.y = py / H * 2 - 1;
                q.u = c.u0 + (c.u1 - c.u0) * px / W;
                q.v = c.v0 + (c.v1 - c.v0) * py / H;
                return q;
            };
            for (int x = 0; x < W; x += strip) {
                const float xa = float(x), xb = float(std::min(W, x + strip));
                const uint32_t b = uint32_t(v.size());
                v.insert(v.end(), {vert(xa, 0), vert(xa, H), vert(xb, H), vert(xb, 0)});
                idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
            }
            r.DrawTriangles(v.data(), v.size(), idx.data(), idx.size(), st);
            int worst = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const float u = c.u0 + (c.u1 - c.u0) * (x + 0.5f) / W;
                    const float vv = c.v0 + (c.v1 - c.v0) * (y + 0.5f) / H;
                    const Color32 want = Texture::Sample(view, u, vv, c.wrap, c.filter);
                    const uint32_t got = color[y * W + x];
                    const int dr = std::abs(int(got & 0xFF) - want.r);
                    const int dg = std::abs(int((got >> 8) & 0xFF) - want.g);
                    const int db = std::abs(int((got >> 16) & 0xFF) - want.b);
                    worst = std::max({worst, dr, dg, db});
                }
            // Weights are 1/256 steps; two rounded lerps.
            EXPECT_LE(worst, c.filter == FilterMode::Point ? 0 : 3);
        }
    }
}

TEST(RasterSampling, InterpolatedColourMatchesTheGradient) {
    // Red rising left to right, perspective-correct, the other channels constant, over one wide
    // quad and over narrow strips of it.
    const int W = 48, H = 8;
    // Along the quad, parameter l runs from the near left edge (w = 1) to the far right one
    // (w = 3); red is l itself, so on screen (sigma = 0..1) it reads sigma / (3 - 2 sigma).
    auto vert = [&](float l, float t) {
        const float w = 1 + 2 * l;
        RasterVertex q;
        q.x = -1 + 4 * l, q.y = (t * 2 - 1) * w, q.z = 0, q.w = w;
        q.r = l, q.g = 0.25f, q.b = 0.5f, q.a = 1;
        return q;
    };
    for (int strips : {1, 12}) {
        SCOPED_TRACE(strips == 1 ? "wide spans" : "narrow spans");
        std::vector<uint32_t> color(W * H, 0);
        Rasterizer r;
        r.SetTarget({color.data(), nullptr, W, H});
        RasterState st;
        st.cull = CullMode::Off;
        std::vector<RasterVertex> v;
        std::vector<uint32_t> idx;
        for (int k = 0; k < strips; ++k) {
            const float s0 = float(k) / strips, s1 = float(k + 1) / strips;
            const uint32_t b = uint32_t(v.size());
            v.insert(v.end(), {vert(s0, 0), vert(s0, 1), vert(s1, 1), vert(s1, 0)});
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        r.DrawTriangles(v.data(), v.size(), idx.data(), idx.size(), st);
        int worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float sigma = (x + 0.5f) / W;
                const float red = sigma / (3 - 2 * sigma);
                const uint32_t got = color[y * W + x];
                worst = std::max(worst, std::abs(int(got & 0xFF) - int(red * 255 + 0.5f)));
                worst = std::max(worst, std::abs(int((got >> 8) & 0xFF) - 64));
                worst = std::max(worst, std::abs(int((got >> 16) & 0xFF) - 128));
            }
        EXPECT_LE(worst, 2);
    }
}

}  // namespace
}  // namespace engine
