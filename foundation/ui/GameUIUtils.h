#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// Indexing a hierarchy by object name and instantiating a template under a parent.
class GameUIUtils {
public:
    // The root and every descendant (inactive ones included), depth first; a later object of a
    // name already seen replaces the earlier one.
    static std::map<std::string, engine::GameObject*> CollectAllGameObjects(
        engine::GameObject* root);
    static void CollectAllGameObject(std::map<std::string, engine::GameObject*>& map,
                                     engine::GameObject* go);
    // Null for a null template; `sibIdx` > 0 moves the instance to that sibling index.
    static engine::GameObject* AddViewByPrefab(const std::shared_ptr<engine::Template>& prefab,
                                               engine::GameObject* parent, int sibIdx);
};
