#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "foundation/Singleton.h"

namespace engine {
class Shader;
}

// Keeps instantiated UI items for reuse, grouped by their template's resource path. A returned
// item is parked under the hidden holder "Pool" (not destroyed, not deactivated) and the next
// request of its path gets it back; a path's template is unloaded once its last item is
// destroyed. Also a shader cache by name, and a low-memory handler. Main thread.
class SourceCacheManager : public Singleton<SourceCacheManager> {
public:
    // One cached item.
    struct SourceCacheInfo {
        engine::Ref<engine::GameObject> gameObj;
        bool isActive = false;  // handed out (in use)
        bool needDis = false;
        std::string path;
    };
    using Info = std::shared_ptr<SourceCacheInfo>;

    // The message the platform layer broadcasts (no arguments) when memory runs low.
    static constexpr const char* kLowMemoryMessage = "LowMemory";

    engine::Transform* Pool() const { return pool.Get(); }
    engine::Transform* UIItemCacheParent() const { return uiItemCacheParent.Get(); }
    engine::Transform* UICatchObjectParent() const { return uiCatchObjectParent.Get(); }

    void InitSourceCacheManager();
    void ReSetSourceCacheManager();
    void UnloadAllItemCache();
    void UnLoadUIItem(const std::string& path, bool isForce);
    engine::GameObject* GetUIItemCachePoolCatch(const std::string& path);
    // A template given as a live object or as a template asset; ignored when the path has items.
    engine::GameObject* PushUIItemCache(const std::string& path, const engine::GameObject* prefab);
    engine::GameObject* PushUIItemCache(const std::string& path,
                                        const std::shared_ptr<engine::Template>& prefab);
    void RecoverItem(engine::GameObject* obj);
    void RecoverUIItemCatch(int index, const std::string& path);
    void RecoverUICatch(int id);
    void UnloadUIByName(const std::string& name);
    void UnloadUIByPath(const std::string& path);
    void ForceUnloadBundle(const std::vector<std::string>& bundles);
    void AddShaderToCatch(const std::shared_ptr<engine::Shader>& shader);
    std::shared_ptr<engine::Shader> GetShaderByCatch(const std::string& shaderName);
    void LowMemoryCallBack();
    void ShowItemCount() {}

    // Read access for diagnostics and tests.
    size_t ItemCount(const std::string& path) const;
    bool HasPath(const std::string& path) const { return uiItemCachePool.contains(path); }

private:
    using Factory = std::function<engine::GameObject*(engine::Transform* parent)>;
    engine::GameObject* AddNewItem(const std::string& path, const std::string& name,
                                   const Factory& make);
    void Park(engine::GameObject* go, engine::Transform* holder);

    engine::Ref<engine::Transform> pool;
    engine::Ref<engine::Transform> uiCatchObjectParent;
    engine::Ref<engine::Transform> uiItemCacheParent;
    std::map<int, Info> uiCachePool;
    std::map<std::string, std::map<int, Info>> uiItemCachePool;
    std::map<int, Info> itemDict;
    std::map<std::string, std::shared_ptr<engine::Shader>> allShaderCatch;
    engine::SubscriptionId lowMemorySubscription = 0;
};
