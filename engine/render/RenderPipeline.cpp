/*
 * Draws a frame: it orders the cameras, skips those whose picture a later one clears away, and has
 * each collect, sort and rasterise the visible submeshes before its hooks run; overlay hooks come
 * last, on the back buffer. Shared state lives in one PipelineState. Whoever draws first takes a
 * lease on a RenderContext for the current nesting depth, then binds a target, then sets matrices,
 * so a hook can render another camera without disturbing the one in progress.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RasterizerWorkers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("RenderPipeline");
}

// Just one of the two functions is set in a hook; the empty one tells the loops that walk the list
// to pass it over.
struct Hook {
    int id;
    RenderPipeline::CameraHook camera;
    RenderPipeline::OverlayHook overlay;
};

// One submesh of one renderer, as the camera will draw it.
struct DrawItem {
    Renderer* renderer;
    const Mesh* mesh;
    const Material* material;
    int submesh;
    int queue;
    int layerValue;
    int order;
    // View-space z of the centre of the mesh's bounds; a larger value counts as farther.
    float distance;
    // Position in collection order. It settles otherwise equal draws, so the sorted order does not
    // depend on how std::sort treats ties.
    size_t seq;
    Matrix4x4 model;
    // The sorting groups above the renderer, outermost first: a slice of the frame's group keys.
    uint32_t groupBegin = 0;
    uint32_t groupCount = 0;
};

// What one level of the transparent order compares: a sorting group or the draw itself.
struct SortKey {
    int layerValue;
    int order;
    int queue;
    float distance;
    uint64_t tie;  // unique per group and per draw

    // Earlier fields decide alone: layer value 0 with order 5 draws before layer value 1 with
    // order 0, whatever their distances. The unique tie makes two different keys compare unequal,
    // which keeps the order strict.
    static bool Before(const SortKey& a, const SortKey& b) {
        if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
        if (a.order != b.order) return a.order < b.order;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return a.distance > b.distance;  // farther first
        return a.tie < b.tie;
    }
};

struct PipelineState {
    std::vector<Hook> hooks;
    int nextHookId = 1;
    Camera* current = nullptr;
    RasterStats stats;
    // One context per nesting level (a hook may render another camera), kept between frames so
    // their scratch buffers are reused.
    std::vector<std::unique_ptr<RenderContext>> contexts;
    // Number of leases alive, and so also the index of the level the next lease will take.
    int depth = 0;
    std::vector<std::vector<DrawItem>> items;
    std::vector<std::vector<SortKey>> groupKeys;
    bool warnedNoBackBuffer = false;
    int threadSetting = 0;  // 0: every hardware thread
    std::unique_ptr<RasterizerWorkers> workers;
    // Each camera's last frame, by instance id, and the frame that last drew with it.
    struct Kept {
        std::unique_ptr<RasterReuse> reuse;
        uint64_t frame = 0;
    };
    // An entry is stamped with the frame number by ReuseFor and dropped by RenderFrame once a
    // whole frame has passed without a stamp.
    std::unordered_map<int, Kept> kept;
    uint64_t frame = 0;
};

PipelineState& state() {
    static PipelineState s;
    return s;
}

int ThreadsWanted() {
    const int n = state().threadSetting;
    return n > 0 ? n : RasterizerWorkers::HardwareThreads();
}

// The threads for the cameras' tiles, made on first use and again when the count changes.
RasterizerWorkers* Workers() {
    PipelineState& s = state();
    const int n = ThreadsWanted();
    if (!s.workers || s.workers->threads() != n) {
        // Destroying the old set joins its threads before the new ones start, so the two sets are
        // not alive together.
        s.workers.reset();
        s.workers = std::make_unique<RasterizerWorkers>(n);
    }
    return s.workers.get();
}

uint8_t ToByte(float f) {
    // Adding a half rounds to nearest: 0.5 becomes 128.0 and gives 128, while 1.0 becomes 255.5
    // and still truncates to 255, so the byte cannot overflow.
    const float c = std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f;
    return static_cast<uint8_t>(c);
}

uint32_t Pack(Color c) {
    return PackRGBA(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

// Screen-facing directional light: direction of travel and colour times intensity.
void SceneLight(Vector3& direction, Color& color) {
    // The first usable light in the list wins and the rest add nothing. Both outputs are written
    // either way, since the fixed light below stands in when no light qualifies.
    for (Light* l : Light::All()) {
        if (!l->isActiveAndEnabled() || l->IsDestroying() || !l->transform()) continue;
        direction = l->transform()->forward().normalized();
        color = l->color * l->intensity;
        return;
    }
    direction = Vector3{0.25f, -0.6f, 0.75f}.normalized();
    color = Color{0.8f, 0.8f, 0.8f, 1.0f};
}

// Pins a nesting level's context and items while a camera or a direct draw uses them.
struct ContextLease {
    RenderContext* ctx;
    std::vector<DrawItem>* items;
    std::vector<SortKey>* groupKeys;
    ContextLease(RenderContext* c, std::vector<DrawItem>* i, std::vector<SortKey>* g)
        : ctx(c), items(i), groupKeys(g) {
        ++state().depth;
    }
    // A copy would lower the depth a second time when it is destroyed, and two users would then
    // share one level.
    ContextLease(const ContextLease&) = delete;
    ContextLease& operator=(const ContextLease&) = delete;
    ~ContextLease() { --state().depth; }
};

}  // namespace

// Pipeline internals that need RenderContext's private constructor.
struct RenderPipelineAccess {
    // The level is read before the lease raises the depth: a camera drawn from the top gets level
    // 0, and one drawn from its hook gets level 1. The lease is built in place in the caller,
    // which is why it can be returned although it cannot be copied.
    static ContextLease Lease() {
        PipelineState& s = state();
        const size_t level = static_cast<size_t>(s.depth);
        while (s.contexts.size() <= level) s.contexts.emplace_back(new RenderContext());
        while (s.items.size() <= level) s.items.emplace_back();
        while (s.groupKeys.size() <= level) s.groupKeys.emplace_back();
        return ContextLease(s.contexts[level].get(), &s.items[level], &s.groupKeys[level]);
    }
};

// ---- RenderContext ----

bool RenderContext::Bind(RenderTexture* target, Camera* camera) {
    target_ = target;
    camera_ = camera;
    if (!target) return false;
    const RasterTarget rt = target->DrawTarget();
    if (!rt.color) return false;
    raster_.SetTarget(rt);
    // Counting restarts with each bind, so a caller can add the rasteriser's totals to the frame's
    // once, after its drawing is done.
    raster_.stats = {};
    // Hands the conversion buffers back for reuse; texel pointers that StateFor gave out before
    // this bind no longer hold their data once a buffer is refilled.
    convertedUsed_ = 0;
    pixelRect_ = Rect{0, 0, static_cast<float>(rt.width), static_cast<float>(rt.height)};
    return true;
}

void RenderContext::SetMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    view_ = view;
    projection_ = projection;
    // The view is applied to a point first, then the projection. DrawMesh reads only this product,
    // so both matrices must be set before it is called.
    viewProjection_ = projection * view;
}

void RenderContext::SetViewport(int x, int y, int width, int height) {
    raster_.SetViewport(x, y, width, height);
    pixelRect_ = Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                      static_cast<float>(height)};
}

// The returned state may point at storage, so the caller has to keep that object alive until the
// draw call is over. An explicit texture takes precedence over the material's main texture; if
// neither has texels, the state stays untextured.
RasterState RenderContext::StateFor(const Material* material, const Texture* texture,
                                    RasterTexture& storage) {
    RasterState st;
    // Without a material the triangles are drawn from both sides, over whatever is there, and
    // leave the depth values alone.
    if (!material) {
        st.cull = CullMode::Off;
        st.zTest = CompareFunction::Always;
        st.zWrite = false;
    } else {
        st.cull = material->cull();
        st.zTest = material->zTest();
        st.zWrite = material->zWrite();
        st.blend = material->shader()->blend();
    }
    const Texture* tex = texture;
    std::shared_ptr<Texture> keep;
    if (!tex && material) {
        keep = material->mainTexture();
        tex = keep.get();
    }
    storage = RasterTexture{};
    if (tex) {
        const TexelView view = tex->GetTexelView();
        if (!view.empty()) {
            storage.width = view.width;
            storage.height = view.height;
            storage.bilinear = tex->filterMode != FilterMode::Point;
            storage.clampU = storage.clampV = tex->wrapMode == TextureWrapMode::Clamp;
            // The instance id fills the upper 32 bits and the update count goes below it: id 3 at
            // count 5 gives 0x300000005. Changing the pixels or switching to another texture
            // therefore changes the version.
            storage.version =
                (uint64_t{static_cast<uint32_t>(tex->GetInstanceID())} << 32) | tex->updateCount();
            if (view.channels == 4) {
                storage.texels = reinterpret_cast<const PixelWord*>(view.data);
            } else {
                const size_t n = static_cast<size_t>(view.width) * view.height;
                // Every converted texture in a bind gets a buffer of its own, so a later
                // conversion does not overwrite the texels an earlier draw was given.
                if (converted_.size() <= convertedUsed_) converted_.emplace_back();
                std::vector<uint32_t>& wide = converted_[convertedUsed_++];
                wide.resize(n);
                const uint8_t* p = view.data;
                // Three-byte texels gain an alpha of 255, which makes them fully opaque in the
                // four-byte layout the rasteriser reads.
                for (size_t i = 0; i < n; ++i, p += 3) wide[i] = PackRGBA(p[0], p[1], p[2], 255);
                storage.texels = wide.data();
            }
            st.texture = &storage;
        }
    }
    return st;
}

// The vertices go to the rasteriser as they are; the stored view and projection are not applied
// here, so callers supply positions that are already transformed.
void RenderContext::DrawTriangles(const RasterVertex* vertices, size_t vertexCount,
                                  const uint32_t* indices, size_t indexCount,
                                  const Material* material, const Texture* texture) {
    RasterTexture storage;
    const RasterState st = StateFor(material, texture, storage);
    raster_.DrawTriangles(vertices, vertexCount, indices, indexCount, st);
}

void RenderContext::DrawMesh(const Mesh& mesh, int submesh, const Material& material,
                             const Matrix4x4& model, Color tint, const Texture* texture) {
    const std::vector<Vector3>& pos = mesh.vertices();
    const size_t n = pos.size();
    if (n == 0) return;
    const std::vector<Vector3>& normals = mesh.normals();
    const std::vector<Vector2>& uv = mesh.uv();
    const std::vector<Color>& colors = mesh.colors();
    const Shader& shader = *material.shader();

    Color base = material.color() * tint;
    if (material.HasProperty("_Alpha")) base.a *= material.GetFloat("_Alpha");
    // Lighting and vertex colours need one entry per vertex. A mesh with missing or too few
    // normals is drawn with its plain colour instead of reading past the array.
    const bool lit = shader.model() == ShadingModel::Lit && normals.size() == n;
    const bool vertexColor = shader.usesVertexColor() && colors.size() == n;

    Vector3 lightDir;
    Color lightColor;
    Matrix4x4 normalMatrix;
    if (lit) {
        SceneLight(lightDir, lightColor);
        // The inverse transpose keeps normals at right angles to a surface under uneven scaling.
        // With a scale of (2, 1, 1) a normal's x is halved, where the model matrix itself would
        // double it.
        normalMatrix = model.inverse().transpose();
    }
    const Color ambient = RenderSettings::ambientLight;
    const Matrix4x4 mvp = viewProjection_ * model;
    const float* m = mvp.m;

    vertices_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3 p = pos[i];
        RasterVertex& v = vertices_[i];
        // The matrix is stored by columns, so elements 12 to 15 hold the translation. The results
        // stay homogeneous: w is passed along and no division happens here.
        v.x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        v.y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        v.z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
        v.w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        if (!uv.empty()) {
            v.u = uv[i].x;
            v.v = uv[i].y;
        } else {
            v.u = v.v = 0.0f;
        }
        Color c = base;
        if (vertexColor) c = c * colors[i];
        if (lit) {
            const Vector3 wn = normalMatrix.MultiplyVector(normals[i]).normalized();
            // The light direction is the way the light travels, hence the minus: light going (0,
            // -1, 0) onto a normal of (0, 1, 0) has a dot product of -1 and gives full strength 1.
            // Surfaces turned away stop at 0 and keep the ambient part.
            const float ndl = std::max(0.0f, -Vector3::Dot(wn, lightDir));
            c.r *= ambient.r + lightColor.r * ndl;
            c.g *= ambient.g + lightColor.g * ndl;
            c.b *= ambient.b + lightColor.b * ndl;
        }
        // Ambient and direct light can add up to more than one: 0.3 plus 0.9 on white gives 1.2,
        // which is cut to 1.
        v.r = std::clamp(c.r, 0.0f, 1.0f);
        v.g = std::clamp(c.g, 0.0f, 1.0f);
        v.b = std::clamp(c.b, 0.0f, 1.0f);
        v.a = std::clamp(c.a, 0.0f, 1.0f);
    }

    RasterTexture storage;
    const RasterState st = StateFor(&material, texture, storage);
    // A negative submesh selects all of them. The vertices were transformed once above and serve
    // every submesh in the range.
    const int first = submesh < 0 ? 0 : submesh;
    const int last = submesh < 0 ? mesh.subMeshCount() - 1 : submesh;
    for (int s = first; s <= last; ++s) {
        const std::vector<int>& tris = mesh.GetTriangles(s);
        if (tris.empty()) continue;
        // Indices are never negative (the mesh checks them); int and uint32_t share a layout.
        raster_.DrawTriangles(vertices_.data(), n, reinterpret_cast<const uint32_t*>(tris.data()),
                              tris.size(), st);
    }
}

// ---- RenderPipeline ----

namespace {

void AddStats(const RasterStats& s) {
    RasterStats& t = state().stats;
    t.trianglesIn += s.trianglesIn;
    t.trianglesDrawn += s.trianglesDrawn;
    t.pixelsWritten += s.pixelsWritten;
}

// Colour and depth cleared over the full viewport: nothing drawn before survives.
bool ClearsWholeTarget(const Camera& c) {
    const bool clearsAll =
        c.clearFlags == CameraClearFlags::SolidColor || c.clearFlags == CameraClearFlags::Skybox;
    // The rect has to reach all four edges. A camera covering only the left half clears only that
    // half, so earlier pixels survive beside it.
    return clearsAll && c.rect.xMin() <= 0.0f && c.rect.yMin() <= 0.0f && c.rect.xMax() >= 1.0f &&
           c.rect.yMax() >= 1.0f;
}

// The frame the camera drew last, when it clears everything first (only then can a frame be
// kept); null while the camera's frames keep changing nearly everywhere.
RasterReuse* ReuseFor(const Camera& camera) {
    if (!RasterReuse::enabled() || !ClearsWholeTarget(camera)) return nullptr;
    PipelineState& s = state();
    PipelineState::Kept& k = s.kept[camera.GetInstanceID()];
    if (!k.reuse) k.reuse = std::make_unique<RasterReuse>();
    // Stamped even when null is returned below, so the entry is not dropped and its record of
    // whether reuse is wanted carries on to the next frame.
    k.frame = s.frame;
    return k.reuse->Wanted() ? k.reuse.get() : nullptr;
}

void DrawCamera(Camera& camera, RenderContext& ctx, std::vector<DrawItem>& items,
                std::vector<SortKey>& groupKeys) {
    RenderTexture& target = ctx.target();
    const int W = target.width(), H = target.height();
    // Viewport from the camera's rect over this target, in whole pixels.
    const float rx0 = std::clamp(camera.rect.xMin(), 0.0f, 1.0f);
    const float rx1 = std::clamp(camera.rect.xMax(), 0.0f, 1.0f);
    const float ry0 = std::clamp(camera.rect.yMin(), 0.0f, 1.0f);
    const float ry1 = std::clamp(camera.rect.yMax(), 0.0f, 1.0f);
    // Edges are rounded rather than sizes, so cameras that share an edge meet exactly: at a width
    // of 101, a split at 0.5 rounds 50.5 to 51, giving columns 0 to 50 and 51 to 100.
    const int x0 = static_cast<int>(std::lround(rx0 * W)),
              x1 = static_cast<int>(std::lround(rx1 * W));
    const int y0 = static_cast<int>(std::lround(ry0 * H)),
              y1 = static_cast<int>(std::lround(ry1 * H));
    // A rect that rounds to no pixels ends the camera here, before any clearing, drawing or hooks.
    if (x1 <= x0 || y1 <= y0) return;
    ctx.SetViewport(x0, y0, x1 - x0, y1 - y0);
    const Matrix4x4 view = camera.worldToCameraMatrix();
    ctx.SetMatrices(view, camera.projectionMatrix());

    Rasterizer& r = ctx.rasterizer();
    RasterizerWorkers* workers = Workers();
    // Reusing the last frame goes through tiles whatever the target's size. Otherwise tiles are
    // used only where TilesPay approves the size and thread count, and the remaining cameras draw
    // directly.
    if (RasterReuse* reuse = ReuseFor(camera))
        r.BeginTiles(workers, reuse);
    else if (Rasterizer::TilesPay(W, H, workers->threads()))
        r.BeginTiles(workers);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            r.Clear(true, true, Pack(camera.backgroundColor));
            break;
        case CameraClearFlags::Depth:
            r.Clear(false, true, 0);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    items.clear();
    groupKeys.clear();
    // Sorting groups only matter when one is live; the common case skips the walk up.
    bool anyGroup = false;
    for (const SortingGroup* g : SortingGroup::All())
        anyGroup = anyGroup || g->isActiveAndEnabled();
    std::vector<const SortingGroup*> chain;
    size_t seq = 0;
    for (Renderer* rend : Renderer::All()) {
        if (!rend->isDrawn()) continue;
        const int layer = rend->gameObject()->layer();
        // The mask holds one bit per layer: layer 5 is drawn if bit 5, value 32, is set. Masking
        // with 31 keeps the shift within the width of an int.
        if (!(camera.cullingMask & (1 << (layer & 31)))) continue;
        const Mesh* mesh = rend->drawMesh();
        if (!mesh || mesh->vertexCount() == 0) continue;
        const auto& mats = rend->sharedMaterials();
        const Matrix4x4 model = rend->localToWorldMatrix();
        const Vector3 centre = model.MultiplyPoint3x4(mesh->bounds().center);
        const float distance = view.MultiplyPoint3x4(centre).z;
        const int layerValue = SortingLayer::GetLayerValueFromID(rend->sortingLayerID());
        uint32_t groupBegin = 0, groupCount = 0;
        if (anyGroup) {
            SortingGroup::ChainFor(rend->transform(), chain);
            // The slice is kept as a start and a count because groupKeys may move its storage as
            // it grows, which would invalidate pointers.
            groupBegin = static_cast<uint32_t>(groupKeys.size());
            groupCount = static_cast<uint32_t>(chain.size());
            for (const SortingGroup* g : chain) {
                // A group is placed by its own transform, not by its members' bounds, so all of
                // its members carry the same key for that level.
                const float gz = view.MultiplyPoint3x4(g->transform()->position()).z;
                // Groups tie-break after every draw, in creation order.
                groupKeys.push_back(SortKey{SortingLayer::GetLayerValueFromID(g->sortingLayerID()),
                                            g->sortingOrder(), RenderQueue::Transparent, gz,
                                            (uint64_t{1} << 62) + g->serial()});
            }
        }
        // Submeshes and materials are paired by index and the surplus of either is ignored: three
        // submeshes with two materials give two draws. An empty material slot skips its submesh.
        const int count = std::min(mesh->subMeshCount(), static_cast<int>(mats.size()));
        for (int s = 0; s < count; ++s) {
            const Material* mat = mats[s].get();
            if (!mat) continue;
            items.push_back(DrawItem{rend, mesh, mat, s, mat->renderQueue(), layerValue,
                                     rend->sortingOrder(), distance, seq++, model, groupBegin,
                                     groupCount});
        }
    }
    // Splits the list at the last geometry queue: the front part is sorted as opaque, the rest as
    // transparent, and the front part is drawn first.
    auto split = std::stable_partition(items.begin(), items.end(), [](const DrawItem& d) {
        return d.queue <= RenderQueue::GeometryLast;
    });
    // Within a queue the nearest draws go first, so that the depth test can reject hidden pixels
    // behind them before they are shaded.
    std::sort(items.begin(), split, [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.seq < b.seq;
    });
    // Transparent draws compare level by level: the outermost groups first, then the next ones,
    // then the draws themselves; members of one group share its levels, so they stay together.
    std::sort(split, items.end(), [&groupKeys](const DrawItem& a, const DrawItem& b) {
        // Past its last group a draw answers with its own key. Its tie is a small sequence number
        // while group ties start at 2 to the 62nd, so a draw and a group are not mistaken for each
        // other.
        auto level = [&groupKeys](const DrawItem& d, uint32_t i) {
            if (i < d.groupCount) return groupKeys[d.groupBegin + i];
            return SortKey{d.layerValue, d.order, d.queue, d.distance, d.seq};
        };
        // Equal ties mean a shared group, so the comparison goes one level deeper. A draw in a
        // group of order 2 meets an ungrouped draw of order 1 at level 0 and goes after it,
        // whatever its own order is; two members of that group tie there and are decided by their
        // own keys at level 1.
        for (uint32_t i = 0;; ++i) {
            const SortKey ka = level(a, i), kb = level(b, i);
            if (ka.tie != kb.tie || i >= a.groupCount || i >= b.groupCount)
                return SortKey::Before(ka, kb);
        }
    });
    for (const DrawItem& d : items)
        ctx.DrawMesh(*d.mesh, d.submesh, *d.material, d.model, d.renderer->drawTint(),
                     d.renderer->drawTexture());
    // The tiles begun above are finished before the hooks run, since hooks draw through the same
    // context and expect the camera's picture beneath them.
    r.FinishTiles();

    // Hooks may add or remove hooks; walk a copy.
    const std::vector<Hook> hooks = state().hooks;
    // The items and group keys must not be used from here on: a hook that renders another camera
    // may grow the outer vectors and move them.
    for (const Hook& h : hooks)
        if (h.camera) h.camera(camera, ctx);
}

}  // namespace

void RenderPipeline::RenderCamera(Camera& camera) {
    RenderTexture* target =
        camera.targetTexture ? camera.targetTexture.get() : Graphics::GetBackBuffer();
    if (!target) {
        // The warning is given once per process, as a camera without a target would otherwise
        // repeat it every frame.
        if (!state().warnedNoBackBuffer) {
            log().warning("camera \"{}\" draws to the screen but no back buffer is installed",
                          camera.gameObject() ? camera.gameObject()->name : std::string());
            state().warnedNoBackBuffer = true;
        }
        return;
    }
    ContextLease lease = RenderPipelineAccess::Lease();
    if (!lease.ctx->Bind(target, &camera)) {
        log().error("camera target could not be created");
        return;
    }
    // Saved and put back because a hook may render another camera in between; the outer camera is
    // then current again for the hooks that follow.
    Camera* previous = state().current;
    state().current = &camera;
    DrawCamera(camera, *lease.ctx, *lease.items, *lease.groupKeys);
    state().current = previous;
    AddStats(lease.ctx->rasterizer().stats);
    target->IncrementUpdateCount();
}

namespace {

bool SameTarget(const Camera& a, const Camera& b) {
    return a.targetTexture.get() == b.targetTexture.get();
}

}  // namespace

void RenderPipeline::RenderFrame() {
    ResetStats();
    // Frames kept for cameras that did not draw last frame are let go.
    PipelineState& s = state();
    ++s.frame;
    // At frame 10 an entry stamped 9 stays and one stamped 8 goes. This runs before any camera of
    // the new frame has stamped its entry, hence the allowance of one.
    std::erase_if(s.kept, [&s](const auto& k) { return k.second.frame + 1 < s.frame; });
    std::vector<Camera*> cameras = Camera::allCameras();
    // Cameras that fill textures go first so that screen cameras can show this frame's contents.
    // The stable sort leaves cameras of equal depth in the order the list gave them.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        if (at != bt) return at;  // render-texture cameras first
        return a->depth < b->depth;
    });
    // A camera whose whole output a later camera on the same target clears away is not drawn.
    for (size_t i = 0; i < cameras.size(); ++i) {
        // Only later cameras in the sorted order count. A hidden camera is skipped altogether, so
        // its camera hooks do not run either.
        bool hidden = false;
        for (size_t j = i + 1; j < cameras.size() && !hidden; ++j)
            hidden = SameTarget(*cameras[i], *cameras[j]) && ClearsWholeTarget(*cameras[j]);
        if (!hidden) RenderCamera(*cameras[i]);
    }

    RenderTexture* back = Graphics::GetBackBuffer();
    const std::vector<Hook> hooks = state().hooks;
    bool anyOverlay = false;
    for (const Hook& h : hooks) anyOverlay = anyOverlay || h.overlay;
    // With no overlay hook the back buffer is not bound and its update count is left alone.
    if (!back || !anyOverlay) return;
    ContextLease lease = RenderPipelineAccess::Lease();
    if (!lease.ctx->Bind(back, nullptr)) return;
    // Identity matrices mean overlay meshes are placed by their model matrix alone, directly in
    // clip space.
    lease.ctx->SetMatrices(Matrix4x4::identity, Matrix4x4::identity);
    for (const Hook& h : hooks)
        if (h.overlay) h.overlay(*lease.ctx);
    AddStats(lease.ctx->rasterizer().stats);
    back->IncrementUpdateCount();
}

void RenderPipeline::InstallFrameStage() {
    FrameStages::AddOrReplace(FramePhase::Render, "Render", [] { RenderFrame(); });
}

int RenderPipeline::AddCameraHook(CameraHook hook) {
    // Ids start at 1 and are not reused. Both kinds of hook draw from the same counter, so
    // RemoveHook needs only the number.
    const int id = state().nextHookId++;
    state().hooks.push_back(Hook{id, std::move(hook), nullptr});
    return id;
}

int RenderPipeline::AddOverlayHook(OverlayHook hook) {
    const int id = state().nextHookId++;
    state().hooks.push_back(Hook{id, nullptr, std::move(hook)});
    return id;
}

// An unknown id changes nothing. A hook removed while the hooks are being walked still gets its
// call in that round, because the walk uses a copy.
void RenderPipeline::RemoveHook(int id) {
    auto& h = state().hooks;
    h.erase(std::remove_if(h.begin(), h.end(), [id](const Hook& x) { return x.id == id; }),
            h.end());
}

void RenderPipeline::DrawMeshNow(RenderTexture* target, const Mesh& mesh, const Material& material,
                                 const Matrix4x4& model, const Matrix4x4& view,
                                 const Matrix4x4& projection, int submesh) {
    if (!target) target = Graphics::GetBackBuffer();
    if (!target) {
        log().error("DrawMeshNow without a target and no back buffer");
        return;
    }
    // The draw has a lease of its own, so calling this from a hook leaves the camera's context as
    // it was. Nothing is cleared: the mesh is drawn over the target's present contents.
    ContextLease lease = RenderPipelineAccess::Lease();
    if (!lease.ctx->Bind(target, nullptr)) return;
    lease.ctx->SetMatrices(view, projection);
    lease.ctx->DrawMesh(mesh, submesh, material, model);
    AddStats(lease.ctx->rasterizer().stats);
    target->IncrementUpdateCount();
}

void RenderPipeline::SetThreadCount(int threads) {
    // Negative counts become 0, which stands for every hardware thread. The running workers are
    // not touched here; Workers replaces them when the next camera draws.
    state().threadSetting = std::max(0, threads);
}

int RenderPipeline::threadCount() {
    return ThreadsWanted();
}

Camera* RenderPipeline::currentCamera() {
    return state().current;
}
// The reference shows the live totals. They start again with each RenderFrame, and direct draws
// made after a frame are added to that frame's numbers.
const RasterStats& RenderPipeline::stats() {
    return state().stats;
}
void RenderPipeline::ResetStats() {
    state().stats = {};
}

}  // namespace engine
