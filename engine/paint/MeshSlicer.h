#pragma once

#include <memory>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/render/Mesh.h"

namespace engine {

// The two parts of a sliced mesh, in the mesh's own (local) space, so each can be placed with
// the transform of the original. Each part keeps the original submeshes and gets one more, last
// submesh: the cut face (empty when nothing was cut). A part with no triangles is nullptr.
struct MeshSliceResult {
    std::shared_ptr<Mesh> positive;  // on the side the plane's normal points to
    std::shared_ptr<Mesh> negative;
    // Number of the submesh holding the cut face in both parts.
    int capSubmesh = -1;

    bool empty() const { return !positive && !negative; }
};

// Cuts a triangle mesh in two along a plane. Triangles crossing the plane are split with
// positions, normals, UVs (both sets) and colours interpolated along their edges; split edges are
// shared, so a closed mesh gives closed parts. The cut face is triangulated from the loops the
// plane leaves (holes included), faces outwards on each part and gets planar UVs spanning 0..1
// over its extent. When the plane misses or only touches the mesh, the whole mesh comes back on
// its side with an empty cut face. Blend shapes are not carried over. Degenerate input (no
// triangles, non-finite data, a zero plane normal) gives an empty result and a logged warning.
class MeshSlicer {
public:
    static MeshSliceResult Slice(const Mesh& mesh, const Matrix4x4& localToWorld,
                                 const Plane& worldPlane);
    static MeshSliceResult Slice(const Mesh& mesh, const Plane& localPlane) {
        return Slice(mesh, Matrix4x4::identity, localPlane);
    }
};

}  // namespace engine
