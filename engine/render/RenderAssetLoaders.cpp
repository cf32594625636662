/*
 * Turns the raw bytes of image and mesh files into shared engine objects and hooks that decoding
 * into Resources. A registered loader passes the source's bytes and path on to a load function,
 * which decodes, logs a failure with the path and returns null, or names the result after its
 * file.
 */
#include "engine/render/RenderAssetLoaders.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshJson.h"

namespace engine {

namespace {

// "Textures/nail.png" -> "nail", "Meshes/plate.mesh.json" -> "plate".
std::string AssetName(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The longest suffix is tried first, as ".json" would turn "plate.mesh.json" into
    // "plate.mesh". A file called just ".png" keeps its name, because stripping must leave
    // something.
    for (std::string_view suffix : {".mesh.json", ".png", ".json"}) {
        if (file.size() > suffix.size() && file.ends_with(suffix))
            return std::string(file.substr(0, file.size() - suffix.size()));
    }
    return std::string(file);
}

// The span borrows the string's storage, so the string must stay alive and unchanged while it is
// read.
std::span<const uint8_t> Bytes(const std::string& data) {
    return {reinterpret_cast<const uint8_t*>(data.data()), data.size()};
}

}  // namespace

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
    auto mesh = MeshJson::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    if (!mesh) {
        Log::Get("RenderAssetLoaders").error("cannot load mesh \"{}\": {}", path, error);
        return nullptr;
    }
    // A name stored in the mesh data wins over the file name.
    if (mesh->name.empty()) mesh->name = AssetName(path);
    return mesh;
}

void RegisterRenderAssetLoaders() {
    Resources::RegisterLoader<Texture2D>("Texture2D", {".png"}, [](const AssetSource& source) {
        return LoadTextureAsset(Bytes(source.data), source.path);
    });
    // ".json" as well so that a path written with its full "x.mesh.json" name is found: Resources
    // matches on the last extension only.
    Resources::RegisterLoader<Mesh>("Mesh", {".mesh.json", ".json"}, [](const AssetSource& source) {
        return LoadMeshAsset(Bytes(source.data), source.path);
    });
}

}  // namespace engine
