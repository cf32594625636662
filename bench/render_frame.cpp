// One rendered frame at 720 x 1440 on one core: 20 000 textured triangles through the whole
// pipeline (camera, mesh renderer, lit material, light) and, beside it, the rasteriser core on
// plain buffers.
#include <benchmark/benchmark.h>

#include <cmath>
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
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

constexpr int kW = 720, kH = 1440;
constexpr float kPi = 3.14159265f;

std::shared_ptr<Texture2D> Checker(int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    std::vector<Color32> px(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[y * size + x] =
                ((x / 32 + y / 32) & 1) ? Color32{230, 120, 140, 255} : Color32{250, 240, 235, 255};
    t->SetPixels32(px);
    t->Apply();
    return t;
}

// A curved sheet of 100 x 100 quads (20 000 triangles) that fills the view: every pixel is
// shaded about once, the heaviest case for a full-screen close-up.
std::shared_ptr<Mesh> Sheet() {
    const int n = 100;
    std::vector<Vector3> v, nrm;
    std::vector<Vector2> uv;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float s = float(i) / n, t = float(j) / n;
            v.push_back({(s - 0.5f) * 2.2f, (t - 0.5f) * 4.4f,
                         2.5f + 0.6f * std::sin(s * 3.0f) + 0.5f * t});
            nrm.push_back(Vector3{-0.6f * std::cos(s * 3.0f), 0, -1}.normalized());
            uv.push_back({s * 4, t * 8});
        }
    std::vector<int> tri;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            tri.insert(tri.end(), {a, c, d, a, d, b});  // clockwise seen from the camera
        }
    auto m = std::make_shared<Mesh>("Sheet");
    m->SetVertices(v);
    m->SetNormals(nrm);
    m->SetUV(uv);
    m->SetTriangles(tri);
    return m;
}

// A sphere of 100 x 100 segments (19 800 triangles) over part of the view: half of it faces
// away, as with a hand or a character in the frame.
std::shared_ptr<Mesh> Sphere() {
    const int n = 100;
    std::vector<Vector3> v, nrm;
    std::vector<Vector2> uv;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float th = kPi * j / n, ph = 2 * kPi * i / n;
            const Vector3 p{std::sin(th) * std::cos(ph), -std::cos(th),
                            std::sin(th) * std::sin(ph)};
            v.push_back(p);
            nrm.push_back(p);
            uv.push_back({float(i) / n * 4, float(j) / n * 2});
        }
    std::vector<int> tri;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            if (j != 0) tri.insert(tri.end(), {a, d, c});
            if (j != n - 1) tri.insert(tri.end(), {a, b, d});
        }
    auto m = std::make_shared<Mesh>("Sphere");
    m->SetVertices(v);
    m->SetNormals(nrm);
    m->SetUV(uv);
    m->SetTriangles(tri);
    return m;
}

void RenderScene(benchmark::State& state, std::shared_ptr<Mesh> mesh, Vector3 meshPos) {
    Lifecycle::DestroyAll();
    auto target = std::make_shared<RenderTexture>(kW, kH, 24);
    GameObject* camGo = GameObject::Create("Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    cam->targetTexture = target;
    cam->clearFlags = CameraClearFlags::SolidColor;
    GameObject* lightGo = GameObject::Create("Light");
    lightGo->AddComponent<Light>();
    lightGo->transform()->SetEulerAngles({40, -20, 0});
    GameObject* go = GameObject::Create("Model");
    go->transform()->SetPosition(meshPos);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto mat = std::make_shared<Material>(Shader::Find("Standard"));
    mat->SetMainTexture(Checker(256));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    for (auto _ : state) {
        RenderPipeline::RenderFrame();
        benchmark::DoNotOptimize(target->colorBuffer().data());
    }
    state.counters["triangles"] = double(RenderPipeline::stats().trianglesIn);
    state.counters["pixels"] = double(RenderPipeline::stats().pixelsWritten);
    Lifecycle::DestroyAll();
}

void BM_FrameFullScreenSheet(benchmark::State& s) {
    RenderScene(s, Sheet(), {0, 0, 0});
}
void BM_FrameSphereInView(benchmark::State& s) {
    RenderScene(s, Sphere(), {0, 0, 2.6f});
}
BENCHMARK(BM_FrameFullScreenSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSphereInView)->Unit(benchmark::kMillisecond);

// The rasteriser alone on the sheet, vertices already in clip space, with the widest vector
// path this CPU has or held to the SSE2 baseline.
void RasterCoreSheet(benchmark::State& state, RasterSimd level) {
    Rasterizer::SetSimd(level);
    auto mesh = Sheet();
    const Matrix4x4 vp = Matrix4x4::Perspective(60, float(kW) / kH, 0.3f, 1000);
    std::vector<RasterVertex> verts;
    for (size_t i = 0; i < mesh->vertices().size(); ++i) {
        const Vector3 p = mesh->vertices()[i];
        const Vector4 c = vp * Vector4{p.x, p.y, p.z, 1};
        RasterVertex v;
        v.x = c.x, v.y = c.y, v.z = c.z, v.w = c.w;
        v.u = mesh->uv()[i].x, v.v = mesh->uv()[i].y;
        v.r = v.g = v.b = 0.4f + 0.6f * std::fabs(mesh->normals()[i].z);
        verts.push_back(v);
    }
    const std::vector<int>& tri = mesh->GetTriangles(0);
    auto tex = Checker(256);
    const TexelView view = tex->GetTexelView();
    RasterTexture rt{
        reinterpret_cast<const PixelWord*>(view.data), view.width, view.height, true, false, false};
    std::vector<uint32_t> color(kW * kH);
    std::vector<float> depth(kW * kH);
    Rasterizer r;
    r.SetTarget({color.data(), depth.data(), kW, kH});
    RasterState rs;
    rs.texture = &rt;
    for (auto _ : state) {
        r.Clear(true, true, PackRGBA(40, 40, 60, 255), 1.0f);
        r.DrawTriangles(verts.data(), verts.size(), reinterpret_cast<const uint32_t*>(tri.data()),
                        tri.size(), rs);
        benchmark::DoNotOptimize(color.data());
    }
    Rasterizer::SetSimd(RasterSimd::Auto);
}
void BM_RasterCoreSheet(benchmark::State& s) {
    RasterCoreSheet(s, RasterSimd::Auto);
}
void BM_RasterCoreSheetSse2(benchmark::State& s) {
    RasterCoreSheet(s, RasterSimd::Sse2);
}
BENCHMARK(BM_RasterCoreSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterCoreSheetSse2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
