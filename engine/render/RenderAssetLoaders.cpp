#include "engine/render/RenderAssetLoaders.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshJson.h"

namespace engine {

namespace {

// "Textures/nail.png" -> "nail", "Meshes/plate.mesh.json" -> "plate".
std::string AssetName(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.find('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

} // namespace

std::shared_ptr<Texture2D> LoadTextureAsset(std::span<const uint8_t> bytes, std::string_view path) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->name = AssetName(path);
    if (!texture->LoadImage(bytes)) {
        Log::Get("RenderAssetLoaders").error("cannot load texture \"{}\"", path);
        return nullptr;
    }
    return texture;
}

std::shared_ptr<Mesh> LoadMeshAsset(std::span<const uint8_t> bytes, std::string_view path) {
    std::string error;
    auto mesh = MeshJson::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    if (!mesh) {
        Log::Get("RenderAssetLoaders").error("cannot load mesh \"{}\": {}", path, error);
        return nullptr;
    }
    if (mesh->name.empty()) mesh->name = AssetName(path);
    return mesh;
}

void RegisterRenderAssetLoaders() {
    // Resources (engine/platform) is not in the tree yet; the loaders above are ready for its
    // registry.
}

} // namespace engine
