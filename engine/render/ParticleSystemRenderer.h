#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the ParticleSystem on its object as quads facing the camera being drawn, tinted by each
// particle's colour, with the renderer's material (a sprites or unlit transparent one).
class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer();
    ~ParticleSystemRenderer() override;
    const Mesh* drawMesh() override;

private:
    std::unique_ptr<Mesh> mesh_;
};

}  // namespace engine
