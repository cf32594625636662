/*
 * Loads UI prefabs synchronously behind a one-time set-up. A load first makes sure the extension
 * map, cache and store are ready, then tries the cache, and goes to the store only when no free
 * item is found. A load that throws ends in a fatal log line and a null result.
 */
#include "foundation/SourceManager.h"

void SourceManager::InitSourceManager() {
    if (initFag) return;
    initFag = true;
    InitExtMap();
    StopAllCoroutines();
    SourceCacheManager::Instance()->InitSourceCacheManager();
    ResourcesManager::Initalize();
}

void SourceManager::InitExtMap() {
    extMap[LoadType::UI] = ".prefab";
    extMap[LoadType::SHADER] = ".shader";
    extMap[LoadType::AUDIOCLIP] = ".mp3";
    extMap[LoadType::MATERIAL] = ".mat";
    extMap[LoadType::UI_ICON] = ".prefab";
}

// initFag stays true, so the next load does not run the set-up again.
void SourceManager::ReSetSourceManager() {
    StopAllCoroutines();
}

std::string SourceManager::GetPathByType(const std::string& path, LoadType type) {
    // Before InitExtMap has run the map is empty and paths come back without an extension.
    auto found = extMap.find(type);
    return found == extMap.end() ? path : path + found->second;
}

engine::GameObject* SourceManager::LoadSyncSource(const std::string& path) {
    try {
        InitSourceManager();
        SourceCacheManager* cache = SourceCacheManager::Instance();
        if (engine::GameObject* item = cache->GetUIItemCachePoolCatch(path)) return item;
        auto prefab = ResourcesManager::Load<engine::Template>(path + ".prefab");
        return cache->PushUIItemCache(path, prefab);
    } catch (const std::exception& e) {
        log().fatal("{}", e.what());
        return nullptr;
    }
}

void SourceManager::RecoverSource(const std::string& path, engine::GameObject* obj) {
    if (obj) SourceCacheManager::Instance()->RecoverItem(obj);
}
