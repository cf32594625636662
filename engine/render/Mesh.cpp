/*
 * Holds triangle mesh data and checks it on the way in, so that stored indices and per-vertex
 * arrays always fit the vertex count. Vertices come first: attributes, triangles and blend shapes
 * are checked against the current count, and changing that count discards or clears what no longer
 * fits. Setters that accept their input end in Changed(), which raises the version; refused input
 * leaves the mesh and its version as they were. Bounds are stored, not derived on demand, so they
 * follow new vertices only after a recalculation.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("Mesh");
}

// GetTriangles returns a reference, so the empty result needs an object that outlives the call.
const std::vector<int> kNoTriangles;

}  // namespace

bool Mesh::CheckLength(const char* what, size_t n) const {
    // Zero entries pass, which is how a caller removes an attribute.
    if (n == 0 || n == vertices_.size()) return true;
    log().error("{}: {} entries for {} vertices in mesh '{}'", what, n, vertices_.size(), name);
    return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    const size_t n = vertices.size();
    // With an equal count everything else is kept, so animating positions does not lose UVs or
    // triangles. Normals and bounds then still describe the old positions until they are
    // recalculated.
    const bool countChanged = n != vertices_.size();
    vertices_ = std::move(vertices);
    if (countChanged) {
        // Attributes and shapes sized for the old count no longer describe these vertices.
        if (!normals_.empty()) normals_.clear();
        if (!uv_.empty()) uv_.clear();
        if (!uv2_.empty()) uv2_.clear();
        if (!colors_.empty()) colors_.clear();
        blendShapes_.clear();
        bool dropped = false;
        for (auto& tris : submeshes_) {
            // One bad index empties the whole submesh, but its slot stays, so the numbers of later
            // submeshes do not shift.
            if (std::any_of(tris.begin(), tris.end(), [n](int i) { return size_t(i) >= n; })) {
                tris.clear();
                dropped = true;
            }
        }
        if (dropped)
            log().error("SetVertices: mesh '{}' had triangles past the new {} vertices; dropped",
                        name, n);
    }
    Changed();
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!CheckLength("SetNormals", normals.size())) return false;
    normals_ = std::move(normals);
    Changed();
    return true;
}

bool Mesh::SetUV(std::vector<Vector2> uv) {
    if (!CheckLength("SetUV", uv.size())) return false;
    uv_ = std::move(uv);
    Changed();
    return true;
}

bool Mesh::SetUV2(std::vector<Vector2> uv2) {
    if (!CheckLength("SetUV2", uv2.size())) return false;
    uv2_ = std::move(uv2);
    Changed();
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!CheckLength("SetColors", colors.size())) return false;
    colors_ = std::move(colors);
    Changed();
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    submeshes_.resize(size_t(std::max(count, 0)));
    Changed();
}

bool Mesh::SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds) {
    // The upper limit also bounds the resize below, which would otherwise grow the list to
    // whatever index is passed.
    if (submesh < 0 || submesh > 255) {
        log().error("SetTriangles: bad submesh index {} in mesh '{}'", submesh, name);
        return false;
    }
    if (triangles.size() % 3 != 0) {
        log().error("SetTriangles: {} indices is not a whole number of triangles in mesh '{}'",
                    triangles.size(), name);
        return false;
    }
    const size_t n = vertices_.size();
    // The sign is tested before the cast to size_t, and RecalculateNormals later indexes the
    // vertices without checks on the strength of this test.
    auto bad = std::find_if(triangles.begin(), triangles.end(),
                            [n](int i) { return i < 0 || size_t(i) >= n; });
    if (bad != triangles.end()) {
        log().error("SetTriangles: index {} out of range for {} vertices in mesh '{}'", *bad, n,
                    name);
        return false;
    }
    // Skipped slots become empty submeshes: setting submesh 3 on a mesh with none leaves four, the
    // first three empty.
    if (size_t(submesh) >= submeshes_.size()) submeshes_.resize(size_t(submesh) + 1);
    submeshes_[size_t(submesh)] = std::move(triangles);
    // This raises the version too, so one call can add 2; compare versions for inequality, not for
    // a step of one.
    if (calculateBounds) RecalculateBounds();
    Changed();
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    std::vector<std::vector<int>> saved;
    // Moving the old lists out lets the other overload start from none and create just submesh 0.
    // It refuses bad input before touching submeshes_, so swapping back restores the mesh exactly.
    saved.swap(submeshes_);
    if (!SetTriangles(std::move(triangles), 0, true)) {
        submeshes_.swap(saved);
        return false;
    }
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || size_t(submesh) >= submeshes_.size()) return kNoTriangles;
    return submeshes_[size_t(submesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    size_t total = 0;
    for (const auto& t : submeshes_) total += t.size();
    all.reserve(total);
    for (const auto& t : submeshes_) all.insert(all.end(), t.begin(), t.end());
    return all;
}

void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
    } else {
        // Starts from a real vertex, not from zero, so the box does not stretch to the origin for
        // a mesh that lies away from it.
        Vector3 mn = vertices_[0], mx = vertices_[0];
        for (const Vector3& v : vertices_) {
            mn = Vector3::Min(mn, v);
            mx = Vector3::Max(mx, v);
        }
        bounds_ = Bounds::FromMinMax(mn, mx);
    }
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (const auto& tris : submeshes_) {
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            // Example: a = (0,0,0), b = (0,1,0), c = (1,0,0) is clockwise for a viewer looking
            // along +z, and the cross product (0,0,-1) points back at that viewer.
            const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
            // The cross product's length is twice the area: larger faces weigh more.
            Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    for (Vector3& s : sums) s = s.normalized();
    // Assigned without CheckLength because sums was sized from the vertices.
    normals_ = std::move(sums);
    Changed();
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return int(i);
    return -1;
}

std::string Mesh::GetBlendShapeName(int index) const {
    const BlendShape* s = GetBlendShape(index);
    return s ? s->name : std::string();
}

const BlendShape* Mesh::GetBlendShape(int index) const {
    if (index < 0 || size_t(index) >= blendShapes_.size()) return nullptr;
    // Points into the vector, so adding or clearing shapes, or changing the vertex count, can
    // leave it dangling.
    return &blendShapes_[size_t(index)];
}

bool Mesh::AddBlendShape(std::string shapeName, std::vector<Vector3> deltaVertices,
                         std::vector<Vector3> deltaNormals) {
    if (shapeName.empty() || GetBlendShapeIndex(shapeName) >= 0) {
        log().error("AddBlendShape: name '{}' is empty or already used in mesh '{}'", shapeName,
                    name);
        return false;
    }
    if (deltaVertices.size() != vertices_.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())) {
        log().error("AddBlendShape: shape '{}' has {} / {} deltas for {} vertices in mesh '{}'",
                    shapeName, deltaVertices.size(), deltaNormals.size(), vertices_.size(), name);
        return false;
    }
    // Missing normal deltas become zeros, so both arrays have one entry per vertex and readers
    // need no special case.
    if (deltaNormals.empty()) deltaNormals.assign(vertices_.size(), Vector3{});
    blendShapes_.push_back(
        {std::move(shapeName), std::move(deltaVertices), std::move(deltaNormals)});
    Changed();
    return true;
}

void Mesh::ClearBlendShapes() {
    blendShapes_.clear();
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    uv2_.clear();
    colors_.clear();
    submeshes_.clear();
    blendShapes_.clear();
    bounds_ = Bounds{};
    // The version keeps growing and is not reset, so holders of derived data notice the clear. The
    // readable flag is left as it was.
    Changed();
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    // One-way: passing false later does not make the mesh readable again. The data itself is kept.
    if (markNoLongerReadable) readable_ = false;
    Changed();
}

}  // namespace engine
