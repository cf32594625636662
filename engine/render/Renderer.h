#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;

// Base of everything the cameras draw (MeshRenderer, SkinnedMeshRenderer, SpriteRenderer): the
// enabled flag, the materials (one per submesh), the sorting layer and order, world bounds.
// `material()`/`materials()` give this renderer its own copies on first use, so changing them
// changes only this renderer; `sharedMaterial(s)` are the assets themselves. Every live renderer
// is known to the render pipeline.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and on an object active in the hierarchy.
    bool isDrawn() const;

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first material (made on first use); null without one.
    std::shared_ptr<Material> material();
    // Own copies of all materials.
    std::vector<std::shared_ptr<Material>> materials();
    // Assigning is the same as assigning the shared material(s).
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    void SetMaterials(std::vector<std::shared_ptr<Material>> m) { SetSharedMaterials(std::move(m)); }

    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World-space box around what is drawn.
    virtual Bounds bounds();

    // What the pipeline draws: the mesh in local space (null: nothing), placed by the object's
    // transform, tinted by `drawTint()`, and the texture that overrides the material's main
    // texture (sprites), if any.
    virtual const Mesh* drawMesh() = 0;
    virtual Color drawTint() const { return Color::white; }
    virtual const Texture* drawTexture() const { return nullptr; }
    Matrix4x4 localToWorldMatrix() const;

    // Every renderer alive, in creation order.
    static const std::vector<Renderer*>& All();

private:
    bool enabled_ = true;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;  // per slot: materials_[i] is this renderer's own copy
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
