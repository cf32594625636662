/*
 * Keeps one shared list of existing colliders, joined on construction and left on destruction, and
 * puts common checks around each shape's own ray test. The list holds plain pointers and owns
 * nothing.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
std::vector<Collider*>& Registry() {
    // Created on first use, so colliders built during static initialisation find it ready.
    static std::vector<Collider*> all;
    return all;
}
}  // namespace

Collider::Collider() {
    Registry().push_back(this);
}

Collider::~Collider() {
    std::erase(Registry(), this);
}

const std::vector<Collider*>& Collider::All() {
    return Registry();
}

int Collider::layer() const {
    return gameObject() ? gameObject()->layer() : 0;
}

bool Collider::IsLive() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>(true) : nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // The negated comparison also turns away a NaN distance. Squared length is 1 for a unit
    // direction and 0 for a zero one.
    if (!gameObject() || !(maxDistance >= 0) || ray.direction.sqrMagnitude() < 0.5f) return false;
    RaycastHit h;
    if (!RaycastShape(ray, maxDistance, h) || h.distance > maxDistance) return false;
    h.collider = const_cast<Collider*>(this);
    // Written only on success, so a miss leaves the caller's hit untouched.
    hit = h;
    return true;
}

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine
