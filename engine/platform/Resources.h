#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/ResourceRequest.h"

namespace engine {

// What a loader gets: the content of one file found for a resource path.
struct AssetSource {
    std::string path;    // resource path of the file, extension included ("UI/Icon.png")
    std::string name;    // the file name without extension: the asset's name ("Icon")
    std::string origin;  // where it was read from, for messages
    std::string data;    // the file's bytes
};

// Typed loads of content by resource path: "Prefab/UI/View/MainView.prefab",
// "LocalData/Data" (a bare path: the extensions registered for the type are
// tried in order). Paths are relative, '/'-separated and may not leave the
// content roots. Each asset type has a loader registered with its extensions
// (text and JSON are built in; render, audio and core register theirs). Loaded
// assets are cached by path and type until unloaded. A missing or unreadable
// asset is logged and answered with null. Templates (".prefab") load as
// core's `Template`.
class Resources {
public:
    using Loader = std::function<std::shared_ptr<Object>(const AssetSource&)>;

    // Content folders, searched in order (the app content, then generated content).
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static std::vector<std::filesystem::path> roots();

    // Asset packages (bundle mode): ZIP archives whose entry names are resource
    // paths, searched before the roots, latest mounted last. The password, when
    // the entries are encrypted, is never logged. False (and a log) when the
    // archive cannot be opened.
    static bool MountPackage(const std::filesystem::path& file, std::string password = "");
    // Drops a package and the cached assets read from it (holders keep theirs).
    static void UnmountPackage(const std::filesystem::path& file);
    static void UnmountAllPackages();
    static std::vector<std::filesystem::path> packages();

    // Registers (or replaces) the loader of `T`. Extensions include the dot.
    template <class T>
    static void RegisterLoader(std::string typeName, std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(const AssetSource&)> load) {
        RegisterLoader(typeid(T), std::move(typeName), std::move(extensions),
                       [load = std::move(load)](const AssetSource& s) -> std::shared_ptr<Object> {
                           return load(s);
                       });
    }
    static void RegisterLoader(std::type_index type, std::string typeName,
                               std::vector<std::string> extensions, Loader load);
    static bool HasLoader(std::type_index type);

    // Null when the asset is missing, of another type, or cannot be read.
    // `Load<Object>` accepts a file of any registered type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
    }
    static std::shared_ptr<Object> Load(std::string_view path, std::type_index type);

    // Starts a load that finishes during a later `Update` (a later frame).
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, typeid(T));
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, std::type_index type);

    // Is there a file at exactly this resource path?
    static bool Exists(std::string_view path);
    // Whether a load of `path` as `type` would find a file (with the type's extensions, as Load
    // tries them).
    static bool Exists(std::string_view path, std::type_index type);

    // Drops cached assets nobody else holds any more (repeats while that frees others).
    static size_t UnloadUnusedAssets();
    // Drops the cached assets of one resource path (holders keep theirs).
    static void UnloadAsset(std::string_view path);
    // Drops the whole cache.
    static void UnloadAll();
    static size_t cachedCount();

    // Called by the host once a frame: finishes the loads started before it.
    static void Update();

    // Makes core (templates, scene templates) load assets through Resources.
    static void InstallAsCoreResolver();

    // Back to the start-up state: no roots or packages, empty cache, built-in loaders only.
    static void ResetForTests();
};

}  // namespace engine
