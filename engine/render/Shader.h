#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Rasterizer.h"

namespace engine {

// How a shader colours a fragment.
enum class ShadingModel {
    Lit,          // texture x colour x (ambient + directional light)
    Unlit,        // texture x colour
};

// One of the renderer's fixed shaders, found by name: "Standard" (lit, textured), "Unlit/Texture",
// "Unlit/Color", "Unlit/Transparent" and "Sprites/Default" (alpha-blended, two-sided, vertex
// colour). A shader is a description - shading model, blending and the default render state and
// queue that new materials start from. The same name always gives the same shared shader.
class Shader : public Object {
public:
    // Null (logged) for a name that is not one of the fixed set.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // The names Find knows.
    static std::vector<std::string> Names();

    ShadingModel model() const { return model_; }
    RasterBlend blend() const { return blend_; }
    bool usesVertexColor() const { return vertexColor_; }
    int renderQueue() const { return renderQueue_; }
    CullMode defaultCull() const { return cull_; }
    bool defaultZWrite() const { return zWrite_; }
    CompareFunction defaultZTest() const { return CompareFunction::LessEqual; }

    Shader(std::string name, ShadingModel model, RasterBlend blend, bool vertexColor, int queue,
           CullMode cull, bool zWrite);

private:
    ShadingModel model_;
    RasterBlend blend_;
    bool vertexColor_;
    int renderQueue_;
    CullMode cull_;
    bool zWrite_;
};

// Render queues as materials use them: below kTransparentQueue is drawn as opaque (front to
// back), from it on as transparent (back to front).
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int GeometryLast = 2500;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

}  // namespace engine
