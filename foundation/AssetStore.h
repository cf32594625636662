#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/ResourceRequest.h"

// The asset store under ResourcesManager, over the engine's Resources. Assets are indexed under
// the base folder "Assets/Bundle/" but requested by their bare resource path; both name the same
// file of the content roots or of a mounted package. In bundle mode a bundle is a mounted package,
// named by its file name without extension. Loaded assets are cached by Resources until unloaded
// (holders keep theirs). Main thread.
//
// Also makes sure asynchronous loads finish: Initialize (and the first asynchronous load) adds a
// frame stage that lets Resources finish the loads started before the frame.
class AssetStore {
public:
    static void SetBundleMode(bool bundles);
    static bool BundleMode();
    static void Initialize();

    // Is there an asset at `indexedPath` ("Assets/Bundle/" + resource path, or a bare path)?
    static bool Contains(std::string_view indexedPath);
    // Whether a typed load of the path finds a file (the type's own extensions tried too).
    static bool Contains(std::string_view indexedPath, std::type_index type);
    static std::shared_ptr<engine::Object> Load(std::string_view path, std::type_index type);
    // Null only for a path that can never load (empty).
    static std::shared_ptr<engine::ResourceRequest> LoadAsync(std::string_view path,
                                                              std::type_index type);
    static void Unload(std::string_view path);
    static void UnloadAllAssets();

    // Bundle mode only (the empty text / nothing otherwise).
    static std::string GetBundleName(std::string_view path);
    static void ForceUnloadBundle(std::string_view bundleName);
    // Keeps the named bundles, drops every other package and the assets nobody holds.
    static void ForceUnloadAllBundlesExcept(const std::vector<std::string>& keep);
    static std::vector<std::string> MountedBundleNames();

    // The resource path below the base folder ("Assets/Bundle/UI/a.png" -> "UI/a.png").
    static std::string_view StripBase(std::string_view indexedPath);
};
