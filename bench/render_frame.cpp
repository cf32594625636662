// One frame of a 20 000-triangle textured scene at 720 x 1440 on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace {

using engine::RasterVertex;

constexpr int kW = 720, kH = 1440;

// A curved sheet of 100 x 100 quads seen in perspective, filling the screen, plus a checker
// texture: every pixel is shaded about once, as a close-up of the hand would be.
struct RawScene {
    std::vector<RasterVertex> verts;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> texels;
    engine::RasterTexture tex;

    explicit RawScene(bool lit) {
        const int n = 100;
        const float fov = 60.0f * 3.14159265f / 180.0f;
        const float f = 1.0f / std::tan(fov / 2), aspect = float(kW) / kH;
        const float zn = 0.3f, zf = 100.0f;
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i) {
                float s = float(i) / n, t = float(j) / n;
                float wx = (s - 0.5f) * 2.2f, wy = (t - 0.5f) * 4.4f;
                float wz = 2.5f + 0.6f * std::sin(s * 3.0f) + 0.5f * t;
                RasterVertex v;
                v.x = wx * f / aspect;
                v.y = wy * f;
                v.z = wz * (zf + zn) / (zf - zn) - 2 * zf * zn / (zf - zn);
                v.w = wz;
                v.u = s * 4;
                v.v = t * 8;
                if (lit) {
                    float l = 0.4f + 0.6f * std::fabs(std::cos(s * 3.0f));
                    v.r = v.g = l;
                    v.b = l * 0.9f;
                }
                verts.push_back(v);
            }
        }
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                uint32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
                // Clockwise as seen from the camera.
                indices.insert(indices.end(), {a, c, d, a, d, b});
            }
        }
        const int ts = 256;
        texels.resize(ts * ts);
        for (int y = 0; y < ts; ++y)
            for (int x = 0; x < ts; ++x)
                texels[y * ts + x] = ((x / 32 + y / 32) & 1) ? engine::PackRGBA(230, 120, 140, 255)
                                                             : engine::PackRGBA(250, 240, 235, 255);
        tex.texels = texels.data();
        tex.width = tex.height = ts;
        tex.bilinear = true;
    }
};

void RenderRaw(benchmark::State& state, bool lit) {
    RawScene scene(lit);
    std::vector<uint32_t> color(kW * kH);
    std::vector<float> depth(kW * kH);
    engine::Rasterizer r;
    r.SetTarget({color.data(), depth.data(), kW, kH});
    engine::RasterState rs;
    rs.texture = &scene.tex;
    for (auto _ : state) {
        r.Clear(true, true, engine::PackRGBA(40, 40, 60, 255), 1.0f);
        r.stats = {};
        r.DrawTriangles(scene.verts.data(), scene.verts.size(), scene.indices.data(),
                        scene.indices.size(), rs);
        benchmark::DoNotOptimize(color.data());
    }
    state.counters["triangles"] = double(r.stats.trianglesDrawn);
    state.counters["pixels"] = double(r.stats.pixelsWritten);
}

void BM_RasterUnlitTextured(benchmark::State& s) { RenderRaw(s, false); }
void BM_RasterLitTextured(benchmark::State& s) { RenderRaw(s, true); }
BENCHMARK(BM_RasterUnlitTextured)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterLitTextured)->Unit(benchmark::kMillisecond);

}  // namespace


namespace {
void BM_RasterUntextured(benchmark::State& state) {
    RawScene scene(false);
    std::vector<uint32_t> color(kW * kH);
    std::vector<float> depth(kW * kH);
    engine::Rasterizer r;
    r.SetTarget({color.data(), depth.data(), kW, kH});
    engine::RasterState rs;
    for (auto _ : state) {
        r.Clear(true, true, engine::PackRGBA(40, 40, 60, 255), 1.0f);
        r.DrawTriangles(scene.verts.data(), scene.verts.size(), scene.indices.data(),
                        scene.indices.size(), rs);
    }
}
void BM_Clear(benchmark::State& state) {
    std::vector<uint32_t> color(kW * kH);
    std::vector<float> depth(kW * kH);
    engine::Rasterizer r;
    r.SetTarget({color.data(), depth.data(), kW, kH});
    for (auto _ : state) r.Clear(true, true, engine::PackRGBA(40, 40, 60, 255), 1.0f);
}
BENCHMARK(BM_RasterUntextured)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clear)->Unit(benchmark::kMillisecond);
}
BENCHMARK_MAIN();
