#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object with its materials, one per submesh.
class MeshRenderer : public Renderer {
public:
    const Mesh* drawMesh() override;
};

}  // namespace engine
