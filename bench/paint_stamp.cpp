// Paint hot paths on 1024 x 1024 layers: surface map build, a sphere stamp of radius 5 % of the
// plate, the counter's per-stamp update and full recount, a readable copy - and libmypaint's dab
// of the same pixel size on its fixed tiled surface, in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintStamp.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#if __has_include(<libmypaint/mypaint-fixed-tiled-surface.h>)
extern "C" {
#include <libmypaint/mypaint-fixed-tiled-surface.h>
}
#define LQ_HAVE_MYPAINT 1
#endif

using namespace engine;

namespace {

constexpr int kSize = 1024;
constexpr float kPlate = 2.0f;                                 // plate width in world units
constexpr float kRadius = 0.05f * kPlate;                      // 5 % of the plate
constexpr float kDabPixels = kRadius / kPlate * float(kSize);  // the same radius in texels

// A nail-like plate: curved across, 64 x 96 quads over the whole UV square.
std::shared_ptr<Mesh> NailMesh() {
    const int nx = 64, ny = 96;
    auto m = std::make_shared<Mesh>("Nail");
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            float u = float(i) / nx, w = float(j) / ny;
            float x = (u - 0.5f) * kPlate, y = (w - 0.5f) * kPlate * 1.4f;
            v.push_back({x, y, 0.35f * x * x + 0.05f * y * y});
            uv.push_back({u, w});
        }
    std::vector<int> t;
    auto id = [&](int i, int j) { return j * (nx + 1) + i; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            t.insert(t.end(), {id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            t.insert(t.end(), {id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
    m->SetVertices(v);
    m->SetUV(uv);
    m->SetTriangles(t);
    m->RecalculateNormals();
    return m;
}

// An elliptical plate outline in the alpha channel, as the counters of the tools get it.
std::shared_ptr<Texture2D> PlateMask() {
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    std::vector<Color32> px(size_t(kSize) * kSize, Color32{255, 255, 255, 0});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float u = (float(x) + 0.5f) / kSize - 0.5f, v = (float(y) + 0.5f) / kSize - 0.5f;
            if (u * u / 0.2f + v * v / 0.24f < 1) px[size_t(y) * kSize + size_t(x)].a = 255;
        }
    t->SetPixels32(px);
    t->Apply();
    return t;
}

struct Scene {
    std::shared_ptr<Mesh> mesh = NailMesh();
    PaintableTexture* layer = nullptr;
    ChangeCounter* counter = nullptr;
    explicit Scene(int steps = 3, bool masked = false) {
        Lifecycle::DestroyAll();
        GameObject* go = GameObject::Create("Nail");
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        layer = go->AddComponent<PaintableTexture>();
        layer->width = layer->height = kSize;
        layer->SetColor(Color{1, 1, 1, 0});
        layer->Activate();
        counter = go->AddComponent<ChangeCounter>();
        counter->SetPaintableTexture(layer);
        counter->SetDownsampleSteps(steps);
        if (masked) counter->maskTexture = PlateMask();
        layer->surfaceMap();
    }
    ~Scene() { Lifecycle::DestroyAll(); }
};

PaintStamp::Sphere Stamp(int i) {
    PaintStamp::Sphere s;
    float t = float(i % 97) / 97.0f;
    s.position = {(t - 0.5f) * 1.6f, std::sin(float(i) * 0.37f) * 1.0f, 0.1f};
    s.position.z = 0.35f * s.position.x * s.position.x + 0.05f * s.position.y * s.position.y;
    s.radius = kRadius;
    s.hardness = 2;
    s.color = Color{float(i % 7) / 7.0f, 0.4f, 0.8f, 1};
    return s;
}

void BM_SurfaceMapBuild(benchmark::State& state) {
    auto mesh = NailMesh();
    for (auto _ : state) benchmark::DoNotOptimize(SurfaceMap::Build(*mesh, kSize, kSize));
}
BENCHMARK(BM_SurfaceMapBuild)->Unit(benchmark::kMillisecond);

// The stamp alone (no counter listening).
void BM_SphereStamp(benchmark::State& state) {
    Scene scene;
    scene.counter->SetPaintableTexture(nullptr);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PaintStamp::Apply(*scene.layer, Stamp(i++)));
}
BENCHMARK(BM_SphereStamp)->Unit(benchmark::kMicrosecond);

// The counter's share of a stamp: re-evaluating the cells of one stamp's rectangle.
// Args: downsample steps, plate mask on (1) or off (0).
void BM_CounterUpdatePerStamp(benchmark::State& state) {
    Scene scene(int(state.range(0)), state.range(1) != 0);
    scene.counter->Ratio();
    const int d = int(std::ceil(kDabPixels));
    PaintRect r{400, 400, 400 + 2 * d, 400 + 2 * d};
    for (auto _ : state) {
        scene.counter->OnPaintableChanged(r);
        benchmark::DoNotOptimize(scene.counter->Count());
    }
}
BENCHMARK(BM_CounterUpdatePerStamp)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_CounterRecount(benchmark::State& state) {
    Scene scene(int(state.range(0)), state.range(1) != 0);
    for (int i = 0; i < 50; ++i) PaintStamp::Apply(*scene.layer, Stamp(i));
    for (auto _ : state) {
        scene.counter->Recount();
        benchmark::DoNotOptimize(scene.counter->Count());
    }
}
BENCHMARK(BM_CounterRecount)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({3, 1})
    ->Args({5, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ReadableCopy(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.layer->GetReadableCopy());
}
BENCHMARK(BM_ReadableCopy)->Unit(benchmark::kMillisecond);

#ifdef LQ_HAVE_MYPAINT
// libmypaint's dab of the same pixel radius, drawn and flushed (end_atomic renders the dab).
void BM_MyPaintDab(benchmark::State& state) {
    MyPaintFixedTiledSurface* fs = mypaint_fixed_tiled_surface_new(kSize, kSize);
    MyPaintSurface* s = mypaint_fixed_tiled_surface_interface(fs);
    int i = 0;
    for (auto _ : state) {
        float t = float(i % 97) / 97.0f;
        ++i;
        mypaint_surface_begin_atomic(s);
        mypaint_surface_draw_dab(s, 100 + t * 800, 500 + 300 * std::sin(float(i) * 0.37f),
                                 kDabPixels, float(i % 7) / 7.0f, 0.4f, 0.8f, 1, 0.5f, 1, 1, 0, 0,
                                 0);
        MyPaintRectangle roi;
        mypaint_surface_end_atomic(s, &roi);
    }
    mypaint_surface_unref(s);
}
BENCHMARK(BM_MyPaintDab)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

BENCHMARK_MAIN();
