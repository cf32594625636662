// Whole clears that refill only what was written since the last one: frame after frame the
// target holds the same bytes as a target cleared in full every time, and a write the record
// does not see (through the texture's buffers) makes the next clear a full one.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerWorkers.h"
#include "engine/render/RenderTexture.h"
#include "raster_random.h"

namespace engine {
namespace {

using rastertest::Target;
using rastertest::Triangles;

TEST(RasterClean, WholeClearsGiveTheBytesOfFullClearsFrameAfterFrame) {
    const int W = 83, H = 57;
    Target tracked(W, H, true), full(W, H, false);
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < 60; ++i) indices.push_back(i);
    RasterizerWorkers workers(3);
    for (uint32_t frame = 0; frame < 24; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (Target* t : {&tracked, &full}) {
            Rasterizer& r = t->r;
            // Every fourth frame in tiles, on this thread or on three.
            if (frame % 4 == 3) r.BeginTiles(frame % 8 == 3 ? &workers : nullptr);
            // The clear colour changes now and then; some frames clear only depth.
            const uint32_t clearColor =
                frame % 7 == 5 ? PackRGBA(90, 0, 0, 255) : PackRGBA(1, 2, 3, 255);
            r.Clear(frame % 9 != 8, true, clearColor, frame % 10 == 4 ? 0.75f : 1.0f);
            if (frame % 5 == 2) {  // a scissored clear to another colour
                r.SetScissor(W / 4, H / 3, W / 3, H / 4);
                r.Clear(true, true, PackRGBA(0, 200, 0, 255), 0.5f);
                r.ResetScissor();
            }
            if (frame % 6 == 1) r.SetViewport(W / 5, H / 6, W / 2, H / 2);
            for (int d = 0; d < 3; ++d) {
                RasterState st;
                st.cull = CullMode::Off;
                st.blend = d == 2 ? RasterBlend::Alpha : RasterBlend::Opaque;
                st.zWrite = d != 1;
                const auto v = Triangles(frame * 31 + d, 20, d == 2 ? 0.5f : 1.0f);
                r.DrawTriangles(v.data(), v.size(), indices.data(), indices.size(), st);
            }
            r.SetViewport(0, 0, W, H);
            r.FinishTiles();
            // A write of the target's owner, marked as the overlay cache marks what it restores.
            if (frame % 3 == 0) {
                const int x0 = int(frame * 7) % (W - 10), y0 = int(frame * 5) % (H - 6);
                for (int y = y0; y < y0 + 6; ++y) {
                    for (int x = x0; x < x0 + 10; ++x) t->color[size_t(y) * W + x] = 0xFF00FFFFu;
                    if (t == &tracked) t->clean.MarkColor(x0, y, x0 + 10, y + 1);
                }
            }
        }
        EXPECT_EQ(std::memcmp(tracked.color.data(), full.color.data(), tracked.color.size() * 4),
                  0);
        EXPECT_EQ(std::memcmp(tracked.depth.data(), full.depth.data(), tracked.depth.size() * 4),
                  0);
    }
}

TEST(RasterClean, ABlendedDrawOfAlphaZeroChangesNothing) {
    const int W = 40, H = 30;
    Target t(W, H, true);
    t.r.Clear(true, true, PackRGBA(0, 0, 0, 0), 1.0f);  // transparent: a blend would take colour
    const std::vector<uint32_t> before = t.color;
    std::vector<uint32_t> indices = {0, 1, 2};
    std::vector<RasterVertex> v(3);
    v[0].x = -1, v[0].y = -1, v[1].x = 3, v[1].y = -1, v[2].x = -1, v[2].y = 3;
    for (RasterVertex& q : v) q.r = 1, q.g = 0.5f, q.b = 0.2f, q.a = 0;
    RasterState st;
    st.cull = CullMode::Off;
    st.blend = RasterBlend::Alpha;
    st.zWrite = true;
    t.r.DrawTriangles(v.data(), v.size(), indices.data(), indices.size(), st);
    EXPECT_EQ(t.color, before);
    EXPECT_EQ(t.depth, std::vector<float>(size_t(W) * H, 1.0f));
    EXPECT_EQ(t.r.stats.trianglesDrawn, 0u);
}

TEST(RasterClean, AWriteThroughTheTexturesBuffersMakesTheNextClearWhole) {
    RenderTexture rt(32, 16, 24);
    const uint32_t c = PackRGBA(7, 8, 9, 255);
    Rasterizer r;
    for (int k = 0; k < 2; ++k) {
        r.SetTarget(rt.DrawTarget());
        r.Clear(true, true, c, 1.0f);
        // Writes the record cannot see.
        if (k == 0) {
            std::span<uint8_t> color = rt.colorBuffer();
            std::memset(color.data() + 4 * 100, 0xEE, 4 * 20);
        } else {
            std::span<float> depth = rt.depthBuffer();
            depth[300] = 0.125f;
        }
        r.SetTarget(rt.DrawTarget());
        r.Clear(true, true, c, 1.0f);
        const std::span<const uint8_t> px = rt.colorPixels();
        uint32_t first;
        std::memcpy(&first, px.data() + 4 * 110, 4);
        EXPECT_EQ(first, c);
        EXPECT_EQ(rt.depthBuffer()[300], 1.0f);
    }
}

}  // namespace
}  // namespace engine
