/*
 * Rebuilds one mesh of camera-facing quads on each drawMesh call that has particles and a camera.
 * Corners are laid out in world space along the camera's right and up axes, then taken back to
 * object space. The returned mesh belongs to this renderer and is overwritten by the next such
 * call.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

ParticleSystemRenderer::ParticleSystemRenderer() : mesh_(std::make_unique<Mesh>("Particles")) {}
ParticleSystemRenderer::~ParticleSystemRenderer() = default;

const Mesh* ParticleSystemRenderer::drawMesh() {
    auto* system = gameObject() ? gameObject()->GetComponent<ParticleSystem>() : nullptr;
    Camera* camera = RenderPipeline::currentCamera();
    if (!system || system->particleCount() == 0 || !camera) return nullptr;

    Transform* t = transform();
    Matrix4x4 worldToLocal = t->worldToLocalMatrix();
    Matrix4x4 localToWorld = t->localToWorldMatrix();
    Vector3 right = camera->transform()->right();
    Vector3 up = camera->transform()->up();
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> tris;
    const auto& particles = system->particles();
    v.reserve(particles.size() * 4);
    for (const auto& p : particles) {
        // World-space particles already hold world coordinates; the others go through the object's
        // matrix first.
        Vector3 c = system->worldSpace ? p.position : localToWorld.MultiplyPoint3x4(p.position);
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        // Index of the quad's first corner: the third particle starts at 8 and gets triangles 8,
        // 9, 10 and 8, 10, 11.
        int base = int(v.size());
        // Corners in the object's space, wound clockwise as seen from the camera.
        for (Vector3 corner : {c - r - u, c - r + u, c + r + u, c + r - u})
            v.push_back(worldToLocal.MultiplyPoint3x4(corner));
        // Same order as the corners: bottom left, top left, top right, bottom right.
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        colors.insert(colors.end(), 4, p.color);
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh_->SetVertices(std::move(v));
    mesh_->SetUV(std::move(uv));
    mesh_->SetColors(std::move(colors));
    mesh_->SetTriangles(std::move(tris));
    return mesh_.get();
}

}  // namespace engine
