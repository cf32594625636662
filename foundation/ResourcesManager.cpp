/*
 * Puts asset requests through AssetStore, adding the base folder for the existence tests only and
 * passing the bare path to the loads. Asynchronous loads are coroutines that wait on a store
 * request and then hand the asset to a callback. Outside bundle mode, which Initalize sets, the
 * calls that deal with bundles do nothing or give an empty name.
 */
#include "foundation/ResourcesManager.h"

#include "engine/platform/ResourceRequest.h"
#include "foundation/AssetStore.h"
#include "foundation/FoundationSettings.h"
#include "foundation/TextFormatter.h"
#include "foundation/ThreadManager.h"

using Asset = ResourcesManager::Asset;

void ResourcesManager::Initalize() {
    // The mode is set first, so that the store already has it when it initializes.
    AssetStore::SetBundleMode(FoundationSettings::IS_USEBUNDLES);
    AssetStore::Initialize();
}

bool ResourcesManager::IsExist(std::string_view path) {
    return AssetStore::Contains(
        TextFormatter::Format("{0}{1}", FoundationSettings::ASSET_BASE_PATH, path));
}

// The untyped test comes first and the typed one runs only when it fails. A path that passes
// neither gives null without reaching the store's load.
Asset ResourcesManager::Load(std::string_view path, std::type_index type) {
    // An icon named "x.jpg" loads the shipped "x.png", as the typed load resolves it.
    if (!IsExist(path) &&
        !AssetStore::Contains(
            TextFormatter::Format("{0}{1}", FoundationSettings::ASSET_BASE_PATH, path), type))
        return nullptr;
    return AssetStore::Load(path, type);
}

Asset ResourcesManager::Load(std::string_view path) {
    return Load(path, typeid(engine::Object));
}

void ResourcesManager::LoadAssetAsync(const std::string& path, LoadCallback callback) {
    LoadAssetAsync(path, typeid(engine::Object), std::move(callback), {});
}

void ResourcesManager::LoadAssetAsync(const std::string& path, std::type_index type,
                                      LoadCallback callback, Params param) {
    // The routine owns its path, callback and parameters, as it takes them by value, so the
    // caller's may go away while the load is pending.
    ThreadManager::Instance()->StartCoroutine(
        LoadInternalAssetAsync(path, type, std::move(callback), std::move(param)));
}

engine::Routine ResourcesManager::LoadInternalAssetAsync(std::string path, std::type_index type,
                                                         LoadCallback callback, Params param) {
    std::shared_ptr<engine::ResourceRequest> request = AssetStore::LoadAsync(path, type);
    if (!request) co_return;
    // Named, not a temporary of the await expression: GCC 12 destroys such temporaries twice,
    // which would drop the request's last reference under us.
    engine::WaitInstruction untilDone = engine::WaitUntil([request] { return request->isDone(); });
    co_await untilDone;
    // Whatever the finished request holds is passed on, null included, so the callback must test
    // the asset.
    if (callback) callback(request->asset(), param);
}

engine::Routine ResourcesManager::LoadAssetAsyncByGroup(std::vector<std::string> paths,
                                                        std::type_index type,
                                                        GroupCallback callback) {
    std::vector<Asset> assets;
    for (const std::string& path : paths) {
        std::shared_ptr<engine::ResourceRequest> request =
            path.empty() ? nullptr : AssetStore::LoadAsync(path, type);
        if (request) {
            engine::WaitInstruction untilDone =
                engine::WaitUntil([request] { return request->isDone(); });  // named: see above
            co_await untilDone;
            assets.push_back(request->asset());
        } else {
            // The null keeps results aligned with the paths: "a", "", "b" give three entries with
            // the middle one null.
            assets.push_back(nullptr);
        }
        // This wait also follows empty and failed paths, so the callback comes only after one such
        // wait per path.
        co_await engine::WaitForEndOfFrame();
    }
    if (callback) callback(assets);
}

void ResourcesManager::UnloadAsset(std::string_view path) {
    AssetStore::Unload(path);
}

void ResourcesManager::ForceUnloadBundle(std::string_view path) {
    if (AssetStore::BundleMode()) AssetStore::ForceUnloadBundle(path);
}

std::string ResourcesManager::GetAssetBundle(std::string_view path) {
    return AssetStore::BundleMode() ? AssetStore::GetBundleName(path) : std::string();
}

void ResourcesManager::ForecUnloadBundleExceptWithAssetPath(const std::vector<std::string>* paths) {
    if (!AssetStore::BundleMode()) return;
    // Packages carry no dependency lists: a path needs just the package that holds it.
    std::vector<std::string> keep;
    // A null list is allowed and keeps just the two fixed names below. Paths with an empty bundle
    // name add nothing.
    if (paths)
        for (const std::string& p : *paths)
            if (std::string name = GetAssetBundle(p); !name.empty()) keep.push_back(name);
    // Both fixed names join the list whatever the caller passed, so neither bundle is unloaded by
    // this call.
    keep.emplace_back(kManifestBundle);
    keep.emplace_back(kPlatformBundle);
    // Whoever holds an asset keeps it; the cache is emptied and reloads on demand.
    AssetStore::UnloadAllAssets();
    AssetStore::ForceUnloadAllBundlesExcept(keep);
}

void ResourcesManager::UnloadAll() {
    AssetStore::UnloadAllAssets();
}
