// Tiled drawing: a busy frame drawn at once, in tiles on this thread and in tiles on several
// threads gives the same bytes; the frame pipeline gives the same picture on any thread count.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerWorkers.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "raster_random.h"

namespace engine {
namespace {

using rastertest::Next;
using rastertest::Unit;

// The seed is a by-value parameter that Next() advances, so the caller's value is untouched and
// the same seed gives the same texels in every frame under comparison.
std::vector<uint32_t> Texels(int n, uint32_t seed, uint8_t alpha) {
    std::vector<uint32_t> t(static_cast<size_t>(n), 0u);
    for (uint32_t& px : t)
        px = PackRGBA(uint8_t(Next(seed)), uint8_t(Next(seed)), uint8_t(Next(seed)), alpha);
    return t;
}

// One busy frame: clears (whole and scissored), then draws of every kind - textured and plain,
// perspective and flat, opaque and blended, depth tests and writes of several sorts, triangles
// from a few pixels to several times the screen (cut by the near plane), viewport changes -
// interleaved so that blended draws land on opaque ones and the other way round.
struct BusyFrame {
    int W, H;
    std::vector<uint32_t> pow2 = Texels(16 * 8, 11, 255), odd = Texels(7 * 5, 12, 255),
                          glass = Texels(8 * 8, 13, 140);
    // These entries point into the texel vectors above, so those vectors must be filled first, as
    // the member order ensures, and must not be resized afterwards.
    std::vector<RasterTexture> textures;
    std::vector<std::vector<RasterVertex>> meshes;
    std::vector<uint32_t> indices;

    BusyFrame(int w, int h) : W(w), H(h) {
        // After pointer and size come the bilinear flag and one clamp flag per axis. The list
        // mixes a power-of-two size with odd ones, point with bilinear filtering, and wrapping
        // with clamping, including one texture that clamps on a single axis.
        textures = {{pow2.data(), 16, 8, true, false, false},
                    {odd.data(), 7, 5, true, false, true},
                    {odd.data(), 7, 5, false, false, false},
                    {glass.data(), 8, 8, true, true, true}};
        uint32_t s = 4242;
        for (int m = 0; m < 24; ++m) {
            std::vector<RasterVertex> v;
            // Gives 30 to 229 triangles per mesh. The shared index list built at the end must be
            // long enough for the largest: 229 * 3 = 687 of its 690 entries.
            const int tris = 30 + int(Next(s) % 200);
            for (int k = 0; k < tris * 3; ++k) {
                const float cx = Unit(s) * 2.4f - 1.2f, cy = Unit(s) * 2.4f - 1.2f;
                // Mostly small, some huge.
                const float size = (Next(s) % 40 == 0) ? 3.0f : 0.02f + 0.1f * Unit(s);
                RasterVertex q;
                // Every third mesh has w = 1 throughout and so needs no perspective correction. In
                // the others w differs from vertex to vertex, and the positions are multiplied by
                // it so that the divide brings back the chosen place.
                const float w = m % 3 == 0 ? 1.0f : 0.5f + 2.0f * Unit(s);
                q.x = (cx + size * (Unit(s) - 0.5f)) * w;
                q.y = (cy + size * (Unit(s) - 0.5f)) * w;
                q.z = (Unit(s) * 2.2f - 1.1f) * w;  // some in front of the near plane
                q.w = w;
                q.u = Unit(s) * 3 - 1, q.v = Unit(s) * 3 - 1;
                // Varying alpha goes to the meshes with m % 4 == 3, the same ones that Draw()
                // blends. The two conditions have to stay in step.
                q.r = Unit(s), q.g = Unit(s), q.b = Unit(s), q.a = m % 4 == 3 ? Unit(s) : 1.0f;
                v.push_back(q);
            }
            meshes.push_back(std::move(v));
        }
        for (uint32_t i = 0; i < 230 * 3; ++i) indices.push_back(i);
    }

    // Everything issued here depends only on the frame's data and the mesh number, so each
    // rasteriser receives the same commands in the same order and the results can be compared byte
    // for byte.
    void Draw(Rasterizer& r) const {
        r.Clear(true, true, PackRGBA(10, 20, 30, 255), 1.0f);
        // For a 600 x 611 frame this is a box at (120, 203) of 300 x 152. The clear inside it
        // changes colour only, so depth stays at 1 there. The scissor is lifted before any mesh is
        // drawn.
        r.SetScissor(W / 5, H / 3, W / 2, H / 4);
        r.Clear(true, false, PackRGBA(200, 10, 10, 255));
        r.ResetScissor();
        const CompareFunction tests[] = {CompareFunction::LessEqual, CompareFunction::Less,
                                         CompareFunction::Greater, CompareFunction::Always,
                                         CompareFunction::NotEqual};
        for (size_t m = 0; m < meshes.size(); ++m) {
            // Meshes 10 to 13 go to a smaller viewport. Deferred drawing has to apply the viewport
            // in force when a draw was issued, not the one set last.
            if (m == 10) r.SetViewport(W / 7, H / 9, W / 2, H / 2);
            if (m == 14) r.SetViewport(0, 0, W, H);
            // A depth clear in the middle of the frame must take effect between meshes 16 and 17
            // in tiles as well; moving it would change which later triangles pass the depth test.
            if (m == 17) r.Clear(false, true, 0, 0.6f);
            RasterState st;
            // The settings repeat with different periods, so their combinations vary. Mesh 7, for
            // example, culls back faces, tests Greater, writes depth, blends, and samples the last
            // texture, the translucent one.
            st.cull = m % 5 == 0 ? CullMode::Off : (m % 5 == 1 ? CullMode::Front : CullMode::Back);
            st.zTest = tests[m % 5];
            st.zWrite = m % 6 != 5;
            st.blend = m % 4 == 3 ? RasterBlend::Alpha : RasterBlend::Opaque;
            st.texture = m % 7 == 6 ? nullptr : &textures[m % textures.size()];
            const auto& v = meshes[m];
            // The index list simply counts up from 0 and is shared by all meshes, so it is cut to
            // the vertex count of this one.
            r.DrawTriangles(v.data(), v.size(), indices.data(), std::min(indices.size(), v.size()),
                            st);
        }
    }
};

struct Frame {
    std::vector<uint32_t> color;
    std::vector<float> depth;
    RasterStats stats;
};

// workers: -1 draws at once; 0 in tiles on this thread; more in tiles on that many threads.
Frame Render(const BusyFrame& f, int workers) {
    // The starting contents differ from what the first clear writes, so an area that the tiles
    // leave out shows up as a difference.
    Frame out{std::vector<uint32_t>(size_t(f.W) * f.H, 0x12345678u),
              std::vector<float>(size_t(f.W) * f.H, 0.5f),
              {}};
    Rasterizer r;
    // The target comes before BeginTiles() because setting a target ends tiling.
    r.SetTarget({out.color.data(), out.depth.data(), f.W, f.H});
    std::unique_ptr<RasterizerWorkers> pool;
    if (workers > 0) pool = std::make_unique<RasterizerWorkers>(workers);
    // With 0 workers the pool pointer is null, which means tiles drawn on the calling thread.
    if (workers >= 0) r.BeginTiles(pool.get());
    f.Draw(r);
    // Buffers and statistics are complete only after this call, so the statistics are copied
    // afterwards. With -1 no tiling was begun and the call has nothing left to draw.
    r.FinishTiles();
    out.stats = r.stats;
    return out;
}

TEST(RasterTiles, TiledFramesAreByteIdenticalToDrawingAtOnceOnAnyThreadCount) {
    struct Size {
        int w, h;
    };
    // Tiles of many rows and of few; heights that leave a short last tile.
    for (const Size size : {Size{600, 611}, Size{333, 517}, Size{64, 1003}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        const BusyFrame busy(size.w, size.h);
        const Frame once = Render(busy, -1);
        // Makes sure the reference frame is really busy; otherwise the comparisons could pass on
        // nearly empty pictures. For 600 x 611 the bound is 183300 pixels.
        ASSERT_GT(once.stats.pixelsWritten, size_t(size.w) * size.h / 2);
        for (int threads : {0, 1, 3, 8}) {
            SCOPED_TRACE("tiled on " + std::to_string(threads) + " worker thread(s)");
            const Frame tiled = Render(busy, threads);
            // Comparing bytes is stricter than comparing floats: in the depth buffer 0 and -0
            // would count as different.
            EXPECT_EQ(0, std::memcmp(once.color.data(), tiled.color.data(), once.color.size() * 4));
            EXPECT_EQ(0, std::memcmp(once.depth.data(), tiled.depth.data(), once.depth.size() * 4));
            EXPECT_EQ(once.stats.pixelsWritten, tiled.stats.pixelsWritten);
            // A triangle that crosses several tiles is still one triangle, so the tiled count must
            // not grow with the number of tiles.
            EXPECT_EQ(once.stats.trianglesDrawn, tiled.stats.trianglesDrawn);
        }
    }
}

TEST(RasterTiles, ADrawSamplingItsOwnTargetSeesWhatWasDrawnBeforeIt) {
    // The target's own colour as the texture of a later draw: as drawn at once, whatever the
    // threads.
    const int W = 300, H = 400;
    const BusyFrame busy(W, H);
    // Takes the worker count with the same meaning as Render(): -1 at once, 0 tiles on this
    // thread, more for a pool.
    auto render = [&](int workers) {
        std::vector<uint32_t> color(size_t(W) * H, 0);
        std::vector<float> depth(size_t(W) * H, 1.0f);
        Rasterizer r;
        r.SetTarget({color.data(), depth.data(), W, H});
        std::unique_ptr<RasterizerWorkers> pool;
        if (workers > 0) pool = std::make_unique<RasterizerWorkers>(workers);
        if (workers >= 0) r.BeginTiles(pool.get());
        busy.Draw(r);
        // The texture is the target's own memory. Draws still waiting in tiles must reach it
        // before this one samples it, or it would read stale colours.
        const RasterTexture self{color.data(), W, H, true, false, false};
        RasterState st;
        st.cull = CullMode::Off;
        st.zTest = CompareFunction::Always;
        st.texture = &self;
        // Mirrored: each pixel reads one far from it.
        std::vector<RasterVertex> v(4);
        const float xy[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (int k = 0; k < 4; ++k) {
            // u comes from y and v from x, so the picture is read with its axes exchanged. The
            // bottom right corner (1, -1) gets u = 0, v = 1 and reads the top left, in rows that
            // belong to other tiles.
            v[k].x = xy[k][0], v[k].y = xy[k][1], v[k].u = xy[k][1] * 0.5f + 0.5f,
            v[k].v = xy[k][0] * 0.5f + 0.5f;
        }
        const uint32_t idx[] = {0, 1, 2, 0, 2, 3};
        r.DrawTriangles(v.data(), v.size(), idx, 6, st);
        // Sampling the target may force the pending work out, but it must not end tiling for the
        // draws that follow.
        EXPECT_TRUE(r.tiling() == (workers >= 0));
        r.FinishTiles();
        return color;
    };
    const std::vector<uint32_t> once = render(-1);
    EXPECT_EQ(once, render(0));
    EXPECT_EQ(once, render(4));
}

TEST(RasterTiles, ChangingTheTargetDrawsWhatIsPendingFirst) {
    std::vector<uint32_t> a(64 * 64, 0), b(64 * 64, 0);
    Rasterizer r;
    r.SetTarget({a.data(), nullptr, 64, 64});
    r.BeginTiles(nullptr);
    r.Clear(true, false, PackRGBA(1, 2, 3, 255));
    EXPECT_EQ(a[0], 0u);  // deferred
    // The pending clear belongs to the first buffer, so it has to be carried out before the
    // switch. Tiling ends with it, which is why the later clear reaches the second buffer without
    // FinishTiles().
    r.SetTarget({b.data(), nullptr, 64, 64});
    EXPECT_EQ(a[0], PackRGBA(1, 2, 3, 255));
    EXPECT_FALSE(r.tiling());
    r.Clear(true, false, PackRGBA(4, 5, 6, 255));  // drawn at once again
    EXPECT_EQ(b[64 * 64 - 1], PackRGBA(4, 5, 6, 255));
}

TEST(RasterWorkers, EveryTaskRunsOnceWithAThreadIndexInRange) {
    for (int threads : {1, 2, 5}) {
        RasterizerWorkers workers(threads);
        EXPECT_EQ(workers.threads(), threads);
        // No tasks at all, fewer tasks than threads, and many more. The same pool serves all four
        // runs, so it must be reusable after an empty one.
        for (int tasks : {0, 1, 3, 100}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, " + std::to_string(tasks) + " tasks");
            std::vector<std::atomic<int>> runs(static_cast<size_t>(tasks));
            std::atomic<bool> badThread{false};
            // Run() has to wait for all tasks before it returns: the counters are read right after
            // it, and the callback refers to locals of this loop. They are atomic because several
            // threads may write at once.
            workers.Run(tasks, [&](int task, int thread) {
                runs[size_t(task)].fetch_add(1);
                if (thread < 0 || thread >= threads) badThread = true;
            });
            for (auto& n : runs) EXPECT_EQ(n.load(), 1);
            EXPECT_FALSE(badThread.load());
        }
    }
}

// A scene of lit, textured and transparent meshes through the camera pipeline.
class TiledPipeline : public ::testing::Test {
protected:
    void SetUp() override { Lifecycle::DestroyAll(); }
    void TearDown() override {
        Lifecycle::DestroyAll();
        // The thread count is a setting of the whole pipeline and is changed by Frame(), so it is
        // put back for other tests.
        RenderPipeline::SetThreadCount(0);
    }

    // Builds a unit sphere from a grid of (n + 1) x (n + 1) vertices, ring by ring from the bottom
    // pole up. The last column repeats the positions of the first with u = 3 instead of 0, so the
    // texture goes round three times without a jump at the seam.
    static std::shared_ptr<Mesh> Sphere(int n) {
        std::vector<Vector3> v;
        std::vector<Vector2> uv;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const float th = 3.14159265f * j / n, ph = 6.2831853f * i / n;
                v.push_back(
                    {std::sin(th) * std::cos(ph), -std::cos(th), std::sin(th) * std::sin(ph)});
                uv.push_back({float(i) / n * 3, float(j) / n});
            }
        std::vector<int> tri;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                // a and b are neighbours in one ring, c and d the same two in the ring above. For
                // n = 40 and a = 0 that gives b = 1, c = 41, d = 42.
                const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
                tri.insert(tri.end(), {a, d, c, a, b, d});
            }
        auto m = std::make_shared<Mesh>("Sphere");
        m->SetVertices(v);
        // On a unit sphere about the origin each position is also its normal.
        m->SetNormals(v);
        m->SetUV(uv);
        m->SetTriangles(tri);
        return m;
    }

    std::vector<uint8_t> Frame(int threads) {
        RenderPipeline::SetThreadCount(threads);
        EXPECT_EQ(RenderPipeline::threadCount(), threads);
        RenderPipeline::RenderFrame();
        const auto px = target->colorBuffer();
        // Returns a copy, because later frames are drawn into the same target and would overwrite
        // what the test wants to compare.
        return std::vector<uint8_t>(px.begin(), px.end());
    }

    void Build() {
        target = std::make_shared<RenderTexture>(360, 720, 24);
        GameObject* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition({0, 0, -6});
        Camera* c = cam->AddComponent<Camera>();
        c->targetTexture = target;
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = Color{0.2f, 0.3f, 0.4f, 1};
        GameObject* light = GameObject::Create("Light");
        light->AddComponent<Light>();
        light->transform()->SetEulerAngles({30, -40, 0});
        auto tex =
            std::make_shared<Texture2D>(32, 32, TextureFormat::RGB24);  // widened for every draw
        std::vector<Color32> px(32 * 32);
        // The products wrap at 256, which gives a busy pattern: texel 100 becomes (188, 44, 100).
        for (int i = 0; i < 32 * 32; ++i)
            px[size_t(i)] = Color32{uint8_t(i * 7), uint8_t(i * 3), uint8_t(i), 255};
        tex->SetPixels32(px);
        tex->Apply();
        const char* shaders[] = {"Standard", "Unlit/Texture", "Unlit/Transparent", "Unlit/Color"};
        auto mesh = Sphere(40);
        for (int k = 0; k < 9; ++k) {
            GameObject* go = GameObject::Create("Ball");
            // A 3 x 3 grid whose balls have radius 1 but stand only 1 apart in x, so they overlap
            // on screen. Ball 5, for example, is at (1, 0, 1).
            go->transform()->SetPosition(
                {float(k % 3) - 1.0f, float(k / 3) * 1.6f - 1.6f, float(k % 4)});
            go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
            // Shader and depth both follow k % 4, so balls of one shader share a distance: the
            // "Unlit/Transparent" ones at z = 2 stand in front of the "Unlit/Color" ones at z = 3.
            auto mat = std::make_shared<Material>(Shader::Find(shaders[k % 4]));
            mat->SetMainTexture(tex);
            mat->SetColor(Color{1, 0.8f, 0.7f, 0.6f});
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
        }
    }
    std::shared_ptr<RenderTexture> target;
};

TEST_F(TiledPipeline, CamerasDrawTheSamePictureOnOneAndOnManyThreads) {
    Build();
    const std::vector<uint8_t> one = Frame(1);
    size_t background = 0;
    // The background's 0.2 and 0.3 become bytes 51 and 77 (76.5 rounded up). At least 1000 of the
    // 259200 pixels must differ from it, or equal frames would prove nothing.
    for (size_t i = 0; i + 3 < one.size(); i += 4) background += one[i] == 51 && one[i + 1] == 77;
    EXPECT_LT(background, one.size() / 4 - 1000);  // the balls are drawn
    EXPECT_EQ(one, Frame(4));
    EXPECT_EQ(one, Frame(7));
    // Going back to one thread checks that the earlier changes of thread count leave nothing
    // behind that alters the picture.
    EXPECT_EQ(one, Frame(1));
}

}  // namespace
}  // namespace engine
