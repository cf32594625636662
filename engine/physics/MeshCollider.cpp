/*
 * Tests a triangle mesh through a tree held in mesh space. Each query first asks Tree(), which
 * picks the mesh and rebuilds the cached tree if it is out of date, so even const queries can
 * change the mutable fields. Rays are then carried into mesh space, while sphere overlaps use the
 * tree only to find candidates and measure them in world space.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeMath.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshCollider::sharedMesh() const {
    // Until a mesh is given, the object's own mesh is the collision mesh.
    if (!meshAssigned_ && gameObject()) {
        // Without a MeshFilter this falls through to mesh_, which is still null at this point.
        if (auto* filter = gameObject()->GetComponent<MeshFilter>()) return filter->sharedMesh();
    }
    return mesh_;
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Set for a null mesh too, so clearing the mesh does not bring the MeshFilter's one back.
    meshAssigned_ = true;
}

const TriangleBvh* MeshCollider::Tree() const {
    std::shared_ptr<Mesh> mesh = sharedMesh();
    if (!mesh) return nullptr;
    // The pointer catches a swapped mesh, the version an edit in place. A mesh that yields an
    // empty tree is built again on every call.
    if (builtFor_ != mesh.get() || builtVersion_ != mesh->version() || bvh_.empty()) {
        bvh_.Build(mesh->vertices(), mesh->triangles());
        builtFor_ = mesh.get();
        builtVersion_ = mesh->version();
    }
    return bvh_.empty() ? nullptr : &bvh_;
}

Bounds MeshCollider::bounds() const {
    const TriangleBvh* tree = Tree();
    Matrix4x4 m = transform()->localToWorldMatrix();
    // With nothing to enclose, the box shrinks to the object's position.
    if (!tree) return Bounds{transform()->position(), Vector3::zero};
    Vector3 lo = tree->rootBounds().min(), hi = tree->rootBounds().max();
    // The all-lo corner seeds the box, so the loop starts at 1; i = 6 gives (lo.x, hi.y, hi.z).
    Bounds b{m.MultiplyPoint3x4(lo), Vector3::zero};
    for (int i = 1; i < 8; ++i)
        b.Encapsulate(m.MultiplyPoint3x4(
            Vector3{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return b;
}

bool MeshCollider::OverlapsSphere(Vector3 c, float r) const {
    const TriangleBvh* tree = Tree();
    if (!tree) return false;
    Matrix4x4 l2w = transform()->localToWorldMatrix();
    Matrix4x4 w2l = l2w.inverse();
    // The sphere's box, carried into mesh space, picks the candidate triangles.
    Bounds local{w2l.MultiplyPoint3x4(c), Vector3::zero};
    for (int i = 0; i < 8; ++i)
        local.Encapsulate(
            w2l.MultiplyPoint3x4(c + Vector3{i & 1 ? r : -r, i & 2 ? r : -r, i & 4 ? r : -r}));
    const auto& v = tree->vertices();
    // Distances are measured in world space because uneven scale would make the sphere an
    // ellipsoid in mesh space.
    return tree->AnyInBox(local, [&](int t) {
        const int* k = tree->corners(t);
        Vector3 p = shape::ClosestOnTriangle(c, l2w.MultiplyPoint3x4(v[size_t(k[0])]),
                                             l2w.MultiplyPoint3x4(v[size_t(k[1])]),
                                             l2w.MultiplyPoint3x4(v[size_t(k[2])]));
        return (p - c).sqrMagnitude() <= r * r;
    });
}

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const TriangleBvh* tree = Tree();
    if (!tree) return false;
    Matrix4x4 l2w = transform()->localToWorldMatrix();
    Matrix4x4 w2l = l2w.inverse();
    Vector3 o = w2l.MultiplyPoint3x4(ray.origin);
    // Left unnormalised so that h.t is still a world distance and maxDistance can be passed on
    // unchanged.
    Vector3 d = w2l.MultiplyVector(ray.direction);
    // Sides are judged in mesh space, so a mirroring scale keeps the faces' outward side.
    int front = Physics::queriesHitBackfaces() ? 0 : 1;
    TriangleBvh::Hit h;
    if (!tree->Raycast(o, d, maxDistance, front, h)) return false;

    std::shared_ptr<Mesh> mesh = sharedMesh();
    const int* k = tree->corners(h.triangle);
    const auto& v = tree->vertices();
    // The weights add up to 1: u = 0.25 and v = 0.5 leave 0.25 for the first corner.
    float w0 = 1 - h.u - h.v;
    hit.distance = h.t;
    hit.point = ray.GetPoint(h.t);
    Vector3 n =
        Vector3::Cross(v[size_t(k[1])] - v[size_t(k[0])], v[size_t(k[2])] - v[size_t(k[0])]);
    // The corner order decides the side and nothing flips it towards the ray, so a hit from behind
    // still reports the face's outward normal.
    hit.normal = w2l.transpose().MultiplyVector(n).normalized();
    hit.barycentricCoordinate = Vector3{w0, h.u, h.v};
    hit.triangleIndex = h.triangle;
    auto interpolate = [&](const std::vector<Vector2>& uv) {
        // A UV set that does not match the vertices one to one, such as an absent one, yields a
        // default coordinate instead of being indexed.
        if (uv.size() != v.size()) return Vector2{};
        return uv[size_t(k[0])] * w0 + uv[size_t(k[1])] * h.u + uv[size_t(k[2])] * h.v;
    };
    hit.textureCoord = interpolate(mesh->uv());
    hit.textureCoord2 = interpolate(mesh->uv2());
    return true;
}

}  // namespace engine
