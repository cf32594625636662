/*
 * Flattens a hierarchy into a map keyed by object name, and creates template instances under a
 * chosen parent.
 */
#include "foundation/ui/GameUIUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

using namespace engine;

// The map holds plain pointers and owns nothing, so its entries are usable only while the objects
// live.
std::map<std::string, GameObject*> GameUIUtils::CollectAllGameObjects(GameObject* root) {
    std::map<std::string, GameObject*> map;
    CollectAllGameObject(map, root);
    return map;
}

// Adds to the caller's map without clearing it, so several roots can share one index.
void GameUIUtils::CollectAllGameObject(std::map<std::string, GameObject*>& map, GameObject* go) {
    if (!go) return;
    map[go->name] = go;
    for (Transform* child : go->transform()->children())
        CollectAllGameObject(map, child->gameObject());
}

GameObject* GameUIUtils::AddViewByPrefab(const std::shared_ptr<Template>& prefab,
                                         GameObject* parent, int sibIdx) {
    if (!prefab) return nullptr;
    GameObject* go = Instantiate(prefab, parent ? parent->transform() : nullptr, false);
    // An index of 0 is not applied: it leaves the instance where Instantiate put it.
    if (go && sibIdx > 0) go->transform()->SetSiblingIndex(sibIdx);
    return go;
}
