#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws its own mesh deformed by blend-shape weights (0 = rest, 100 = the full shape; weights
// outside that range extrapolate). Bones are not supported: the mesh moves with the object.
class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // Indices outside the mesh's shapes are logged and ignored; Get then answers 0.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    // Writes the mesh as currently drawn (weights applied) into `out`.
    void BakeMesh(Mesh& out);

    const Mesh* drawMesh() override;

private:
    void Rebake();

    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
    std::unique_ptr<Mesh> baked_;
    const Mesh* bakedFrom_ = nullptr;
    uint32_t bakedVersion_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
