#pragma once

#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Scene queries over every live collider, and the rigid-body step. Layer masks have bit n for
// layer n (see LayerMask). Ray directions need not be unit length; a zero direction, a negative
// or NaN distance finds nothing. A ray starting inside a sphere, box or capsule does not hit it.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = 3.402823466e+38f;

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // The nearest hit (ties go to the collider created first).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);

    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);

    // Colliders touching the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius,
                                                int layerMask = AllLayers);

    // Do queries see trigger colliders? (Default true.)
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Do ray casts hit mesh triangles from behind? (Default false.)
    static bool queriesHitBackfaces();
    static void SetQueriesHitBackfaces(bool hit);

    // Default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    // One fixed step of every rigid body (the host calls it after FixedUpdate, with
    // Time::fixedDeltaTime()).
    static void Simulate(float step);

    // Back to the defaults above (tests).
    static void ResetSettings();
};

}  // namespace engine
