/*
 * Delivers hits to the receivers on an object and implements the painter that stamps a sphere.
 * Send calls HandleHitPoint on them, and PaintSphere's version leads to Paint, which filters the
 * active layers through Accepts before PaintStamp changes them.
 */
#include "engine/paint/PaintSphere.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/paint/PaintStamp.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

// Receivers are gathered before any is called, so a handler that adds components does not disturb
// the walk over them. Components that are not Behaviours have no enabled flag and are always
// included.
int IHitPoint::Send(GameObject* target, bool preview, int priority, float pressure, int seed,
                    Vector3 position, Quaternion rotation) {
    if (!target) return 0;
    std::vector<IHitPoint*> receivers;
    for (const auto& c : target->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && !b->enabled()) continue;  // a switched-off painter does not paint
        if (auto* r = dynamic_cast<IHitPoint*>(c.get())) receivers.push_back(r);
    }
    for (IHitPoint* r : receivers)
        r->HandleHitPoint(preview, priority, pressure, seed, position, rotation);
    return int(receivers.size());
}

// Clamping the position to the bounds gives their nearest point: for bounds 0 to 1 and a hit at
// (1.5, 0.5, 0.5) the distance is 0.5, so a reach of 0.4 is refused. A layer without a renderer
// skips this test.
bool PaintSphere::Accepts(PaintableTexture& layer, Vector3 position, float reach) const {
    GameObject* go = layer.gameObject();
    if (!go || layer.group != group || !(layers & (1 << go->layer()))) return false;
    if (Renderer* r = layer.renderer()) {
        Bounds b = r->bounds();
        Vector3 q = Vector3::Max(b.min(), Vector3::Min(position, b.max()));
        if ((q - position).sqrMagnitude() > reach * reach) return false;
    }
    return true;
}

void PaintSphere::HandleHitPoint(bool preview, int priority, float pressure, int seed,
                                 Vector3 position, Quaternion rotation) {
    // Previews draw nothing here, and the rotation is dropped because a sphere looks the same from
    // all directions.
    if (preview) return;
    Paint(position, pressure);
}

int PaintSphere::Paint(Vector3 position, float pressure) {
    PaintStamp::Sphere s;
    s.position = position;
    s.radius = radius;
    s.hardness = hardness;
    s.opacity = opacity * pressure;
    s.color = color;
    s.blend = blendMode;
    int changed = 0;
    // A copy: painting may activate layers.
    std::vector<PaintableTexture*> targets = PaintableTexture::Active();
    // The cheap bounds test runs first, and only layers that Apply reports as changed are counted.
    for (PaintableTexture* layer : targets)
        if (Accepts(*layer, position, radius) && PaintStamp::Apply(*layer, s)) ++changed;
    return changed;
}

}  // namespace engine
