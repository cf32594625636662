// The opaque pixel path at each vector width: watertight tilings and the same image at every
// width.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerWorkers.h"

namespace engine {
namespace {

// Restores automatic selection after each test.
class RasterBatch : public ::testing::Test {
protected:
    void TearDown() override {
        Rasterizer::SetSimd(RasterSimd::Auto);
        Rasterizer::SetWholeGroups(true);
    }

    static std::vector<RasterSimd> Levels() {
        std::vector<RasterSimd> levels = {RasterSimd::Sse2};
        Rasterizer::SetSimd(RasterSimd::Avx2);
        if (Rasterizer::simd() == RasterSimd::Avx2) levels.push_back(RasterSimd::Avx2);
        return levels;
    }
};

RasterVertex Px(float x, float y, int w, int h, float z = 0) {
    RasterVertex v;
    v.x = x / w * 2 - 1;
    v.y = y / h * 2 - 1;
    v.z = z;
    return v;
}

TEST_F(RasterBatch, TilingsCoverEachPixelOnce) {
    // Opaque triangles that tile the target exactly: every pixel written once, none missed.
    // The fan's long triangles take the wide-box path, the jittered grid the small one.
    const int W = 400, H = 300;
    struct Case {
        const char* name;
        std::vector<RasterVertex> v;
        std::vector<uint32_t> idx;
    };
    std::vector<Case> cases;
    {
        // Centre and most ring points on pixel centres, so the edges pass through centres.
        Case c{"fan", {}, {}};
        c.v.push_back(Px(200.5f, 150.5f, W, H));
        const float ring[][2] = {{0, 0},       {0.5f, 75.5f}, {0, 150.5f},   {0, 300},
                                 {3, 300},     {200.5f, 300}, {400, 300},    {400, 180.5f},
                                 {400, 0},     {399.5f, 0},   {210.5f, 0},   {50.25f, 0}};
        const uint32_t n = sizeof ring / sizeof ring[0];
        for (const auto& p : ring) c.v.push_back(Px(p[0], p[1], W, H));
        for (uint32_t i = 0; i < n; ++i) c.idx.insert(c.idx.end(), {0, 1 + (i + 1) % n, 1 + i});
        cases.push_back(std::move(c));
    }
    // Grids of quads split along a diagonal: jittered (fine and coarse), and with inner
    // vertices on pixel centres 20 apart (so the diagonals run through centres).
    auto grid = [&](const char* name, int nx, int ny, auto place) {
        Case c{name, {}, {}};
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                float x = float(W) * i / nx, y = float(H) * j / ny;
                place(i, j, x, y);
                c.v.push_back(Px(i == 0 ? 0 : (i == nx ? W : x), j == 0 ? 0 : (j == ny ? H : y), W, H));
            }
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const uint32_t a = j * (nx + 1) + i, b = a + 1, d = a + nx + 1, e = d + 1;
                c.idx.insert(c.idx.end(), {a, d, e, a, e, b});
            }
        cases.push_back(std::move(c));
    };
    grid("jittered grid", 41, 27, [](int i, int j, float& x, float& y) {
        x += 2.3f * std::sin(float(i * 7 + j * 3));
        y += 2.1f * std::cos(float(i * 5 + j * 11));
    });
    grid("coarse jittered grid", 9, 6, [](int i, int j, float& x, float& y) {
        x += 7.3f * std::sin(float(i * 7 + j * 3));
        y += 6.1f * std::cos(float(i * 5 + j * 11));
    });
    grid("grid on pixel centres", 20, 15, [](int i, int j, float& x, float& y) {
        x = 20.0f * i + 0.5f;
        y = 20.0f * j + 0.5f;
    });
    for (RasterSimd level : Levels()) {
        Rasterizer::SetSimd(level);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (level == RasterSimd::Avx2 ? ", avx2" : ", sse2"));
            std::vector<uint32_t> color(W * H, 0);
            Rasterizer r;
            r.SetTarget({color.data(), nullptr, W, H});
            RasterState st;
            st.cull = CullMode::Off;
            r.DrawTriangles(c.v.data(), c.v.size(), c.idx.data(), c.idx.size(), st);
            EXPECT_EQ(r.stats.pixelsWritten, size_t(W) * H);
            int missed = 0;
            for (uint32_t px : color) missed += px == 0;
            EXPECT_EQ(missed, 0);
        }
    }
}

TEST_F(RasterBatch, EveryWidthAndPathDrawsTheSameImage) {
    // Each vector width, with row spans shading their whole groups at once and with every pixel
    // listed first: the same colour and depth, whatever the texture, depth test and depth write.
    const int W = 97, H = 61;
    std::vector<uint32_t> texels(8 * 4), odd(5 * 3);
    uint32_t s = 777;
    for (auto* t : {&texels, &odd})
        for (uint32_t& px : *t) {
            s = s * 1664525u + 1013904223u;
            px = PackRGBA(uint8_t(s >> 24), uint8_t(s >> 16), uint8_t(s >> 8), 255);
        }
    const RasterTexture textures[] = {
        {texels.data(), 8, 4, true, false, false},  // bilinear repeat, power of two
        {texels.data(), 8, 4, true, true, true},    // bilinear clamp
        {odd.data(), 5, 3, true, false, false},     // bilinear repeat, odd size
        {odd.data(), 5, 3, false, false, true},     // point, mixed wrap
    };
    // Receding, overlapping, coloured triangles at several depths and sizes (boxes up to about
    // 140 pixels wide, so both listing paths are taken).
    std::vector<RasterVertex> v;
    std::vector<uint32_t> idx;
    for (int k = 0; k < 40; ++k) {
        const float cx = float((k * 37) % W), cy = float((k * 23) % H), size = 3.0f + (k * 13) % 70;
        const uint32_t b = uint32_t(v.size());
        for (int c = 0; c < 3; ++c) {
            const float a = 2.1f * c + k;
            RasterVertex q = Px(cx + size * std::cos(a), cy + size * std::sin(a), W, H,
                                0.9f * std::sin(float(k + c)));
            const float w = 1.0f + 0.7f * c + 0.05f * k;
            q.x *= w, q.y *= w, q.z *= w, q.w = w;
            q.u = 1.7f * std::cos(float(k * 3 + c)) - 0.4f;
            q.v = 2.3f * std::sin(float(k * 5 + c));
            q.r = 0.5f + 0.5f * std::sin(float(k + 2 * c)), q.g = 0.3f * c, q.b = 0.9f, q.a = 1;
            v.push_back(q);
        }
        idx.insert(idx.end(), {b, b + 1, b + 2});
    }
    struct Path {
        RasterSimd level;
        bool wholeGroups;
    };
    std::vector<Path> paths;
    for (RasterSimd l : Levels())
        for (bool whole : {true, false}) paths.push_back({l, whole});
    struct Depth {
        CompareFunction test;
        bool write;
    };
    const Depth depths[] = {{CompareFunction::LessEqual, true},
                            {CompareFunction::Greater, true},
                            {CompareFunction::NotEqual, true},
                            {CompareFunction::LessEqual, false},
                            {CompareFunction::Always, true}};
    for (int t = -1; t < int(std::size(textures)); ++t)
        for (const Depth& dt : depths) {
            SCOPED_TRACE("texture " + std::to_string(t) + ", depth test " +
                         std::to_string(int(dt.test)) + (dt.write ? "" : ", no depth write"));
            std::vector<std::vector<uint32_t>> color(paths.size());
            std::vector<std::vector<float>> depth(paths.size());
            for (size_t p = 0; p < paths.size(); ++p) {
                Rasterizer::SetSimd(paths[p].level);
                Rasterizer::SetWholeGroups(paths[p].wholeGroups);
                color[p].assign(W * H, PackRGBA(1, 2, 3, 255));
                depth[p].assign(W * H, 0.5f);
                Rasterizer r;
                r.SetTarget({color[p].data(), depth[p].data(), W, H});
                RasterState st;
                st.cull = CullMode::Off;
                st.zTest = dt.test;
                st.zWrite = dt.write;
                st.texture = t < 0 ? nullptr : &textures[t];
                r.DrawTriangles(v.data(), v.size(), idx.data(), idx.size(), st);
                EXPECT_GT(r.stats.pixelsWritten, 500u);
                if (p == 0) continue;
                int diff = 0;
                for (int i = 0; i < W * H; ++i)
                    diff += color[0][i] != color[p][i] || depth[0][i] != depth[p][i];
                EXPECT_EQ(diff, 0) << "path " << p;
            }
        }
    Rasterizer::SetWholeGroups(true);
}

// FNV-1a over the colour words and the depth bits.
uint64_t ImageHash(const std::vector<uint32_t>& color, const std::vector<float>& depth) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint32_t word) {
        for (int b = 0; b < 4; ++b) h = (h ^ ((word >> (8 * b)) & 0xFF)) * 1099511628211ull;
    };
    for (uint32_t c : color) mix(c);
    for (float z : depth) {
        uint32_t bits;
        std::memcpy(&bits, &z, sizeof bits);
        mix(bits);
    }
    return h;
}

TEST_F(RasterBatch, DrawsTheImagesItAlwaysDrew) {
    // A textured, vertex-coloured, receding grid and a few wide triangles over it, through
    // every texture kind: each image is pinned by its hash, at every width, drawn at once and
    // in tiles on one and on three threads, with row spans shading their whole groups and with
    // every pixel listed first (so the wide triangles overflow the list). A faster pixel loop
    // must leave every byte as it was.
    const int W = 150, H = 110;
    auto texels = [](int w, int h, uint32_t seed) {
        std::vector<uint32_t> t(size_t(w) * h);
        for (uint32_t& px : t) {
            seed = seed * 1664525u + 1013904223u;
            px = PackRGBA(uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), 255);
        }
        return t;
    };
    const std::vector<uint32_t> big = texels(64, 64, 5), odd = texels(7, 5, 9),
                                row = texels(16, 1, 3), tall = texels(4, 32, 11),
                                one = texels(1, 1, 13);
    struct Case {
        const char* name;
        RasterTexture tex;
        bool textured;
        uint64_t hash;
        bool grey = false;  // red, green and blue the same at every vertex
    };
    const Case cases[] = {
        {"untextured", {}, false, 0xb05214ee46eb0930ull},
        {"bilinear repeat 64x64",
         {big.data(), 64, 64, true, false, false},
         true,
         0x3326fdc88b0c0d99ull},
        {"bilinear clamp 64x64",
         {big.data(), 64, 64, true, true, true},
         true,
         0x84eefe5a04184d73ull},
        {"bilinear repeat 7x5",
         {odd.data(), 7, 5, true, false, false},
         true,
         0xb0da944adcc398efull},
        {"bilinear clamp u, repeat v 7x5",
         {odd.data(), 7, 5, true, true, false},
         true,
         0x1aea0dc10075d43eull},
        {"bilinear repeat 16x1",
         {row.data(), 16, 1, true, false, false},
         true,
         0xdfec8662e33c859full},
        // Repeats of powers of two wrap their columns and rows inside most groups here.
        {"bilinear repeat 4x32",
         {tall.data(), 4, 32, true, false, false},
         true,
         0x80df05d92a974f96ull},
        {"bilinear repeat 1x1",
         {one.data(), 1, 1, true, false, false},
         true,
         0x3b61d4942b5d119full},
        {"grey, untextured", {}, false, 0x1090f1513dceb93eull, true},
        {"grey, bilinear repeat 64x64",
         {big.data(), 64, 64, true, false, false},
         true,
         0x922989255f5a6163ull,
         true},
        {"point repeat 64x64",
         {big.data(), 64, 64, false, false, false},
         true,
         0xe4a7f73dd158327cull},
    };
    // The grid: 24 x 18 quads in perspective, texture coordinates over several repeats (about
    // two texels a pixel, the minified case), a colour per vertex; then four wide triangles.
    std::vector<RasterVertex> v;
    std::vector<uint32_t> idx;
    const int n = 24, m = 18;
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= n; ++i) {
            const float s = float(i) / n, t = float(j) / m;
            const float w = 1.0f + 1.5f * s + 0.3f * t;
            RasterVertex q = Px(s * W, t * H, W, H, 0.2f + 0.5f * s);
            q.x *= w, q.y *= w, q.z *= w, q.w = w;
            q.u = s * 5.3f - 0.7f, q.v = t * 4.1f + 0.2f;
            q.r = 0.4f + 0.6f * std::fabs(std::sin(3.0f * s)), q.g = 0.3f + 0.7f * t, q.b = 0.8f;
            q.a = 1;
            v.push_back(q);
        }
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < n; ++i) {
            const uint32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            idx.insert(idx.end(), {a, c, d, a, d, b});
        }
    for (int k = 0; k < 4; ++k) {
        const uint32_t b = uint32_t(v.size());
        for (int c = 0; c < 3; ++c) {
            const float a = 2.1f * c + 0.7f * k;
            RasterVertex q = Px(75 + 60 * std::cos(a), 55 + 50 * std::sin(a), W, H, -0.1f * k);
            const float w = 1.2f + 0.4f * c;
            q.x *= w, q.y *= w, q.z *= w, q.w = w;
            q.u = 1.3f * c - 0.2f * k, q.v = 0.9f * k - 0.6f * c;
            q.r = 0.2f * c, q.g = 1, q.b = 0.5f, q.a = 1;
            v.push_back(q);
        }
        idx.insert(idx.end(), {b, b + 1, b + 2});
    }
    std::vector<RasterVertex> grey = v;
    for (RasterVertex& q : grey) q.g = q.b = q.r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RasterVertex>& verts = c.grey ? grey : v;
        for (RasterSimd level : Levels())
            for (int tiles : {-1, 1, 3})
                for (bool whole : {true, false}) {
                    SCOPED_TRACE("level " + std::to_string(int(level)) + ", tiles " +
                                 std::to_string(tiles) + (whole ? "" : ", every pixel listed"));
                    Rasterizer::SetSimd(level);
                    Rasterizer::SetWholeGroups(whole);
                    std::vector<uint32_t> color(size_t(W) * H);
                    std::vector<float> depth(size_t(W) * H);
                    std::unique_ptr<RasterizerWorkers> pool;
                    if (tiles > 1) pool = std::make_unique<RasterizerWorkers>(tiles);
                    Rasterizer r;
                    r.SetTarget({color.data(), depth.data(), W, H});
                    if (tiles > 0) r.BeginTiles(pool.get());
                    r.Clear(true, true, PackRGBA(9, 8, 7, 255), 1.0f);
                    RasterState st;
                    st.cull = CullMode::Off;
                    st.texture = c.textured ? &c.tex : nullptr;
                    r.DrawTriangles(verts.data(), verts.size(), idx.data(), idx.size(), st);
                    r.FinishTiles();
                    const uint64_t h = ImageHash(color, depth);
                    EXPECT_EQ(h, c.hash) << std::hex << "0x" << h;
                }
    }
}

}  // namespace
}  // namespace engine
