// One rendered frame at 720 x 1440 on one thread: 20 000 textured triangles through the whole
// pipeline (camera, mesh renderer, lit material, light) and, beside it, the rasteriser core on
// plain buffers at three phone sizes, as the pipeline draws on one thread - against Mesa's
// llvmpipe (software OpenGL ES 2 through EGL surfaceless, held to one thread) drawing the same
// clip-space sheet with the same texture, sampler, culling and depth test in the same run. The
// core also runs drawn at once (no tiles), and in tiles on 4 and on every hardware thread (run
// those on as many cores). Before timing, both frames are read back and
// their mean difference per channel is printed; above kMaxMeanDiff the peer's case is marked as
// not drawing the same pixels and gives no ratio.
#include <benchmark/benchmark.h>

#if __has_include(<EGL/egl.h>) && __has_include(<GLES2/gl2.h>)
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#define LQ_HAVE_GLES 1
#endif

#include <cstdio>
#include <cstdlib>
#include <string>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "RatioReport.h"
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
    RenderPipeline::SetThreadCount(1);
    for (auto _ : state) {
        RenderPipeline::RenderFrame();
        benchmark::DoNotOptimize(target->colorBuffer().data());
    }
    RenderPipeline::SetThreadCount(0);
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

// The sheet in clip space for a w x h target, as both rasterisers take it.
struct ClipSheet {
    std::vector<RasterVertex> verts;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture2D> texture = Checker(256);
};

const ClipSheet& SheetAt(int w, int h) {
    static std::map<std::pair<int, int>, ClipSheet> cache;
    auto it = cache.find({w, h});
    if (it != cache.end()) return it->second;
    ClipSheet& cs = cache[{w, h}];
    auto mesh = Sheet();
    const Matrix4x4 vp = Matrix4x4::Perspective(60, float(w) / float(h), 0.3f, 1000);
    for (size_t i = 0; i < mesh->vertices().size(); ++i) {
        const Vector3 p = mesh->vertices()[i];
        const Vector4 c = vp * Vector4{p.x, p.y, p.z, 1};
        RasterVertex v;
        v.x = c.x, v.y = c.y, v.z = c.z, v.w = c.w;
        v.u = mesh->uv()[i].x, v.v = mesh->uv()[i].y;
        v.r = v.g = v.b = 0.4f + 0.6f * std::fabs(mesh->normals()[i].z);
        cs.verts.push_back(v);
    }
    for (int i : mesh->GetTriangles(0)) cs.indices.push_back(uint32_t(i));
    return cs;
}

constexpr uint32_t kClear = PackRGBA(40, 40, 60, 255);

// Our rasteriser's frame of the sheet into `color`: as the pipeline draws it on `threads`
// threads (1: this one; in tiles where they pay), or drawn at once when threads is 0.
struct OursSheet {
    const ClipSheet& cs;
    RasterTexture rt;
    std::vector<uint32_t> color;
    std::vector<float> depth;
    Rasterizer r;
    RasterState rs;
    int threads;
    std::unique_ptr<RasterizerWorkers> workers;
    OursSheet(int w, int h, int threadCount = 1)
        : cs(SheetAt(w, h)), color(size_t(w) * h), depth(size_t(w) * h), threads(threadCount) {
        if (threads > 1) workers = std::make_unique<RasterizerWorkers>(threads);
        const TexelView view = cs.texture->GetTexelView();
        rt = RasterTexture{reinterpret_cast<const PixelWord*>(view.data),
                           view.width,
                           view.height,
                           true,
                           false,
                           false};
        r.SetTarget({color.data(), depth.data(), w, h});
        rs.texture = &rt;
    }
    void Draw() {
        if (threads > 0 && Rasterizer::TilesPay(r.target().width, r.target().height, threads))
            r.BeginTiles(workers.get());
        r.Clear(true, true, kClear, 1.0f);
        r.DrawTriangles(cs.verts.data(), cs.verts.size(), cs.indices.data(), cs.indices.size(), rs);
        r.FinishTiles();
    }
};

// The rasteriser alone on the sheet, vertices already in clip space, with the widest vector
// path this CPU has or held to the SSE2 baseline. Args: width, height.
void RasterCoreSheet(benchmark::State& state, RasterSimd level, int threads = 1) {
    Rasterizer::SetSimd(level);
    OursSheet ours(int(state.range(0)), int(state.range(1)), threads);
    for (auto _ : state) {
        ours.Draw();
        benchmark::DoNotOptimize(ours.color.data());
    }
    Rasterizer::SetSimd(RasterSimd::Auto);
}
void BM_RasterCoreSheet(benchmark::State& s) {
    RasterCoreSheet(s, RasterSimd::Auto);
}
void BM_RasterCoreSheetSse2(benchmark::State& s) {
    RasterCoreSheet(s, RasterSimd::Sse2);
}
void BM_RasterCoreSheetAtOnce(benchmark::State& s) {
    RasterCoreSheet(s, RasterSimd::Auto, 0);
}
// Arg 2: threads, 0 for every hardware thread.
void BM_RasterCoreSheetThreads(benchmark::State& s) {
    const int n = s.range(2) > 0 ? int(s.range(2)) : RasterizerWorkers::HardwareThreads();
    RasterCoreSheet(s, RasterSimd::Auto, n);
    s.counters["threads"] = n;
}

void PhoneSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({540, 1080})->Args({720, 1440})->Args({1080, 2160});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_RasterCoreSheet)->Apply(PhoneSizes);
BENCHMARK(BM_RasterCoreSheetSse2)
    ->Args({720, 1440})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterCoreSheetAtOnce)->Apply(PhoneSizes);
// Registered by --threads=N (or all), which runs only these and the one-thread sheet.
void RegisterThreads(int threads) {
    auto* b = benchmark::RegisterBenchmark("BM_RasterCoreSheetThreads", BM_RasterCoreSheetThreads);
    b->ArgNames({"w", "h", "threads"})->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const auto& [w, h] : {std::pair{540, 1080}, {720, 1440}, {1080, 2160}})
        b->Args({w, h, threads});
}

#ifdef LQ_HAVE_GLES
constexpr double kMaxMeanDiff = 1.5;  // per channel, 0..255

// Why the peer could not run, for the report.
std::string& GlesProblem() {
    static std::string why;
    return why;
}

// One EGL surfaceless display and GLES 2 context for the run; null (GlesProblem says why) when
// the platform cannot give one.
struct Gles {
    EGLDisplay dpy = EGL_NO_DISPLAY;
    EGLContext ctx = EGL_NO_CONTEXT;
    GLuint program = 0, vbo = 0, ibo = 0, tex = 0;

    static Gles* Get() {
        static Gles* g = [] {
            auto* gl = new Gles;
            if (!gl->Init()) {
                delete gl;
                return static_cast<Gles*>(nullptr);
            }
            return gl;
        }();
        return g;
    }

    bool Fail(const std::string& why) {
        GlesProblem() = why;
        return false;
    }
    bool Init() {
        const char* exts = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!exts || !std::strstr(exts, "EGL_MESA_platform_surfaceless"))
            return Fail("EGL has no EGL_MESA_platform_surfaceless client extension");
        auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getDisplay) return Fail("no eglGetPlatformDisplayEXT");
        dpy = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor))
            return Fail("eglInitialize on the surfaceless platform failed: error 0x" +
                        Hex(eglGetError()));
        if (!eglBindAPI(EGL_OPENGL_ES_API)) return Fail("eglBindAPI(GLES) failed");
        const EGLint cfgAttr[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES2_BIT, EGL_NONE};
        EGLConfig cfg = nullptr;
        EGLint n = 0;
        if (!eglChooseConfig(dpy, cfgAttr, &cfg, 1, &n) || n < 1)
            return Fail("no GLES 2 EGL config");
        const EGLint ctxAttr[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        ctx = eglCreateContext(dpy, cfg, EGL_NO_CONTEXT, ctxAttr);
        if (ctx == EGL_NO_CONTEXT) return Fail("eglCreateContext failed: 0x" + Hex(eglGetError()));
        if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx))
            return Fail("eglMakeCurrent without a surface failed: 0x" + Hex(eglGetError()));
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        std::printf("peer renderer: %s\n", renderer ? renderer : "?");
        if (!renderer || !std::strstr(renderer, "llvmpipe"))
            return Fail(std::string("the GLES renderer is not llvmpipe: ") +
                        (renderer ? renderer : "none"));
        return BuildProgram();
    }
    static std::string Hex(EGLint e) {
        char b[16];
        std::snprintf(b, sizeof b, "%x", unsigned(e));
        return b;
    }
    bool BuildProgram() {
        static const char* vs =
            "attribute vec4 aPos; attribute vec2 aUv; attribute vec3 aCol;\n"
            "varying vec2 vUv; varying vec3 vCol;\n"
            "void main() { vUv = aUv; vCol = aCol; gl_Position = aPos; }\n";
        static const char* fs =
            "precision highp float; uniform sampler2D uTex;\n"
            "varying vec2 vUv; varying vec3 vCol;\n"
            "void main() { gl_FragColor = texture2D(uTex, vUv) * vec4(vCol, 1.0); }\n";
        auto compile = [&](GLenum type, const char* src) {
            GLuint sh = glCreateShader(type);
            glShaderSource(sh, 1, &src, nullptr);
            glCompileShader(sh);
            GLint ok = 0;
            glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
            return ok ? sh : 0u;
        };
        GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
        if (!v || !f) return Fail("the peer's shaders did not compile");
        program = glCreateProgram();
        glAttachShader(program, v);
        glAttachShader(program, f);
        glBindAttribLocation(program, 0, "aPos");
        glBindAttribLocation(program, 1, "aUv");
        glBindAttribLocation(program, 2, "aCol");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) return Fail("the peer's program did not link");
        return true;
    }
};

// The peer's frame of the sheet: an RGBA8 + depth-24 framebuffer of w x h.
struct GlesSheet {
    Gles& gl;
    int w, h;
    GLuint fbo = 0, color = 0, depth = 0, vbo = 0, ibo = 0, tex = 0;
    GLsizei count = 0;
    GlesSheet(Gles& g, int width, int height) : gl(g), w(width), h(height) {
        const ClipSheet& cs = SheetAt(w, h);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24_OES, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        std::vector<float> data;
        for (const RasterVertex& v : cs.verts)
            data.insert(data.end(), {v.x, v.y, v.z, v.w, v.u, v.v, v.r, v.g, v.b});
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * 4), data.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(cs.indices.size() * 4), cs.indices.data(),
                     GL_STATIC_DRAW);
        count = GLsizei(cs.indices.size());
        const TexelView view = cs.texture->GetTexelView();
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, view.width, view.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, view.data);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glUseProgram(gl.program);
        glUniform1i(glGetUniformLocation(gl.program, "uTex"), 0);
        const GLsizei stride = 9 * 4;
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
        glViewport(0, 0, w, h);
        // Ours: clockwise on the screen is the front, back faces culled, depth LessEqual.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glClearColor(40 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1);
        glClearDepthf(1);
    }
    ~GlesSheet() {
        glDeleteTextures(1, &tex);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &fbo);
    }
    bool Complete() const {
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // One frame, finished: glFinish waits for llvmpipe's rasterisation.
    void Draw() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        glFinish();
    }
    std::vector<uint32_t> Read() {
        std::vector<uint32_t> px(size_t(w) * h);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    }
};

// Mean absolute difference per channel between the two frames (rows bottom first in both).
double MeanDiff(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 32; c += 8)
            sum += std::abs(int((a[i] >> c) & 0xFF) - int((b[i] >> c) & 0xFF));
    return sum / (double(a.size()) * 4);
}

void BM_LlvmpipeSheet(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    Gles* gl = Gles::Get();
    if (!gl) {
        state.SkipWithError(("no llvmpipe: " + GlesProblem()).c_str());
        return;
    }
    GlesSheet peer(*gl, w, h);
    if (!peer.Complete()) {
        state.SkipWithError("the peer's framebuffer is incomplete");
        return;
    }
    peer.Draw();
    OursSheet ours(w, h);
    ours.Draw();
    const double diff = MeanDiff(peer.Read(), ours.color);
    state.counters["mean_diff"] = diff;
    if (!(diff <= kMaxMeanDiff)) {
        static std::string why;
        why = "llvmpipe and ours do not draw the same pixels (mean difference " +
              std::to_string(diff) + " per channel)";
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) peer.Draw();
}
// Real time: llvmpipe rasterises on its own thread while this one waits in glFinish.
BENCHMARK(BM_LlvmpipeSheet)->Apply(PhoneSizes)->UseRealTime();
#endif

}  // namespace

int main(int argc, char** argv) {
    // llvmpipe on one thread, as ours; set before EGL loads the driver.
    setenv("LP_NUM_THREADS", "1", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("EGL_PLATFORM", "surfaceless", 1);
    // --threads=N|all: our sheet in tiles on that many threads beside one thread, nothing else.
    std::vector<char*> args(argv, argv + argc);
    static std::string filter = "--benchmark_filter=^BM_RasterCoreSheet(Threads)?/";
    int threads = -1;
    for (auto it = args.begin() + 1; it != args.end(); ++it) {
        if (std::strncmp(*it, "--threads=", 10) != 0) continue;
        const std::string v = *it + 10;
        threads = v == "all" ? 0 : std::atoi(v.c_str());
        if (threads < 0 || (threads == 0 && v != "all")) {
            std::fprintf(stderr, "render_frame: --threads takes a count or all, not '%s'\n",
                         v.c_str());
            return 2;
        }
        *it = filter.data();
    }
    if (threads >= 0) RegisterThreads(threads);
    argc = int(args.size());
    argv = args.data();
    const int code = benchratio::Main(argc, argv, [threads] {
        std::vector<benchratio::Ratio> r;
        if (threads >= 0) {
            const std::string t = std::to_string(threads);
            for (const char* size : {"w:540/h:1080", "w:720/h:1440", "w:1080/h:2160"}) {
                std::string n = size;
                n = n.substr(2, n.find('/') - 2) + "x" + n.substr(n.rfind(':') + 1);
                r.push_back({"sheet_" + n + "_threads_" + (threads ? t : "all") + "_vs_1_thread",
                             std::string("BM_RasterCoreSheetThreads/") + size + "/threads:" + t,
                             std::string("BM_RasterCoreSheet/") + size});
            }
            return r;
        }
        for (const char* size : {"w:540/h:1080", "w:720/h:1440", "w:1080/h:2160"}) {
            std::string n = size;
            n = n.substr(2, n.find('/') - 2) + "x" + n.substr(n.rfind(':') + 1);
            r.push_back({"sheet_" + n + "_vs_llvmpipe", std::string("BM_RasterCoreSheet/") + size,
                         std::string("BM_LlvmpipeSheet/") + size});
        }
        return r;
    });
#ifdef LQ_HAVE_GLES
    if (!GlesProblem().empty()) std::printf("llvmpipe peer not run: %s\n", GlesProblem().c_str());
#endif
    return code;
}
