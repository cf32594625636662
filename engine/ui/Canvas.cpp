/*
 * Keeps a registry of live canvases, fits root canvases to the screen or camera view, and flattens
 * UI trees into sorted draw batches. ForceUpdateCanvases runs LayoutRoot and then the layout
 * rebuild on active roots; CollectBatches reads the resulting corners for mask clips, so layout
 * has to run first. Walker carries alpha, ray-cast permission and the clip rectangle down the
 * hierarchy and opens a new batch at an overriding canvas. Event camera and overlay state come
 * from the root canvas, so nested canvases resolve points the same way.
 */
#include "engine/ui/Canvas.h"
#include "engine/core/ComponentCast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
int g_serial = 0;

// Disjoint rectangles give an empty one instead of a negative size: x ranges 0..10 and 20..30 give
// x0 = 20 and x1 = 10, and the outer Max lifts the right edge back to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = Mathf::Max(a.xMin(), b.xMin()), y0 = Mathf::Max(a.yMin(), b.yMin());
    const float x1 = Mathf::Min(a.xMax(), b.xMax()), y1 = Mathf::Min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, Mathf::Max(x0, x1), Mathf::Max(y0, y1));
}

// Axis-aligned box around the projected corners. For a rotated rect this box is larger than the
// rect itself, so mask clipping follows the box and not the tilted edges.
Rect ScreenBounds(const Canvas& canvas, const RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    // Starting at opposite infinities lets the first corner set both bounds.
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const Vector3& c : corners) {
        const Vector2 s = canvas.WorldToScreen(c);
        lo = Vector2::Min(lo, s);
        hi = Vector2::Max(hi, s);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}
}  // namespace

// The serial grows with each construction and is the last tie-break in CollectBatches, so canvases
// that sort equal draw in creation order.
Canvas::Canvas() : serial_(++g_serial) {
    Registry().push_back(this);
}

// The registry holds raw pointers, so a canvas has to take itself out before its memory goes.
Canvas::~Canvas() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Returns the live vector, not a copy: creating or destroying a canvas while iterating over it
// invalidates the iteration.
const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    // A new name may warn again if it is unknown too.
    warnedLayer_ = false;
}

namespace {
// The layer without a warning per frame: a canvas naming an unknown layer warns once.
bool FindLayer(const Canvas& c, const std::string& name, bool& warned, SortingLayer& out) {
    for (const SortingLayer& l : SortingLayer::layers())
        if (l.name == name) {
            out = l;
            return true;
        }
    if (!warned) {
        warned = true;
        Log::Get("Canvas").warning(
            "canvas '{}' names the unknown sorting layer \"{}\"; drawn as Default",
            c.gameObject() ? c.gameObject()->name : std::string(), name);
    }
    return false;
}
}  // namespace

// An unknown layer name yields id 0, and sortingLayerValue falls back to 0 in the same way.
int Canvas::sortingLayerID() const {
    SortingLayer l;
    return FindLayer(*this, sortingLayerName_, warnedLayer_, l) ? l.id : 0;
}

int Canvas::sortingLayerValue() const {
    SortingLayer l;
    return FindLayer(*this, sortingLayerName_, warnedLayer_, l) ? l.value : 0;
}
void Canvas::SetSortingLayerID(int id) {
    sortingLayerName_ = SortingLayer::IDToName(id);
}

RectTransform* Canvas::rectTransform() const {
    return ComponentCast<RectTransform>(transform());
}

// Only the active state of the ancestors counts, not their enabled flag: a disabled Canvas on an
// active object above still makes this one nested.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->gameObject()->activeInHierarchy()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

// Climbs to the nearest ancestor that overrides sorting or is a root; nested canvases that do
// neither are passed over.
Canvas* Canvas::sortingCanvas() {
    if (overrideSorting) return this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>())
            if (c->overrideSorting || c->isRootCanvas()) return c;
    return this;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor_;
    return scaleFactor_;
}

bool Canvas::drawsAsOverlay() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
}

// Null tells the callers that world units are already screen pixels. A world-space root without
// its own camera falls back to the main camera.
Camera* Canvas::eventCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (drawsAsOverlay()) return nullptr;
    if (root->worldCamera) return root->worldCamera.Get();
    return Camera::main();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    Camera* cam = eventCamera();
    if (!cam) return {world.x, world.y};
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Intersects the ray through the screen point with the canvas plane. On false, `world` is left as
// the caller set it.
bool Canvas::ScreenToWorld(Vector2 screen, Vector3& world) const {
    Camera* cam = eventCamera();
    if (!cam) {
        world = {screen.x, screen.y, transform()->position().z};
        return true;
    }
    const Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    const Vector3 n = transform()->forward();
    const float denom = Vector3::Dot(n, ray.direction);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    // Distance along the ray: with the origin at z 0, a direction and normal of +z and the canvas
    // at z 100, t = 100 / 1. A negative t puts the plane behind the ray's origin.
    const float t = Vector3::Dot(transform()->position() - ray.origin, n) / denom;
    if (t < 0) return false;
    world = ray.GetPoint(t);
    return true;
}

void Canvas::LayoutRoot() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float sw = float(Screen::width()), sh = float(Screen::height());
    Camera* cam = nullptr;
    // A camera that renders to part of the screen sets the canvas size by its own pixel size.
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
        cam = worldCamera.Get();
        sw = float(cam->pixelWidth());
        sh = float(cam->pixelHeight());
    }
    if (renderMode == RenderMode::WorldSpace) return;  // laid out by its author
    // Without an enabled scaler, scaleFactor_ keeps the value it last had, for instance from
    // SetScaleFactor.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        scaleFactor_ = scaler->ComputeScale(sw, sh);
        referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    }
    // The size below divides by the scale, so zero or less becomes 1.
    if (scaleFactor_ <= 0) scaleFactor_ = 1.0f;
    const float s = scaleFactor_;
    // Size in canvas units: 1080 x 1920 pixels at scale 2 give 540 x 960 units, which the local
    // scale of 2 brings back to full pixels.
    const Vector2 size{sw / s, sh / s};
    // Each property is compared before it is set, so a canvas that already fits is not written to
    // again.
    if (rt->anchorMin() != Vector2::zero || rt->anchorMax() != Vector2::zero)
        rt->SetAnchors(Vector2::zero, Vector2::zero);
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    if (!cam) {
        // The pivot was set to the middle above, so the position is the screen's centre and the
        // lower left corner lands on pixel (0, 0).
        const Vector3 pos{sw * 0.5f, sh * 0.5f, 0};
        if (rt->position() != pos) rt->SetPosition(pos);
        if (!(rt->rotation() == Quaternion::identity)) rt->SetRotation(Quaternion::identity);
        if (rt->localScale() != Vector3{s, s, s}) rt->SetLocalScale({s, s, s});
        return;
    }
    // On a plane facing the camera, filling its view.
    const float d = planeDistance;
    // Height of the camera's view at distance d; an orthographic view has the same height at any
    // distance.
    const float worldHeight = cam->orthographic
                                  ? 2.0f * cam->orthographicSize
                                  : 2.0f * d * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // With a view 10 world units high, 1000 pixels and scale 2, k = 10 / 1000 * 2 = 0.02; the
    // canvas is 500 units high, and 500 * 0.02 fills the 10 units.
    const float k = worldHeight / sh * s;  // world units per canvas unit
    const Transform* ct = cam->transform();
    const Vector3 pos = ct->position() + ct->forward() * d;
    if (rt->position() != pos) rt->SetPosition(pos);
    if (!(rt->rotation() == ct->rotation())) rt->SetRotation(ct->rotation());
    if (rt->localScale() != Vector3{k, k, k}) rt->SetLocalScale({k, k, k});
}

void Canvas::ForceUpdateCanvases() {
    // Iterates over a copy, so a canvas registered during the layout does not invalidate the loop.
    const std::vector<Canvas*> all = Registry();
    for (Canvas* c : all) {
        if (!c->gameObject()->activeInHierarchy() || !c->isRootCanvas()) continue;
        // The root's size has to be settled before the rebuild, which lays out the tree inside it.
        c->LayoutRoot();
        if (RectTransform* rt = c->rectTransform()) LayoutRebuilder::RebuildTree(rt);
    }
}

namespace {
// Depth-first walk that adds graphics parent before child and sibling by sibling, which is the
// drawing order. Alpha, rays, clip and owner go by value, so a change made for one subtree does
// not reach its siblings.
struct Walker {
    std::vector<CanvasBatch>* out;
    void Walk(Transform* t, size_t batch, float alpha, bool rays, bool clipped, Rect clip,
              Canvas* owner) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        if (Canvas* c = go->GetComponent<Canvas>(); c && c != owner) {
            // A disabled nested canvas hides its whole subtree, not only its own graphics.
            if (!c->enabled()) return;
            if (c->overrideSorting) {
                // The overriding canvas gets its own batch but still inherits alpha, ray-cast
                // permission and clip from above. The batch is passed as an index because
                // push_back may move the vector's elements.
                out->push_back(CanvasBatch{c, {}});
                batch = out->size() - 1;
                owner = c;
            }
        }
        // These rules have to match CanvasGroup's own walk up the tree: groups on one object
        // combine with each other first, and a single ignoring group cuts off what came from
        // above.
        bool ignoreParents = false;
        float groupAlpha = 1.0f;
        bool groupRays = true;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            groupAlpha *= g->alpha;
            groupRays = groupRays && g->blocksRaycasts;
            ignoreParents = ignoreParents || g->ignoreParentGroups;
        }
        if (ignoreParents) {
            alpha = groupAlpha;
            rays = groupRays;
        } else {
            alpha *= groupAlpha;
            rays = rays && groupRays;
        }
        Mask* mask = go->GetComponent<Mask>();
        if (mask && !mask->enabled()) mask = nullptr;
        for (const auto& comp : go->components()) {
            auto* g = ComponentCast<Graphic>(comp.get());
            if (!g || !g->enabled()) continue;
            // The mask's graphic is then neither drawn nor hit by ray casts, yet the mask still
            // clips the children.
            if (mask && !mask->showMaskGraphic) continue;
            auto& entries = (*out)[batch].entries;
            // The size is read before the entry is added, so the first graphic gets depth 0.
            entries.push_back(CanvasDrawEntry{g, alpha, rays, clipped, clip, int(entries.size())});
        }
        RectMask2D* rm = go->GetComponent<RectMask2D>();
        // The clip is updated after this object's own entries were added, so a mask clips its
        // children and not itself. Nested masks narrow the clip to their overlap.
        if ((mask || (rm && rm->enabled())) && ComponentCast<RectTransform>(t)) {
            const Rect r = ScreenBounds(*(*out)[batch].canvas, *static_cast<RectTransform*>(t));
            clip = clipped ? Intersect(clip, r) : r;
            clipped = true;
        }
        for (Transform* child : t->children())
            Walk(child, batch, alpha, rays, clipped, clip, owner);
    }
};

// World-space and camera canvases rank 0 and sort below overlays, whatever their sorting layer.
int ModeRank(Canvas* c) {
    return c->drawsAsOverlay() ? 1 : 0;
}
}  // namespace

std::vector<CanvasBatch> Canvas::CollectBatches() {
    std::vector<CanvasBatch> out;
    for (Canvas* c : Registry()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // The root's batch is added even if it ends up without entries.
        out.push_back(CanvasBatch{c, {}});
        Walker w{&out};
        const float a0 = 1.0f;
        // Groups above the root canvas still count.
        float alpha = a0;
        bool rays = true;
        // Starts at the parent because Walk applies the groups on the root itself; starting at the
        // root would count them twice.
        if (Transform* p = c->transform()->parent()) {
            alpha = CanvasGroup::EffectiveAlpha(p);
            rays = CanvasGroup::AllowsRaycasts(p);
        }
        w.Walk(c->transform(), out.size() - 1, alpha, rays, false, Rect{}, c);
    }
    // Keys in order: overlay rank, layer, order, plane distance for non-overlays, then creation
    // serial. The batches come out in drawing order, and ray casts read them backwards.
    std::stable_sort(out.begin(), out.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        Canvas* ca = a.canvas;
        Canvas* cb = b.canvas;
        const int ma = ModeRank(ca), mb = ModeRank(cb);
        if (ma != mb) return ma < mb;
        const int la = ca->sortingLayerValue();
        const int lb = cb->sortingLayerValue();
        if (la != lb) return la < lb;
        if (ca->sortingOrder != cb->sortingOrder) return ca->sortingOrder < cb->sortingOrder;
        if (ma == 0) {
            const float da = ca->rootCanvas()->planeDistance, db = cb->rootCanvas()->planeDistance;
            if (da != db) return da > db;  // farther first
        }
        return ca->serial_ < cb->serial_;
    });
    return out;
}

}  // namespace engine
