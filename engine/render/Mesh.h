#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One blend shape: per-vertex offsets reached at full weight (100).
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;  // same length as deltaVertices
};

// Triangle mesh data shared by renderers, colliders and painters: per-vertex positions, normals,
// UVs (a second set optional) and colours, index lists per submesh, bounds and blend shapes.
// Every change goes through a setter and grows `version()`, so users holding derived data (a
// collider's tree, a painter's texel map) know when to rebuild it. Faces wind clockwise seen from
// the front (left-handed), which is what RecalculateNormals assumes.
class Mesh : public Object {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : Object(std::move(name)) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector2>& uv2() const { return uv2_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return int(vertices_.size()); }

    // Attribute arrays other than vertices must be empty or hold one entry per vertex; a wrong
    // length is logged and refused. Setting vertices to a different count drops the other
    // attributes and any triangles that index past the new end (logged).
    void SetVertices(std::vector<Vector3> vertices);
    bool SetNormals(std::vector<Vector3> normals);
    bool SetUV(std::vector<Vector2> uv);
    bool SetUV2(std::vector<Vector2> uv2);
    bool SetColors(std::vector<Color> colors);

    int subMeshCount() const { return int(submeshes_.size()); }
    // Grows with empty submeshes or drops trailing ones.
    void SetSubMeshCount(int count);
    // Indices in groups of three, each below vertexCount(); otherwise logged and refused.
    // The submesh list grows to hold `submesh`.
    bool SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds = true);
    // Replaces every submesh with one holding `triangles`.
    bool SetTriangles(std::vector<int> triangles);
    // Empty for an unknown submesh.
    const std::vector<int>& GetTriangles(int submesh) const;
    // All submeshes' indices, in submesh order.
    std::vector<int> triangles() const;

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds);
    // Box around the vertices (zero box for none).
    void RecalculateBounds();
    // Area-weighted average of the faces around each vertex; vertices in no face get (0, 0, 0).
    void RecalculateNormals();

    int blendShapeCount() const { return int(blendShapes_.size()); }
    // -1 when no shape has that name.
    int GetBlendShapeIndex(std::string_view name) const;
    // Empty for an out-of-range index.
    std::string GetBlendShapeName(int index) const;
    const BlendShape* GetBlendShape(int index) const;
    // Delta arrays must hold one entry per vertex (normals may be empty: no change); names are
    // unique. Otherwise logged and refused.
    bool AddBlendShape(std::string name, std::vector<Vector3> deltaVertices,
                       std::vector<Vector3> deltaNormals = {});
    void ClearBlendShapes();

    // Removes every vertex, attribute, submesh and blend shape.
    void Clear();

    // Informative: content can mark a mesh as not meant for reading by game code.
    bool isReadable() const { return readable_; }
    void UploadMeshData(bool markNoLongerReadable);

    uint32_t version() const { return version_; }

private:
    bool CheckLength(const char* what, size_t n) const;
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> submeshes_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
    bool readable_ = true;
    uint32_t version_ = 0;
};

}  // namespace engine
