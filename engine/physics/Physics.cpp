/*
 * Runs scene queries by walking every registered collider, filtering with Accepts and leaving the
 * exact test to the shape, and steps the rigid bodies. The Raycast overloads all end in the one
 * that takes a Ray and fills a hit. Query switches and gravity live in a single Settings object
 * shared by all callers, so a change affects every later query.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// These initial values are the defaults that ResetSettings restores.
struct Settings {
    bool hitTriggers = true;
    bool hitBackfaces = false;
    Vector3 gravity{0, -9.81f, 0};
};
Settings& settings() {
    static Settings s;
    return s;
}

bool Accepts(const Collider* c, int layerMask) {
    if (!c->IsLive()) return false;
    if (c->isTrigger() && !settings().hitTriggers) return false;
    int layer = c->layer();
    // The range check keeps the shift defined, and the unsigned cast makes layer 31 an ordinary
    // bit. The default mask ~4 has bit 2 clear, so layer 2 is refused and layer 3 accepted.
    return layer >= 0 && layer < 32 && ((unsigned(layerMask) >> layer) & 1u);
}

bool Usable(const Ray& ray, float maxDistance) {
    const Vector3& d = ray.direction;
    // A NaN distance fails the first comparison. The 0.5 separates a unit direction from a zero
    // one with room for rounding.
    return maxDistance >= 0 && std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z) &&
           d.sqrMagnitude() > 0.5f;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    if (!Usable(ray, maxDistance)) return false;
    bool found = false;
    // Shrinks with each accepted hit, so later colliders are tested against a shorter ray.
    float best = maxDistance;
    for (Collider* c : Collider::All()) {
        if (!Accepts(c, layerMask)) continue;
        // A cheap box test first; most colliders are far off the ray.
        // (Padded, so rounding never rejects a flat mesh the exact test would hit.)
        Bounds box = c->bounds();
        // The padding grows with the box: extents of magnitude 50 give 0.005, and those of 1 or
        // less give 0.0001.
        box.Expand(1e-4f * std::max(1.0f, box.extents.magnitude()));
        float enter;
        // A box entered beyond the best hit cannot contain a nearer one.
        if (!box.IntersectRay(ray, enter) || enter > best) continue;
        RaycastHit h;
        // The strict comparison keeps the earlier collider on a tie. Without !found, a first hit
        // at exactly maxDistance would be lost, since best starts at that value.
        if (c->Raycast(ray, h, best) && (!found || h.distance < best)) {
            hit = h;
            best = h.distance;
            found = true;
        }
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    if (!Usable(ray, maxDistance)) return hits;
    for (Collider* c : Collider::All()) {
        if (!Accepts(c, layerMask)) continue;
        RaycastHit h;
        // Uses the full distance each time, because farther hits count here as well.
        if (c->Raycast(ray, h, maxDistance)) hits.push_back(h);
    }
    // A stable sort leaves hits at equal distance in creation order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask) {
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
    std::vector<Collider*> out;
    // Refuses negative and NaN radii; a radius of 0 still tests a single point.
    if (!(radius >= 0)) return out;
    for (Collider* c : Collider::All())
        if (Accepts(c, layerMask) && c->OverlapsSphere(position, radius)) out.push_back(c);
    return out;
}

bool Physics::queriesHitTriggers() {
    return settings().hitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    settings().hitTriggers = hit;
}
bool Physics::queriesHitBackfaces() {
    return settings().hitBackfaces;
}
void Physics::SetQueriesHitBackfaces(bool hit) {
    settings().hitBackfaces = hit;
}
Vector3 Physics::gravity() {
    return settings().gravity;
}
void Physics::SetGravity(Vector3 g) {
    settings().gravity = g;
}
void Physics::ResetSettings() {
    settings() = Settings{};
}

void Physics::Simulate(float step) {
    // A zero, negative or NaN step leaves the bodies untouched.
    if (!(step > 0)) return;
    // Copy: a body's step never adds or removes bodies, but keep the walk safe anyway.
    std::vector<Rigidbody*> bodies = Rigidbody::All();
    for (Rigidbody* b : bodies) b->Step(step);
}

}  // namespace engine
