/*
 * Hands out UI items by resource path and takes them back for reuse. Each item has one shared
 * record, entered both in uiItemCachePool (by path, then instance id) and in itemDict (by instance
 * id), so both maps must gain and lose entries together. A path is made known by PushUIItemCache;
 * later requests take an idle item or instantiate another, and RecoverItem marks an item idle and
 * parks it. InitSourceCacheManager has to run before the first push, because it creates the
 * holders that items are parked under.
 */
#include "foundation/SourceCacheManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/Shader.h"
#include "engine/ui/RectTransform.h"
#include "foundation/MonoExtensions.h"
#include "foundation/ResourcesManager.h"
#include "foundation/TextFormatter.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
engine::Logger& log() {
    return engine::Log::Get("SourceCacheManager");
}

// A holder object under `parent` (top level when null).
Transform* MakeHolder(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return MonoExtensions::Must<engine::RectTransform>(go);
}
}  // namespace

// May be called again: the earlier subscription is dropped first, so one low-memory message never
// runs the handler twice.
void SourceCacheManager::InitSourceCacheManager() {
    ReSetSourceCacheManager();
    if (lowMemorySubscription) engine::MessageBus::Unsubscribe(lowMemorySubscription);
    lowMemorySubscription = engine::MessageBus::Subscribe<>(
        kLowMemoryMessage, [this] { LowMemoryCallBack(); }, this);
}

// Empties the item cache but keeps holders that still exist. The unload must come before the maps
// are cleared, since it finds the objects to destroy through uiItemCachePool.
void SourceCacheManager::ReSetSourceCacheManager() {
    UnloadAllItemCache();
    uiCachePool.clear();
    uiItemCachePool.clear();
    itemDict.clear();
    if (!pool) {
        Transform* t = MakeHolder("Pool", nullptr);
        t->gameObject()->SetActive(false);
        engine::DontDestroyOnLoad(t->gameObject());
        pool = t;
    }
    if (!uiCatchObjectParent) {
        // A failure here is logged and the reset goes on, so the item holder below is still made.
        try {
            uiCatchObjectParent = MakeHolder("UiCatchObjectParent", pool.Get());
        } catch (const std::exception& e) {
            log().fatal("{}", e.what());
        }
    }
    if (!uiItemCacheParent) uiItemCacheParent = MakeHolder("uiItemCacheParent", pool.Get());
}

// The paths are copied first because UnLoadUIItem erases entries from the map that would otherwise
// be walked.
void SourceCacheManager::UnloadAllItemCache() {
    std::vector<std::string> paths;
    for (const auto& [path, items] : uiItemCachePool) paths.push_back(path);
    for (const std::string& path : paths) UnLoadUIItem(path, true);
}

// Without force, only idle items whose object still exists are destroyed. With three live items
// and one in use, two go and the template stays loaded; with force all three go and the template
// is unloaded as well.
void SourceCacheManager::UnLoadUIItem(const std::string& path, bool isForce) {
    auto found = uiItemCachePool.find(path);
    if (found == uiItemCachePool.end()) return;
    // Ids are collected and erased afterwards, as erasing inside the loop would invalidate its
    // iterator.
    std::vector<int> gone;
    for (const auto& [id, info] : found->second) {
        if (isForce || (info->gameObj && !info->isActive)) {
            if (GameObject* go = info->gameObj.Get()) engine::Object::DestroyImmediate(go);
            gone.push_back(id);
        }
    }
    for (int id : gone) {
        found->second.erase(id);
        itemDict.erase(id);
    }
    if (found->second.empty()) {
        // `path` is still read after this erase, so callers must not pass a reference to the map's
        // own key.
        uiItemCachePool.erase(found);
        ResourcesManager::UnloadAsset(path + ".prefab");
    }
}

// Resets position and scale but leaves the rotation as the last user set it. A missing object or
// holder makes this a no-op.
void SourceCacheManager::Park(GameObject* go, Transform* holder) {
    if (!go || !holder) return;
    go->transform()->SetParent(holder, false);
    go->transform()->SetLocalPosition(Vector3::zero);
    go->transform()->SetLocalScale(Vector3::one);
}

// Creates and records an item that counts as handed out from the start. It is still under the item
// holder when returned, so the caller has to move it to make it visible. When the factory returns
// null, nothing is recorded.
GameObject* SourceCacheManager::AddNewItem(const std::string& path, const std::string& name,
                                           const Factory& make) {
    GameObject* go = make(uiItemCacheParent.Get());
    if (!go) return nullptr;
    go->name = name;
    go->transform()->SetLocalPosition(Vector3::zero);
    go->transform()->SetLocalScale(Vector3::one);
    go->transform()->SetLocalRotation(engine::Quaternion::identity);
    auto info = std::make_shared<SourceCacheInfo>();
    info->gameObj = go;
    info->isActive = true;
    info->path = path;
    const int id = go->GetInstanceID();
    uiItemCachePool[path][id] = info;
    itemDict[id] = info;
    go->SetActive(true);
    return go;
}

// Takes the idle item with the lowest instance id, or adds one when all are in use. A path that
// was never pushed gives null without trying to load anything.
GameObject* SourceCacheManager::GetUIItemCachePoolCatch(const std::string& path) {
    auto found = uiItemCachePool.find(path);
    if (found == uiItemCachePool.end()) return nullptr;  // never pushed
    for (const auto& [id, info] : found->second) {
        if (info->gameObj && !info->isActive) {
            // Marked before it is returned, so the next request cannot hand out the same object.
            info->isActive = true;
            return info->gameObj.Get();  // still parked; the caller moves it
        }
    }
    // Growth loads the asset by path, even if the path was first pushed with a live object.
    auto prefab = ResourcesManager::Load<engine::Template>(path + ".prefab");
    if (!prefab) {
        log().fatal("{}",
                    TextFormatter::Format("GetUIItemCachePoolCatch get asset is null path:{0}",
                                          std::string_view(path)));
        return nullptr;
    }
    return AddNewItem(path, prefab->name, [&](Transform* parent) {
        return engine::Instantiate(prefab, parent, false);
    });
}

// The first push instantiates `prefab`; a second push while that item is in use goes through
// GetUIItemCachePoolCatch, finds nothing idle and loads the asset, leaving two items.
GameObject* SourceCacheManager::PushUIItemCache(const std::string& path, const GameObject* prefab) {
    auto found = uiItemCachePool.find(path);
    if (found != uiItemCachePool.end() && !found->second.empty())
        return GetUIItemCachePoolCatch(path);
    // Creates the empty entry before the null check, so the path counts as known even when this
    // push fails, and a later GetUIItemCachePoolCatch may load it.
    uiItemCachePool[path];
    if (!prefab) {
        log().fatal("PushUIItemCache gameObject is null path:{}", path);
        return nullptr;
    }
    return AddNewItem(path, prefab->name, [&](Transform* parent) {
        return engine::Instantiate(prefab, parent, false);
    });
}

GameObject* SourceCacheManager::PushUIItemCache(const std::string& path,
                                                const std::shared_ptr<engine::Template>& prefab) {
    auto found = uiItemCachePool.find(path);
    if (found != uiItemCachePool.end() && !found->second.empty())
        return GetUIItemCachePoolCatch(path);
    uiItemCachePool[path];
    if (!prefab) {
        log().fatal("PushUIItemCache gameObject is null path:{}", path);
        return nullptr;
    }
    return AddNewItem(path, prefab->name, [&](Transform* parent) {
        return engine::Instantiate(prefab, parent, false);
    });
}

// Objects without a record, such as those not made by this cache, are ignored and stay where they
// are.
void SourceCacheManager::RecoverItem(GameObject* obj) {
    if (!obj) return;
    auto found = itemDict.find(obj->GetInstanceID());
    if (found == itemDict.end()) return;
    RecoverUIItemCatch(found->first, found->second->path);
}

// `index` is the object's instance id. A path not in the pool is ignored silently, while a known
// path without that id is logged.
void SourceCacheManager::RecoverUIItemCatch(int index, const std::string& path) {
    auto found = uiItemCachePool.find(path);
    if (found == uiItemCachePool.end()) return;
    auto item = found->second.find(index);
    if (item == found->second.end()) {
        log().fatal("资源没有被正常管理，资源路径名：{} index：{}", path, index);
        return;
    }
    item->second->isActive = false;
    // Keeps its own active state; the inactive holder hides it.
    Park(item->second->gameObj.Get(), uiItemCacheParent.Get());
}

void SourceCacheManager::RecoverUICatch(int id) {
    auto found = uiCachePool.find(id);
    if (found == uiCachePool.end()) return;
    found->second->isActive = false;
    if (GameObject* go = found->second->gameObj.Get()) {
        go->SetActive(false);
        Park(go, uiCatchObjectParent.Get());
    }
}

void SourceCacheManager::UnloadUIByName(const std::string& name) {
    for (auto it = uiCachePool.begin(); it != uiCachePool.end(); ++it) {
        GameObject* go = it->second->gameObj.Get();
        if (!go || go->name != name) continue;
        // Copied because erasing the entry can free the record that holds the string.
        std::string path = it->second->path;
        engine::Object::Destroy(go);
        uiCachePool.erase(it);
        ResourcesManager::UnloadAsset(path + ".prefab");
        return;
    }
}

void SourceCacheManager::UnloadUIByPath(const std::string& path) {
    for (auto it = uiCachePool.begin(); it != uiCachePool.end(); ++it) {
        if (it->second->path != path) continue;
        engine::Object::Destroy(it->second->gameObj.Get());
        ResourcesManager::UnloadAsset(path + ".prefab");
        uiCachePool.erase(it);
        return;
    }
}

void SourceCacheManager::ForceUnloadBundle(const std::vector<std::string>& bundles) {
    for (const std::string& b : bundles) ResourcesManager::ForceUnloadBundle(b);
}

// A later shader of the same name replaces the earlier one. A reset leaves this map alone, so
// added shaders stay referenced.
void SourceCacheManager::AddShaderToCatch(const std::shared_ptr<engine::Shader>& shader) {
    if (shader) allShaderCatch[shader->name] = shader;
}

// Added shaders win over the engine's lookup; a shader found by that lookup is not stored here.
std::shared_ptr<engine::Shader> SourceCacheManager::GetShaderByCatch(
    const std::string& shaderName) {
    auto found = allShaderCatch.find(shaderName);
    return found != allShaderCatch.end() ? found->second : engine::Shader::Find(shaderName);
}

void SourceCacheManager::LowMemoryCallBack() {
    // Garbage collection has no counterpart here; dropping unused assets is the whole job.
    engine::Resources::UnloadUnusedAssets();
}

// Counts items in use as well as parked ones; an unknown path and a known but empty one both give
// 0.
size_t SourceCacheManager::ItemCount(const std::string& path) const {
    auto found = uiItemCachePool.find(path);
    return found == uiItemCachePool.end() ? 0 : found->second.size();
}
