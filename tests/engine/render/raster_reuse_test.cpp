// Frames drawn over a camera's kept last frame: every frame holds the bytes of a full draw while
// draws move, textures change (with and without a known version), the clear colour changes,
// draws come and go, and others write over the target between frames; and only the tiles a
// change touches are drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerWorkers.h"
#include "raster_random.h"

namespace engine {
namespace {

using rastertest::Triangles;

// Wide, so that its tiles are a few rows each (about 30: a tile holds a bounded number of bytes).
constexpr int W = 1600, H = 320;

// A target of W x H with its clean state.
struct Target : rastertest::Target {
    Target() : rastertest::Target(W, H) {}
};

std::vector<uint32_t> Checker(uint32_t a, uint32_t b) {
    std::vector<uint32_t> t(16 * 16);
    for (int i = 0; i < 256; ++i) t[size_t(i)] = ((i / 16 + i % 16) & 1) ? a : b;
    return t;
}

// One camera frame: a whole clear, then draws; some of them change with the frame.
void DrawFrame(Rasterizer& r, uint32_t frame, const std::vector<uint32_t>& texels,
               uint64_t version) {
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < 90; ++i) indices.push_back(i);
    r.Clear(true, true,
            frame >= 15 && frame < 17 ? PackRGBA(0, 60, 0, 255) : PackRGBA(1, 2, 3, 255), 1.0f);
    RasterTexture tex;
    tex.texels = texels.data();
    tex.width = tex.height = 16;
    tex.version = version;
    struct D {
        uint32_t seed;
        RasterBlend blend;
        bool textured;
        float w;
    };
    std::vector<D> draws = {
        {1, RasterBlend::Opaque, false, 1.0f},
        {2 + frame / 3 * 100, RasterBlend::Opaque, false, 1.0f},  // moves every third frame
        {3, RasterBlend::Alpha, false, 1.0f},
        {4, RasterBlend::Opaque, true, 1.0f},   // its texture changes
        {5, RasterBlend::Opaque, false, 2.0f},  // perspective
    };
    if (frame == 18 || frame == 19)
        draws.insert(draws.begin() + 2, {6, RasterBlend::Opaque, false, 1});
    for (const D& d : draws) {
        RasterState st;
        st.cull = CullMode::Off;
        st.blend = d.blend;
        st.texture = d.textured ? &tex : nullptr;
        const auto v =
            Triangles(d.seed, 30, d.blend == RasterBlend::Alpha ? 0.5f : 1.0f, 0.3f, d.w, true);
        r.DrawTriangles(v.data(), v.size(), indices.data(), indices.size(), st);
    }
    if (frame >= 26 && frame < 28) {  // a vertex behind the eye: the draw may reach any row
        auto v = Triangles(7 + frame, 1, 1.0f, 0.3f, 1.0f, true);
        v[0].w = -0.5f;
        RasterState st;
        st.cull = CullMode::Off;
        r.DrawTriangles(v.data(), v.size(), indices.data(), 3, st);
    }
    if (frame == 4) {                          // a scissored draw
        r.SetScissor(W / 4, 0, W / 4, H / 5);  // cuts the draw
        const auto v = Triangles(8, 10, 1.0f, 0.3f, 1.0f, true);
        RasterState st;
        st.cull = CullMode::Off;
        r.DrawTriangles(v.data(), v.size(), indices.data(), 30, st);
        r.ResetScissor();
    }
}

// What others draw over the camera's frame (an overlay): through the rasteriser, which marks it,
// or straight into the buffers, marked by hand or not at all (then the record is forgotten).
void Overlay(Target& t, uint32_t frame) {
    if (frame % 2 == 0) {
        std::vector<uint32_t> indices = {0, 1, 2, 3, 4, 5};
        const auto v = Triangles(50 + frame, 2, 0.7f, 0.3f, 1.0f, true);
        RasterState st;
        st.cull = CullMode::Off;
        st.blend = RasterBlend::Alpha;
        st.zTest = CompareFunction::Always;
        st.zWrite = frame % 4 == 0;
        t.r.DrawTriangles(v.data(), v.size(), indices.data(), indices.size(), st);
    }
    const int x0 = int(frame * 97) % (W - 40), y0 = int(frame * 13) % (H - 9);
    for (int y = y0; y < y0 + 9; ++y) {
        for (int x = x0; x < x0 + 40; ++x) t.color[size_t(y) * W + x] = 0xFF00FFFFu;
        t.clean.MarkColor(x0, y, x0 + 40, y + 1);
    }
    if (frame == 13) {
        t.depth[size_t(H / 2) * W + 7] = 0.0f;
        t.clean.Forget();
    }
}

TEST(RasterReuse, EveryFrameHoldsTheBytesOfAFullDrawAndOnlyChangesAreDrawn) {
    for (int workers : {0, 3}) {
        SCOPED_TRACE("workers " + std::to_string(workers));
        auto pool = workers ? std::make_unique<RasterizerWorkers>(workers) : nullptr;
        Target kept, full;
        RasterReuse reuse;
        std::vector<uint32_t> texels = Checker(PackRGBA(200, 10, 10, 255), PackRGBA(9, 9, 9, 255));
        uint64_t version = 1;
        int partial = 0, untouched = 0;
        for (uint32_t frame = 0; frame < 30; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            if (frame == 10) {  // new content, a new version
                texels = Checker(PackRGBA(10, 200, 10, 255), PackRGBA(9, 9, 9, 255));
                ++version;
            }
            if (frame == 11 || frame == 12) {  // new content of an unknown version
                texels[size_t(frame)] = PackRGBA(255, 255, 0, 255);
                version = 0;
            }
            if (frame == 13) version = 3;
            const bool wanted = reuse.Wanted();
            if (wanted) kept.r.BeginTiles(pool.get(), &reuse);
            DrawFrame(kept.r, frame, texels, version);
            kept.r.FinishTiles();
            DrawFrame(full.r, frame, texels, version);
            ASSERT_EQ(std::memcmp(kept.color.data(), full.color.data(), kept.color.size() * 4), 0);
            ASSERT_EQ(std::memcmp(kept.depth.data(), full.depth.data(), kept.depth.size() * 4), 0);
            if (wanted && reuse.lastDrawnTiles() < reuse.lastTiles()) ++partial;
            if (wanted && reuse.lastDrawnTiles() == 0) ++untouched;
            Overlay(kept, frame);
            Overlay(full, frame);
        }
        // Most frames changed a few rows, or nothing at all (the overlay writes depth every other
        // frame: the tiles it wrote are drawn again).
        EXPECT_GE(partial, 16);
        EXPECT_GE(untouched, 3);
    }
}

TEST(RasterReuse, FramesThatChangeEverywhereMakeItStandAsideLongerEachTime) {
    Target t;
    RasterReuse reuse;
    std::vector<uint32_t> indices = {0, 1, 2, 0, 2, 3};
    std::string seen;
    for (uint32_t frame = 0; frame < 26; ++frame) {
        const bool wanted = reuse.Wanted();
        seen += wanted ? 'T' : '.';
        if (wanted) t.r.BeginTiles(nullptr, &reuse);
        // Until frame 20 a full-screen quad whose colour changes every frame; then it stays.
        t.r.Clear(true, true, PackRGBA(0, 0, 0, 255), 1.0f);
        std::vector<RasterVertex> v(4);
        v[0].x = -1, v[0].y = -1, v[1].x = 1, v[1].y = -1, v[2].x = 1, v[2].y = 1;
        v[3].x = -1, v[3].y = 1;
        for (RasterVertex& q : v) q.r = frame < 20 ? float(frame % 10) / 10 : 0.5f;
        RasterState st;
        st.cull = CullMode::Off;
        t.r.DrawTriangles(v.data(), v.size(), indices.data(), indices.size(), st);
        t.r.FinishTiles();
    }
    // Kept, changed (aside 2), kept, changed (aside 4), kept, changed (aside 8), then a still
    // scene stays with it.
    EXPECT_EQ(seen, "TT..TT....TT........TTTTTT");
}

}  // namespace
}  // namespace engine
