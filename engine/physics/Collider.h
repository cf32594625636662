#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

// Base of the shapes ray casts and overlap tests see. A collider takes part while it is enabled
// and its object is active in the hierarchy; its layer is its object's layer. Shapes are given
// in the object's local space and follow its transform (scale included: spheres and capsules
// take the largest scale of the axes that size them). No collision response.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    int layer() const;
    // Enabled, attached and active in the hierarchy.
    bool IsLive() const;
    // World-space box around the shape.
    virtual Bounds bounds() const = 0;
    // The rigid body on this object or an ancestor, if any.
    Rigidbody* attachedRigidbody() const;

    // Casts against this collider alone (layers and the enabled flag are not consulted).
    // A ray starting inside a solid shape does not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // Does the shape touch the world-space sphere?
    virtual bool OverlapsSphere(Vector3 center, float radius) const = 0;

    // Every collider that exists, in creation order (Physics walks it).
    static const std::vector<Collider*>& All();

protected:
    // `ray.direction` is unit length; fills distance, point, normal (and the mesh extras).
    virtual bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

private:
    bool enabled_ = true;
    bool isTrigger_ = false;
};

}  // namespace engine
