/*
 * Hands out clones of templates and takes them back for reuse, with one pool per template.
 * prefabLookup leads from a template to its current pool, and instanceLookup from each clone in
 * use to the pool it came from, so a release needs just the clone. The static calls forward to the
 * singleton, and changes to the pools set a flag that lets Update log the counts.
 */
#include "foundation/GameObjectPool.h"

#include "engine/core/Log.h"
#include "foundation/TextFormatter.h"

using engine::GameObject;
using engine::Ref;

void GameObjectPool::Awake() {
    Singleton<GameObjectPool>::Awake();
    Init();
}

// Both maps are cleared together: an entry left in instanceLookup would keep its old pool alive
// and send a later release there.
void GameObjectPool::Init() {
    prefabLookup.clear();
    instanceLookup.clear();
}

void GameObjectPool::Update() {
    // Several changes between two updates give one log. The flag stays set while logging is off,
    // so switching it on reports the latest state.
    if (shouldShowLog && hasRefreshedLog) {
        ShowLog();
        hasRefreshedLog = false;
    }
}

Ref<GameObject> GameObjectPool::InstantiatePrefab(const TemplatePtr& prefab, bool isActive) {
    GameObject* go = engine::Instantiate(prefab);
    if (!go) return nullptr;
    go->SetActive(isActive);
    if (engine::Transform* parent = root.Get()) go->transform()->SetParent(parent, true);
    return go;
}

void GameObjectPool::WarmPoolNonStatic(const TemplatePtr& prefab, int size, bool isActive) {
    if (!prefab) return;
    // Replaces an earlier pool of the template; its objects still out stay recorded against it.
    auto pool = std::make_shared<Pool>(
        [this, prefab, isActive] { return InstantiatePrefab(prefab, isActive); }, size);
    // The factory captures `this`, so the pool must not create items after this component is gone.
    // A replaced pool lives on while instanceLookup entries share it.
    prefabLookup[prefab] = std::move(pool);
    hasRefreshedLog = true;
}

GameObject* GameObjectPool::CreateObjectNonStatic(const TemplatePtr& prefab,
                                                  engine::Vector3 position,
                                                  engine::Quaternion rotation) {
    if (!prefab) return nullptr;
    if (!prefabLookup.contains(prefab)) WarmPoolNonStatic(prefab, 1, true);
    std::shared_ptr<Pool> pool = prefabLookup[prefab];
    Ref<GameObject> clone = pool->GetItem();
    GameObject* go = clone.Get();
    if (!go) return nullptr;  // the template could not be instantiated (logged by the engine)
    // Placed before activation, so a clone that was inactive does not become active at its
    // previous position.
    go->transform()->SetPositionAndRotation(position, rotation);
    go->SetActive(true);
    instanceLookup[clone] = pool;
    hasRefreshedLog = true;
    return go;
}

void GameObjectPool::ReleaseObjectNonStatic(GameObject* clone) {
    if (!clone) return;
    clone->SetActive(false);
    // A second release of the same clone finds no entry and stops here, so the pool does not get
    // it back twice.
    auto it = instanceLookup.find(Ref<GameObject>(clone));
    if (it == instanceLookup.end()) return;
    // Must come before the erase, which destroys the key and the pool pointer used here.
    it->second->ReleaseItem(it->first);
    instanceLookup.erase(it);
    hasRefreshedLog = true;
}

void GameObjectPool::ReleaseAllObjectNonStatic(const TemplatePtr& prefab) {
    auto found = prefabLookup.find(prefab);
    if (found == prefabLookup.end()) return;
    std::shared_ptr<Pool> pool = found->second;
    pool->ReleaseAllItem();
    for (auto it = instanceLookup.begin(); it != instanceLookup.end();) {
        // Compares pools, not templates, so clones from a pool that was since replaced keep their
        // entries.
        if (it->second == pool)
            it = instanceLookup.erase(it);
        else
            ++it;
    }
    hasRefreshedLog = true;
}

void GameObjectPool::ShowLog() {
    for (const auto& [prefab, pool] : prefabLookup) {
        // The name is passed as a view, which is enough because the arguments live just for this
        // call.
        engine::Debug::Log(TextFormatter::Format(
            "“游戏对象池”  预制体名称：{0}  {1}个在被使用，共有{2}个",
            {std::string_view(prefab->name), pool->CountUsedItems(), pool->Count()}));
    }
}

const GameObjectPool::Pool* GameObjectPool::PoolOf(const TemplatePtr& prefab) const {
    // Uses find because operator[] would add an empty entry for an unknown template. The returned
    // pointer is borrowed and may dangle once the pool is replaced or the maps are cleared.
    auto it = prefabLookup.find(prefab);
    return it == prefabLookup.end() ? nullptr : it->second.get();
}

void GameObjectPool::WarmPool(const TemplatePtr& prefab, int size, bool isActive) {
    Instance()->WarmPoolNonStatic(prefab, size, isActive);
}
GameObject* GameObjectPool::CreateObject(const TemplatePtr& prefab) {
    return Instance()->CreateObjectNonStatic(prefab, engine::Vector3::zero,
                                             engine::Quaternion::identity);
}
GameObject* GameObjectPool::CreateObject(const TemplatePtr& prefab, engine::Vector3 position,
                                         engine::Quaternion rotation) {
    return Instance()->CreateObjectNonStatic(prefab, position, rotation);
}
void GameObjectPool::ReleaseObject(GameObject* clone) {
    Instance()->ReleaseObjectNonStatic(clone);
}
void GameObjectPool::ReleaseAllObject(const TemplatePtr& prefab) {
    Instance()->ReleaseAllObjectNonStatic(prefab);
}
