/*
 * Turns indexed or bare asset paths into resource paths and passes existence checks, loads and
 * unloads on to the engine's Resources. Methods that take an asset path run it through StripBase
 * first, so both spellings reach the same asset. The bundle queries treat a mounted package as a
 * zip archive identified by its file stem. GetBundleName and the two ForceUnload methods do
 * nothing unless bundleMode is on, while MountedBundleNames ignores that switch.
 */
#include "foundation/AssetStore.h"

#include <zip.h>

#include <algorithm>

#include "engine/core/FrameStages.h"
#include "engine/platform/Resources.h"
#include "foundation/FoundationSettings.h"

namespace {

bool bundleMode = false;

void EnsureFrameStage() {
    // Engine set-up installs this stage; hosts made without it (some tests) still need
    // asynchronous loads finished. Same name as the engine's, so it is never added twice.
    if (!engine::FrameStages::Has("Resources"))
        engine::FrameStages::AddOrReplace(engine::FramePhase::BeginFrame, "Resources",
                                          [] { engine::Resources::Update(); });
}

// Opens and closes the archive on each call, so a lookup costs one open per package tried. A
// package that cannot be opened counts as not holding the entry. Flags of 0 make the name match
// exact, including case.
bool PackageHolds(const std::filesystem::path& file, const std::string& entry) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) return false;
    bool found = zip_name_locate(archive, entry.c_str(), 0) >= 0;
    zip_close(archive);
    return found;
}

}  // namespace

void AssetStore::SetBundleMode(bool bundles) {
    bundleMode = bundles;
}
bool AssetStore::BundleMode() {
    return bundleMode;
}

void AssetStore::Initialize() {
    EnsureFrameStage();
}

std::string_view AssetStore::StripBase(std::string_view indexedPath) {
    const std::string_view base = FoundationSettings::ASSET_BASE_PATH;
    // A path shorter than the base is compared by what it has, so it cannot match and comes back
    // unchanged. The result is a view into the caller's text and lives no longer than that text.
    if (indexedPath.substr(0, base.size()) == base) indexedPath.remove_prefix(base.size());
    return indexedPath;
}

bool AssetStore::Contains(std::string_view indexedPath) {
    std::string_view path = StripBase(indexedPath);
    // The base folder by itself strips to an empty path, which is reported as absent without
    // asking Resources.
    return !path.empty() && engine::Resources::Exists(path);
}

bool AssetStore::Contains(std::string_view indexedPath, std::type_index type) {
    std::string_view path = StripBase(indexedPath);
    return !path.empty() && engine::Resources::Exists(path, type);
}

std::shared_ptr<engine::Object> AssetStore::Load(std::string_view path, std::type_index type) {
    return engine::Resources::Load(StripBase(path), type);
}

std::shared_ptr<engine::ResourceRequest> AssetStore::LoadAsync(std::string_view path,
                                                               std::type_index type) {
    path = StripBase(path);
    if (path.empty()) return nullptr;
    // Installed before the request is made, so a load started without a prior Initialize is still
    // finished by a later frame.
    EnsureFrameStage();
    return engine::Resources::LoadAsync(path, type);
}

void AssetStore::Unload(std::string_view path) {
    engine::Resources::UnloadAsset(StripBase(path));
}

void AssetStore::UnloadAllAssets() {
    // Packages stay mounted: being in place is not being in memory.
    engine::Resources::UnloadAll();
}

std::string AssetStore::GetBundleName(std::string_view path) {
    if (!bundleMode) return {};
    // Copied into a string because libzip needs a null-terminated name, which a view does not
    // promise.
    const std::string entry(StripBase(path));
    auto packages = engine::Resources::packages();
    // The latest mounted package wins, as for loads.
    for (auto it = packages.rbegin(); it != packages.rend(); ++it)
        if (PackageHolds(*it, entry)) return it->stem().string();
    return {};
}

void AssetStore::ForceUnloadBundle(std::string_view bundleName) {
    if (!bundleMode) return;
    for (const auto& file : engine::Resources::packages())
        if (file.stem().string() == bundleName) engine::Resources::UnmountPackage(file);
}

void AssetStore::ForceUnloadAllBundlesExcept(const std::vector<std::string>& keep) {
    if (!bundleMode) return;
    for (const auto& file : engine::Resources::packages())
        if (std::find(keep.begin(), keep.end(), file.stem().string()) == keep.end())
            engine::Resources::UnmountPackage(file);
    // Runs after the unmounting.
    engine::Resources::UnloadUnusedAssets();
}

std::vector<std::string> AssetStore::MountedBundleNames() {
    std::vector<std::string> names;
    for (const auto& file : engine::Resources::packages()) names.push_back(file.stem().string());
    return names;
}
