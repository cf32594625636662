#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

// Registers the render components (Camera, Light, MeshFilter, MeshRenderer,
// SkinnedMeshRenderer, SpriteRenderer, SortingGroup) with their template fields, and the asset
// loaders for materials ("*.mat") and sprites (a "*.png" loaded as a Sprite is the whole texture,
// pivot at the centre, 100 pixels per unit). The host calls it once at start-up, after the core's
// types. Idempotent.
void RegisterRenderTypes();

// A material from its JSON description:
//   {"shader": "Standard", "color": [r, g, b, a], "mainTexture": "Textures/Skin.png",
//    "renderQueue": 3000, "floats": {"_Metallic": 0.2}, "colors": {"_FrontColor": [1, 1, 1, 1]},
//    "textures": {"_MaskTex": "Textures/Mask.png"}}
// Textures are resource paths. Bad JSON or an unknown shader: logged, null.
std::shared_ptr<Material> LoadMaterialAsset(std::string_view json, std::string_view path);

}  // namespace engine
