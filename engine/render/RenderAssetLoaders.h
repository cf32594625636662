#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Asset loaders of the render layer: "*.png" as Texture2D, "*.mesh.json" as Mesh. Each returns
// null (with the reason logged) for bad bytes.
std::shared_ptr<Texture2D> LoadTextureAsset(std::span<const uint8_t> bytes, std::string_view path);
std::shared_ptr<Mesh> LoadMeshAsset(std::span<const uint8_t> bytes, std::string_view path);

// Registers the loaders above with Resources. The host calls it once at start-up.
void RegisterRenderAssetLoaders();

}  // namespace engine
