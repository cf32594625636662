/*
 * Turns a hit into one box-shaped stamp and offers it to the active paintable layers. Real stamps
 * and previews both end in Draw, which picks the shape, sizes the box, discards layers that are
 * out of reach and passes the rest to PaintStamp. Only real stamps advance stamps_ and
 * lastTexture_, the state that steers later picks and previews.
 */
#include "engine/paint/PaintDecal.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintStamp.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Small mixing hash (splitmix) so nearby seeds pick unrelated entries.
uint32_t Mix(uint32_t a, uint32_t b) {
    // Seed and counter fill separate halves, so no two pairs start from the same value.
    uint64_t z = (uint64_t(a) << 32 | b) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t(z ^ (z >> 31));
}

}  // namespace

// Null entries are passed over; with none left it falls back to `texture`, which may itself be
// null. The counter lets hits with equal seeds still vary.
std::shared_ptr<Texture> PaintDecal::PickTexture(int seed) {
    std::vector<const std::shared_ptr<Texture>*> usable;
    for (const auto& t : randomTextures)
        if (t) usable.push_back(&t);
    if (usable.empty()) return texture;
    return *usable[Mix(uint32_t(seed), stamps_) % usable.size()];
}

void PaintDecal::HandleHitPoint(bool preview, int priority, float pressure, int seed,
                                Vector3 position, Quaternion rotation) {
    // A preview shows this frame only and leaves the layer's content as it was.
    if (preview) {
        Draw(position, rotation, pressure, seed, true);
        return;
    }
    Stamp(position, rotation, pressure, seed);
}

int PaintDecal::StampHere(float pressure) {
    if (!transform()) return 0;
    return Stamp(transform()->position(), transform()->rotation(), pressure, 0);
}

int PaintDecal::Stamp(Vector3 position, Quaternion rotation, float pressure, int seed) {
    return Draw(position, rotation, pressure, seed, false);
}

int PaintDecal::Draw(Vector3 position, Quaternion rotation, float pressure, int seed,
                     bool preview) {
    // A preview keeps the shape of the last stamp rather than drawing a new random pick.
    std::shared_ptr<Texture> shape =
        preview ? (lastTexture_ ? lastTexture_ : PickTexture(seed)) : PickTexture(seed);
    // Counting after the pick means that a preview shown before the first stamp picks what that
    // stamp will pick for the same seed.
    if (!preview) {
        ++stamps_;
        lastTexture_ = shape;
    }
    PaintStamp::Decal d;
    d.position = position;
    d.rotation = rotation;
    const float aspect =
        shape && shape->height() > 0 ? float(shape->width()) / float(shape->height()) : 1.0f;
    // A 200 x 100 texture with radius 0.1 gives a box 0.4 wide and 0.2 high.
    d.size = {2 * radius * aspect, 2 * radius};
    d.depth = depth > 0 ? depth : 2 * radius;
    d.angle = angle;
    d.opacity = opacity * pressure;
    d.color = color;
    d.blend = blendMode;
    // A raw pointer; the local `shape` keeps the texture alive until the loop ends.
    d.shape = shape.get();
    // Half the box's diagonal, so a sphere of this radius holds the box at any rotation.
    const float reach =
        0.5f * std::sqrt(d.size.x * d.size.x + d.size.y * d.size.y + d.depth * d.depth);
    int changed = 0;
    std::vector<PaintableTexture*> targets = PaintableTexture::Active();
    for (PaintableTexture* layer : targets) {
        GameObject* go = layer->gameObject();
        if (!go || layer->group != group || !(layers & (1 << go->layer()))) continue;
        if (Renderer* r = layer->renderer()) {
            Bounds b = r->bounds();
            // The point of the bounds nearest to the hit; a hit inside the bounds has distance
            // zero.
            Vector3 q = Vector3::Max(b.min(), Vector3::Min(position, b.max()));
            if ((q - position).sqrMagnitude() > reach * reach) continue;
        }
        if (preview ? PaintStamp::Preview(*layer, d) : PaintStamp::Apply(*layer, d)) ++changed;
    }
    return changed;
}

}  // namespace engine
