#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/ObjectPool.h"
#include "foundation/Singleton.h"

// Scene-object pool: one ObjectPool per object template, and for every handed-out object the
// pool it came from. Pooled objects stay in the scene, deactivated while free. Main thread.
class GameObjectPool : public Singleton<GameObjectPool> {
public:
    using TemplatePtr = std::shared_ptr<engine::Template>;
    using Pool = ObjectPool<engine::Ref<engine::GameObject>>;

    // Set from content: write a report of the pools after they changed; parent of new objects.
    bool shouldShowLog = false;
    engine::Ref<engine::Transform> root;

    static void WarmPool(const TemplatePtr& prefab, int size, bool isActive);
    static engine::GameObject* CreateObject(const TemplatePtr& prefab);
    static engine::GameObject* CreateObject(const TemplatePtr& prefab, engine::Vector3 position,
                                            engine::Quaternion rotation);
    static void ReleaseObject(engine::GameObject* clone);
    static void ReleaseAllObject(const TemplatePtr& prefab);

    void WarmPoolNonStatic(const TemplatePtr& prefab, int size, bool isActive);
    engine::GameObject* CreateObjectNonStatic(const TemplatePtr& prefab, engine::Vector3 position,
                                              engine::Quaternion rotation);
    void ReleaseObjectNonStatic(engine::GameObject* clone);
    void ReleaseAllObjectNonStatic(const TemplatePtr& prefab);

    // The factory of every pool: a new object of the template, active as asked, under `root`
    // (keeping its world placement) when that is set.
    engine::Ref<engine::GameObject> InstantiatePrefab(const TemplatePtr& prefab, bool isActive);
    void Init();
    void ShowLog();

    // For reports and tests.
    const Pool* PoolOf(const TemplatePtr& prefab) const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::unordered_map<TemplatePtr, std::shared_ptr<Pool>> prefabLookup;
    std::unordered_map<engine::Ref<engine::GameObject>, std::shared_ptr<Pool>> instanceLookup;
    bool hasRefreshedLog = false;
};
