#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleBvh.h"

namespace engine {

class Mesh;

// A triangle mesh as a collider: ray casts report the triangle, its UVs and barycentric
// coordinates. The triangle tree is rebuilt whenever the mesh (or its version) changes, so a
// mesh edited at run time stays in step. `convex` is recorded only: casts always use the
// triangles. Faces are one-sided unless Physics::queriesHitBackfaces() is set. Skinned meshes
// are cast in the pose of the mesh given, so callers bake the current pose when it matters.
// Until a mesh is set, it uses the mesh of the object's MeshFilter (as one added at run time
// to a drawn object expects).
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh() const;
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    bool convex() const { return convex_; }
    void SetConvex(bool convex) { convex_ = convex; }

    Bounds bounds() const override;
    bool OverlapsSphere(Vector3 c, float r) const override;

protected:
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    // The tree for the current mesh version (null without a usable mesh).
    const TriangleBvh* Tree() const;

    std::shared_ptr<Mesh> mesh_;
    bool meshAssigned_ = false;
    bool convex_ = false;
    mutable TriangleBvh bvh_;
    mutable const Mesh* builtFor_ = nullptr;
    mutable uint32_t builtVersion_ = 0;
};

}  // namespace engine
