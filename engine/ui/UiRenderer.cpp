/*
 * Turns the canvases' graphics into clip-space triangles and draws them from two render pipeline
 * hooks. Both paths update the canvases, collect their batches and run the entries through
 * Drawer::Build, which fills a mesh, moves it to screen pixels, clips it and scales it to the
 * viewport. Overlay draws gather in one UiOverlayCache that outlives the frame and are presented
 * together; camera draws go straight to the context. Neither path is called by the pipeline until
 * Install has added the hooks.
 */
#include "engine/ui/UiRenderer.h"
#include "engine/core/ComponentCast.h"

#include <memory>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlayCache.h"

namespace engine {

namespace {
int g_overlayHook = -1;
int g_cameraHook = -1;

const Material* DefaultMaterial() {
    static std::shared_ptr<Material> m = [] {
        auto mat = std::make_shared<Material>(Shader::Find("Sprites/Default"));
        mat->name = "Default UI Material";
        // Depth testing and writing stay off because the overlay cache falls back to a full draw
        // for any draw that uses depth. With culling off, a graphic mirrored by a negative scale
        // still shows.
        mat->SetInt("_ZTest", int(CompareFunction::Always));
        mat->SetInt("_ZWrite", 0);
        mat->SetInt("_Cull", int(CullMode::Off));
        return mat;
    }();
    return m.get();
}

// Sutherland-Hodgman against one edge of the clip rect; vertices are in screen pixels.
using Poly = std::vector<RasterVertex>;
RasterVertex Mix(const RasterVertex& a, const RasterVertex& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    return {l(a.x, b.x), l(a.y, b.y), 0,           1,           l(a.u, b.u),
            l(a.v, b.v), l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}
// Keeps the part of the polygon on one side of the bound; a corner on the bound counts as inside.
// in and out must be different vectors, since out is cleared first. For an edge from x 10 to x 30
// and a lower bound of 15, da is -5, db is 15 and t is -5 / -20 = 0.25, which gives x 15.
void ClipEdge(const Poly& in, Poly& out, int axis, float bound, bool keepAbove) {
    out.clear();
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const RasterVertex& a = in[i];
        const RasterVertex& b = in[(i + 1) % n];
        const float da = (axis == 0 ? a.x : a.y) - bound;
        const float db = (axis == 0 ? b.x : b.y) - bound;
        const bool ina = keepAbove ? da >= 0 : da <= 0;
        const bool inb = keepAbove ? db >= 0 : db <= 0;
        if (ina) out.push_back(a);
        if (ina != inb) out.push_back(Mix(a, b, da / (da - db)));
    }
}

// Turns a batch's graphics into clip-space triangles for the context's viewport.
struct Drawer {
    // Callers fill these by position in braces, so their order matters. The mesh and the vectors
    // are scratch storage reused from graphic to graphic.
    float ndcScaleX, ndcScaleY, offX, offY;
    UiMesh mesh;
    std::vector<RasterVertex> clipped;
    Poly a, b;

    // With a viewport 800 pixels wide at offset 0, x 600 becomes 600 * 2 / 800 - 1 = 0.5.
    void ToClip(RasterVertex& v) const {
        v.x = (v.x - offX) * ndcScaleX - 1.0f;
        v.y = (v.y - offY) * ndcScaleY - 1.0f;
        v.z = 0;
        v.w = 1;
    }

    // One graphic's draw; false when it draws nothing.
    bool Build(const Canvas& canvas, const CanvasDrawEntry& e, UiOverlayCache::Draw& out) {
        Graphic* g = e.graphic;
        const Color tint = g->tintColor();
        if (g->color().a * tint.a * e.alpha <= 0.0f) return false;
        if (e.clipped && (e.clip.width <= 0 || e.clip.height <= 0)) return false;
        mesh.Clear();
        g->OnPopulateMesh(mesh);
        if (mesh.indices.empty()) return false;
        if (auto* t = ComponentCast<Text>(g); t && t->font()) t->font()->Flush();
        const Matrix4x4 m = g->transform()->localToWorldMatrix();
        std::vector<RasterVertex>& verts = out.vertices;
        std::vector<uint32_t>& idx = out.indices;
        verts.clear();
        idx.clear();
        verts.reserve(mesh.vertices.size());
        for (const UiVertex& uv : mesh.vertices) {
            const Vector2 s = canvas.WorldToScreen(m.MultiplyPoint3x4(uv.position));
            RasterVertex v;
            v.x = s.x;
            v.y = s.y;
            v.u = uv.uv.x;
            v.v = uv.uv.y;
            v.r = uv.color.r * tint.r;
            v.g = uv.color.g * tint.g;
            v.b = uv.color.b * tint.b;
            v.a = uv.color.a * tint.a * e.alpha;
            verts.push_back(v);
        }
        if (e.clipped) {
            clipped.clear();
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                a = {verts[mesh.indices[i]], verts[mesh.indices[i + 1]],
                     verts[mesh.indices[i + 2]]};
                // The four passes swap a and b, so the result ends up in a again, empty when the
                // triangle lies fully outside the clip rect.
                ClipEdge(a, b, 0, e.clip.xMin(), true);
                ClipEdge(b, a, 0, e.clip.xMax(), false);
                ClipEdge(a, b, 1, e.clip.yMin(), true);
                ClipEdge(b, a, 1, e.clip.yMax(), false);
                if (a.size() < 3) continue;
                const uint32_t base = uint32_t(clipped.size());
                clipped.insert(clipped.end(), a.begin(), a.end());
                // A fan from the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4, each
                // shifted by base.
                for (uint32_t k = 1; k + 1 < a.size(); ++k) {
                    idx.push_back(base);
                    idx.push_back(base + k);
                    idx.push_back(base + k + 1);
                }
            }
            verts.swap(clipped);
        } else {
            idx = mesh.indices;
        }
        if (idx.empty()) return false;
        // Comes after clipping, because the clip rect is in screen pixels.
        for (RasterVertex& v : verts) ToClip(v);
        out.material = g->material ? g->material.get() : DefaultMaterial();
        out.texture = g->mainTexture();
        return true;
    }
};

// The screen's overlay canvases, kept between frames.
UiOverlayCache& OverlayCache() {
    static UiOverlayCache cache;
    return cache;
}
}  // namespace

void UiRenderer::Install() {
    if (g_overlayHook < 0) g_overlayHook = RenderPipeline::AddOverlayHook(&UiRenderer::DrawOverlay);
    if (g_cameraHook < 0) g_cameraHook = RenderPipeline::AddCameraHook(&UiRenderer::DrawForCamera);
}

void UiRenderer::Uninstall() {
    if (g_overlayHook >= 0) RenderPipeline::RemoveHook(g_overlayHook);
    if (g_cameraHook >= 0) RenderPipeline::RemoveHook(g_cameraHook);
    g_overlayHook = g_cameraHook = -1;
}

bool UiRenderer::installed() {
    return g_overlayHook >= 0;
}

void UiRenderer::DrawOverlay(RenderContext& context) {
    Canvas::ForceUpdateCanvases();
    const float sw = float(Screen::width() > 0 ? Screen::width() : 1);
    const float sh = float(Screen::height() > 0 ? Screen::height() : 1);
    Drawer d{2.0f / sw, 2.0f / sh, 0, 0, {}, {}, {}, {}};
    UiOverlayCache& cache = OverlayCache();
    for (const CanvasBatch& b : Canvas::CollectBatches()) {
        if (!b.canvas->drawsAsOverlay()) continue;
        // Build writes into the slot Add returns, so a graphic that draws nothing must give it
        // back before the next Add.
        for (const CanvasDrawEntry& e : b.entries)
            if (!d.Build(*b.canvas, e, cache.Add())) cache.Cancel();
    }
    // Runs even with no draws added, so that a UI that has just vanished is still compared with
    // the last frame.
    cache.Present(context);
}

const UiOverlayCache& UiRenderer::overlayCache() {
    return OverlayCache();
}

void UiRenderer::DrawForCamera(Camera& camera, RenderContext& context) {
    std::vector<CanvasBatch> batches;
    bool any = false;
    for (Canvas* c : Canvas::All())
        any =
            any || (c->isActiveAndEnabled() && !c->drawsAsOverlay() && c->eventCamera() == &camera);
    // Leaves before the canvas update and the batch collection when no canvas uses this camera.
    if (!any) return;
    Canvas::ForceUpdateCanvases();
    const Rect pr = context.pixelRect();
    if (pr.width <= 0 || pr.height <= 0) return;
    // The offset makes the context's pixel rectangle, not the whole screen, span -1 to 1.
    Drawer d{2.0f / pr.width, 2.0f / pr.height, pr.x, pr.y, {}, {}, {}, {}};
    UiOverlayCache::Draw draw;
    for (const CanvasBatch& b : Canvas::CollectBatches()) {
        if (b.canvas->drawsAsOverlay() || b.canvas->eventCamera() != &camera) continue;
        for (const CanvasDrawEntry& e : b.entries)
            if (d.Build(*b.canvas, e, draw))
                context.DrawTriangles(draw.vertices.data(), draw.vertices.size(),
                                      draw.indices.data(), draw.indices.size(), draw.material,
                                      draw.texture);
    }
}

}  // namespace engine
