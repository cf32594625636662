/*
 * Chooses a landing point by cycling through the surviving points, adding jitter and then clamping
 * to the collider's box.
 */
#include "game/play/decor/NailPoints.h"

#include "engine/math/Random.h"

using namespace engine;

Vector3 NextNailPoint(GameObject* plate, const std::vector<Ref<Transform>>& points, int index,
                      float jitter, MeshCollider* collider) {
    if (!plate) return Vector3::zero;
    Vector3 p = plate->transform()->position();
    std::vector<Transform*> live;
    for (const auto& t : points)
        if (t) live.push_back(t.Get());
    if (!live.empty()) {
        const int count = int(live.size());
        // The double remainder also handles negative indices: with three points, 4 picks 1 and -1
        // picks 2.
        p = live[size_t(((index % count) + count) % count)]->position();
    }
    p = p + Random::insideUnitSphere() * jitter;
    if (collider) p = collider->bounds().ClosestPoint(p);
    return p;
}
