#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// The front every run-time asset load goes through (tool textures, screen and tool templates,
// catalogue icons, JSON texts): an existence test under the asset base folder, synchronous and
// asynchronous loads, a grouped load that completes at most one asset per frame, and unloading.
// Loads of assets the store does not hold answer null and log nothing. Main thread; the
// asynchronous loads are routines on ThreadManager, not threads.
class ResourcesManager {
public:
    using Asset = std::shared_ptr<engine::Object>;
    using Params = std::vector<std::any>;
    using LoadCallback = std::function<void(Asset, const Params&)>;
    using GroupCallback = std::function<void(const std::vector<Asset>&)>;

    // Bundle mode from Global::IS_USEBUNDLES, then the store is set up.
    static void Initalize();

    // Does the store hold "Assets/Bundle/" + path?
    static bool IsExist(std::string_view path);

    // The asset when IsExist holds for `path` (requested by the bare path), else null.
    static Asset Load(std::string_view path, std::type_index type);
    static Asset Load(std::string_view path);  // any asset type
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
    }

    // Asynchronous loads on ThreadManager: the callback gets the asset (null when it failed) and
    // `param`, once, in a later frame.
    static void LoadAssetAsync(const std::string& path, LoadCallback callback);
    static void LoadAssetAsync(const std::string& path, std::type_index type, LoadCallback callback,
                               Params param);
    template <class T>
    static void LoadAssetAsync(const std::string& path,
                               std::function<void(std::shared_ptr<T>, const Params&)> callback,
                               Params param) {
        LoadAssetAsync(
            path, typeid(T),
            [callback](Asset asset, const Params& p) {
                if (callback) callback(std::dynamic_pointer_cast<T>(asset), p);
            },
            std::move(param));
    }
    // The loading routine itself (no existence test first); other routines may run it inline.
    static engine::Routine LoadInternalAssetAsync(std::string path, std::type_index type,
                                                  LoadCallback callback, Params param);
    // Loads the paths one after the other, at most one completing per frame; the callback gets one
    // entry per path, in order (null for an empty path or a failed load). The caller starts it.
    static engine::Routine LoadAssetAsyncByGroup(std::vector<std::string> paths,
                                                 std::type_index type, GroupCallback callback);

    static void UnloadAsset(std::string_view path);
    // Bundle mode only.
    static void ForceUnloadBundle(std::string_view path);
    static std::string GetAssetBundle(std::string_view path);
    static void ForecUnloadBundleExceptWithAssetPath(const std::vector<std::string>* paths);
    static void UnloadAll();

    // Names the store keeps in any case (its manifest and the platform's bundle).
    static constexpr std::string_view kManifestBundle = "manifest";
    static constexpr std::string_view kPlatformBundle = "Android";
};
