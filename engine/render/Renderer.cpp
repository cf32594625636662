/*
 * Tracks live renderers in one shared list, and manages each one's materials, sorting layer and
 * world bounds. Constructors and destructors keep the list current, so a pointer taken from it is
 * good only while that renderer lives. The materials and the per-slot copy flags always change
 * together and have equal length, which lets the accessors index both with one position.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {

std::vector<Renderer*>& registry() {
    static std::vector<Renderer*> all;
    return all;
}

std::shared_ptr<Material> Instance(const std::shared_ptr<Material>& m) {
    if (!m) return nullptr;
    auto copy = std::make_shared<Material>(*m);
    copy->name = m->name + " (Instance)";
    return copy;
}

}  // namespace

Renderer::Renderer() { registry().push_back(this); }

Renderer::~Renderer() {
    auto& all = registry();
    // std::remove keeps the rest in order, which All() promises.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Renderer*>& Renderer::All() { return registry(); }

bool Renderer::isDrawn() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !IsDestroying();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

// Replaces slot 0 only. Clearing its flag makes the next material() call copy the new asset
// instead of handing out the asset itself.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        instanced_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!instanced_[0]) {
        materials_[0] = Instance(materials_[0]);
        instanced_[0] = true;
    }
    return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        // Empty slots stay empty. Two slots sharing one asset end up with separate copies.
        if (materials_[i] && !instanced_[i]) {
            materials_[i] = Instance(materials_[i]);
            instanced_[i] = true;
        }
    }
    return materials_;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerId_ = SortingLayer::NameToID(name);
}

// An unknown id falls back to layer 0.
void Renderer::SetSortingLayerID(int id) { sortingLayerId_ = SortingLayer::IsValid(id) ? id : 0; }

Matrix4x4 Renderer::localToWorldMatrix() const {
    return transform() ? transform()->localToWorldMatrix() : Matrix4x4::identity;
}

Bounds Renderer::bounds() {
    const Mesh* mesh = drawMesh();
    const Vector3 origin = transform() ? transform()->position() : Vector3::zero;
    if (!mesh) return Bounds{origin, Vector3::zero};
    const Bounds local = mesh->bounds();
    const Matrix4x4 m = localToWorldMatrix();
    const Vector3 mn = local.min(), mx = local.max();
    Bounds world{m.MultiplyPoint3x4(mn), Vector3::zero};
    // Bits 0, 1 and 2 of i pick max over min for x, y and z: i = 5 gives (mx.x, mn.y, mx.z).
    // Corner 0 already seeded the box. All eight are needed because, after a rotation, any corner
    // can be the outermost.
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        world.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return world;
}

}  // namespace engine
