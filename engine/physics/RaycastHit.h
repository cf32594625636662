#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray cast found. The collider pointer is good for the frame it was cast in; keep a
// Ref<Collider> to hold on to it longer. Texture coordinates, barycentric coordinates and the
// triangle index are set for mesh colliders only (zero and -1 otherwise).
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Vector2 textureCoord;   // first UV set, interpolated across the hit triangle
    Vector2 textureCoord2;  // second UV set when the mesh has one
    Vector3 barycentricCoordinate;
    int triangleIndex = -1;  // into Mesh::triangles() / 3 (every submesh, in order)

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
