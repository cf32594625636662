/*
 * Supplies the default behaviour of drawable UI elements: a single coloured quad over the rect, a
 * hit test against that same rect, and a list of listeners told when the geometry changes. A
 * colour change goes through the same notification, because the colour is baked into the mesh
 * vertices.
 */
#include "engine/ui/Graphic.h"
#include "engine/core/ComponentCast.h"

#include "engine/core/Lifecycle.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(Color c) {
    if (c.r == color_.r && c.g == color_.g && c.b == color_.b && c.a == color_.a) return;
    color_ = c;
    SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const {
    return ComponentCast<RectTransform>(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::OnPopulateMesh(UiMesh& mesh) {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, color_);
}

// The point is taken into local space, so moved, rotated or scaled graphics test against their
// plain rect; its edges count as hits.
bool Graphic::Raycast(Vector2 screenPoint, const Canvas& canvas) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vector3 world;
    if (!canvas.ScreenToWorld(screenPoint, world)) return false;
    const Vector3 local = rt->InverseTransformPoint(world);
    const Rect r = rt->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

int Graphic::RegisterDirtyVerticesCallback(std::function<void()> fn) {
    const int id = nextCallbackId_++;
    dirtyCallbacks_.push_back({id, std::move(fn)});
    return id;
}

void Graphic::UnregisterDirtyVerticesCallback(int id) {
    for (auto it = dirtyCallbacks_.begin(); it != dirtyCallbacks_.end(); ++it)
        if (it->first == id) {
            dirtyCallbacks_.erase(it);
            return;
        }
}

void Graphic::SetVerticesDirty() {
    if (dirtyCallbacks_.empty()) return;
    // Callbacks may register or unregister while this runs; one removed midway is still called
    // this time.
    const auto copy = dirtyCallbacks_;
    for (const auto& cb : copy) Lifecycle::Guard(this, "geometry changed", cb.second);
}

}  // namespace engine
