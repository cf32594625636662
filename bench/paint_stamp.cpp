// Paint hot paths: surface map build, the sphere stamp at radius 1-20 % of the plate on layers of
// 512, 1024 and 2048 texels, the counter's per-stamp update and full recount, a readable copy - and
// libmypaint's dab covering the same number of texels on its fixed tiled surface of the same size,
// in the same run. Stamp and dab report "texels", the texels one of them changes on average
// (counted outside the timed loop), so the ratio lines compare per stamp and per changed texel.
// The stamp runs at the widest lanes the CPU has, and again at four (SSE2, the x86-64 baseline).
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include <cmath>
#include <memory>
#include <vector>

#include "RatioReport.h"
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
    explicit Scene(int steps = 3, bool masked = false, int size = kSize) {
        Lifecycle::DestroyAll();
        GameObject* go = GameObject::Create("Nail");
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        layer = go->AddComponent<PaintableTexture>();
        layer->width = layer->height = size;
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

PaintStamp::Sphere Stamp(int i, float radius = kRadius) {
    PaintStamp::Sphere s;
    float t = float(i % 97) / 97.0f;
    s.position = {(t - 0.5f) * 1.6f, std::sin(float(i) * 0.37f) * 1.0f, 0.1f};
    s.position.z = 0.35f * s.position.x * s.position.x + 0.05f * s.position.y * s.position.y;
    s.radius = radius;
    s.hardness = 2;
    s.color = Color{float(i % 7) / 7.0f, 0.4f, 0.8f, 1};
    return s;
}

void BM_SurfaceMapBuild(benchmark::State& state) {
    auto mesh = NailMesh();
    for (auto _ : state) benchmark::DoNotOptimize(SurfaceMap::Build(*mesh, kSize, kSize));
}
BENCHMARK(BM_SurfaceMapBuild)->Unit(benchmark::kMillisecond);

constexpr int kStampCycle = 97;  // stamp positions before the sequence repeats

// Texels one stamp of the sequence changes on average, each stamp counted against the layer as
// the stamps before it left it.
double ChangedPerStamp(PaintableTexture& layer, float radius) {
    size_t changed = 0;
    for (int i = 0; i < kStampCycle; ++i) {
        const auto& raw = layer.current()->GetRawTextureData();
        const std::vector<uint8_t> before(raw.begin(), raw.end());
        PaintStamp::Apply(layer, Stamp(i, radius));
        const auto& after = layer.current()->GetRawTextureData();
        for (size_t p = 0; p + 3 < before.size(); p += 4)
            changed += std::memcmp(&before[p], &after[p], 4) != 0;
    }
    return double(changed) / kStampCycle;
}

std::map<std::pair<int, int>, double>& ChangedCache() {
    static std::map<std::pair<int, int>, double> cache;
    return cache;
}

float PlateRadius(int percent) {
    return float(percent) * 0.01f * kPlate;
}

// The stamp alone (no counter listening), at the widest lanes the CPU has or at `simd`.
// Args: layer size, radius in % of the plate.
void SphereStamp(benchmark::State& state, PaintStamp::Simd simd) {
    const int size = int(state.range(0)), percent = int(state.range(1));
    const float radius = PlateRadius(percent);
    Scene scene(3, false, size);
    scene.counter->SetPaintableTexture(nullptr);
    PaintStamp::SetSimd(simd);
    const double changed = ChangedPerStamp(*scene.layer, radius);
    ChangedCache()[{size, percent}] = changed;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintStamp::Apply(*scene.layer, Stamp(i++, radius)));
    PaintStamp::SetSimd(PaintStamp::Simd::Auto);
    state.counters["texels"] = changed;
}

void BM_SphereStamp(benchmark::State& state) {
    SphereStamp(state, PaintStamp::Simd::Auto);
}

// Four lanes, as on a CPU without AVX2.
void BM_SphereStampSse2(benchmark::State& state) {
    SphereStamp(state, PaintStamp::Simd::Sse2);
}

const std::vector<int> kLayerSizes = {512, 1024, 2048};
const std::vector<int> kRadiusPercents = {1, 2, 5, 10, 20};

BENCHMARK(BM_SphereStamp)
    ->ArgNames({"layer", "radius_pct"})
    ->ArgsProduct({{512, 1024, 2048}, {1, 2, 5, 10, 20}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereStampSse2)
    ->ArgNames({"layer", "radius_pct"})
    ->ArgsProduct({{512, 1024, 2048}, {1, 2, 5, 10, 20}})
    ->Unit(benchmark::kMicrosecond);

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
void MyPaintDab(MyPaintSurface* s, int size, int i, float radius) {
    const float t = float(i % kStampCycle) / kStampCycle;
    mypaint_surface_begin_atomic(s);
    mypaint_surface_draw_dab(s, float(size) * (0.1f + 0.8f * t),
                             float(size) * (0.5f + 0.3f * std::sin(float(i) * 0.37f)), radius,
                             float(i % 7) / 7.0f, 0.4f, 0.8f, 1, 0.5f, 1, 1, 0, 0, 0);
    MyPaintRectangle roi;
    mypaint_surface_end_atomic(s, &roi);
}

// libmypaint's dab (drawn and flushed: end_atomic renders it) covering as many texels as our
// stamp of the same arguments changes: a disc of that area. Args as BM_SphereStamp.
void BM_MyPaintDab(benchmark::State& state) {
    const int size = int(state.range(0)), percent = int(state.range(1));
    auto& cache = ChangedCache();
    if (!cache.count({size, percent})) {
        Scene scene(3, false, size);
        scene.counter->SetPaintableTexture(nullptr);
        cache[{size, percent}] = ChangedPerStamp(*scene.layer, PlateRadius(percent));
    }
    const double texels = cache[{size, percent}];
    const float radius = float(std::sqrt(texels / 3.14159265358979));
    MyPaintFixedTiledSurface* fs = mypaint_fixed_tiled_surface_new(size, size);
    MyPaintSurface* s = mypaint_fixed_tiled_surface_interface(fs);
    int i = 0;
    for (auto _ : state) MyPaintDab(s, size, i++, radius);
    mypaint_surface_unref(s);
    state.counters["texels"] = texels;
    state.counters["radius_px"] = radius;
}
BENCHMARK(BM_MyPaintDab)
    ->ArgNames({"layer", "radius_pct"})
    ->ArgsProduct({{512, 1024, 2048}, {1, 2, 5, 10, 20}})
    ->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

int main(int argc, char** argv) {
    return benchratio::Main(argc, argv, [] {
        std::vector<benchratio::Ratio> r;
        for (int size : kLayerSizes)
            for (int pct : kRadiusPercents) {
                const std::string a =
                    "/layer:" + std::to_string(size) + "/radius_pct:" + std::to_string(pct);
                const std::string n = std::to_string(size) + "_r" + std::to_string(pct);
                r.push_back(
                    {"stamp_" + n + "_per_stamp", "BM_SphereStamp" + a, "BM_MyPaintDab" + a});
                r.push_back({"stamp_" + n + "_per_texel", "BM_SphereStamp" + a, "BM_MyPaintDab" + a,
                             "texels", "texels"});
                r.push_back({"stamp_sse2_" + n + "_per_texel", "BM_SphereStampSse2" + a,
                             "BM_MyPaintDab" + a, "texels", "texels"});
            }
        return r;
    });
}
