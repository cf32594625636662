/*
 * Applies blend-shape weights on the CPU and draws the result from a private baked mesh. Setters
 * only mark the bake as stale; drawMesh compares that mark, the source pointer and the source
 * version, and rebakes when one of them differs. BakeMesh does the actual work and can also write
 * into a caller's mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Bounds the index, and so the growth of weights_, while there is no mesh to ask for a count.
constexpr int kMaxShapesWithoutMesh = 256;
}  // namespace

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    dirty_ = true;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Without a mesh yet (a template may set weights first) any sane index is kept.
    const int count = mesh_ ? mesh_->blendShapeCount() : kMaxShapesWithoutMesh;
    if (index < 0 || index >= count) {
        Log::Get("SkinnedMeshRenderer")
            .error("blend shape index {} out of range (mesh has {})", index, count);
        return;
    }
    // Grows up to the index and fills gaps with 0: setting index 3 first gives four weights, the
    // first three at rest.
    if (static_cast<int>(weights_.size()) <= index) weights_.resize(index + 1, 0.0f);
    if (weights_[index] != weight) {
        weights_[index] = weight;
        dirty_ = true;
    }
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

// out is cleared before the source is read, so it must not be the shared mesh itself. Without a
// source it stays empty.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
    out.Clear();
    if (!mesh_) return;
    const Mesh& src = *mesh_;
    std::vector<Vector3> vertices = src.vertices();
    std::vector<Vector3> normals = src.normals();
    bool any = false;
    for (int s = 0; s < src.blendShapeCount(); ++s) {
        // Weights are percentages: 50 adds half of each delta, 150 one and a half times.
        const float w = GetBlendShapeWeight(s) / 100.0f;
        const BlendShape* shape = src.GetBlendShape(s);
        if (w == 0.0f || !shape) continue;
        any = true;
        for (size_t i = 0; i < vertices.size() && i < shape->deltaVertices.size(); ++i)
            vertices[i] += shape->deltaVertices[i] * w;
        // Normals are deformed only when there is one per vertex.
        if (normals.size() == vertices.size())
            for (size_t i = 0; i < normals.size() && i < shape->deltaNormals.size(); ++i)
                normals[i] += shape->deltaNormals[i] * w;
    }
    // Adding deltas changes the length of the normals, so they are brought back to unit length
    // once, after the last shape.
    if (any)
        for (Vector3& n : normals) n = n.normalized();
    out.SetVertices(std::move(vertices));
    out.SetNormals(std::move(normals));
    out.SetUV(src.uv());
    out.SetUV2(src.uv2());
    out.SetColors(src.colors());
    out.SetSubMeshCount(src.subMeshCount());
    for (int i = 0; i < src.subMeshCount(); ++i) out.SetTriangles(src.GetTriangles(i), i, false);
    out.RecalculateBounds();
}

void SkinnedMeshRenderer::Rebake() {
    if (!baked_) baked_ = std::make_unique<Mesh>("Baked");
    BakeMesh(*baked_);
    bakedFrom_ = mesh_.get();
    // The version lets drawMesh notice edits made to the shared mesh in place, where the pointer
    // stays the same.
    bakedVersion_ = mesh_ ? mesh_->version() : 0;
    dirty_ = false;
}

const Mesh* SkinnedMeshRenderer::drawMesh() {
    if (!mesh_) return nullptr;
    if (dirty_ || bakedFrom_ != mesh_.get() || bakedVersion_ != mesh_->version()) Rebake();
    return baked_.get();
}

}  // namespace engine
