/*
 * Loads scenes in two steps: LoadScene only records a name in the shared World, and
 * ProcessPendingLoad later tears down the old scene and builds the new one. Objects carry a scene
 * handle, which decides what a load destroys and what a Scene lists as its roots. Each load takes
 * a fresh handle, so a Scene kept from before does not match the new objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {
Logger& log() {
    return Log::Get("SceneManager");
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* go : GameObject::All())
        if (!go->transform()->parent() && go->sceneHandle() == handle) out.push_back(go);
    return out;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    detail::World::Get().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    auto& w = detail::World::Get();
    return w.builders.count(name) || (w.sceneTemplateExists && w.sceneTemplateExists(name));
}

// A second request before the load is applied replaces the first; an unknown name leaves an
// earlier request in place.
bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        log().error("no scene named '{}' (no builder and no template)", name);
        return false;
    }
    auto& w = detail::World::Get();
    w.pendingScene = name;
    w.hasPendingScene = true;
    return true;
}

bool SceneManager::HasPendingLoad() {
    return detail::World::Get().hasPendingScene;
}

// Clears the request and copies the name before anything else, so a LoadScene made by a destroy
// callback or a builder stays pending for the next call.
void SceneManager::ProcessPendingLoad() {
    auto& w = detail::World::Get();
    if (!w.hasPendingScene) return;
    w.hasPendingScene = false;
    std::string name = w.pendingScene;
    // Everything of the old scene goes, except what was kept.
    std::vector<Ref<GameObject>> doomed;
    // Gathers the roots first, because destroying objects changes w.objects. They are held as Refs
    // since destroying one may free another, whose Ref then reads as null.
    for (auto& o : w.objects)
        if (o && !o->transform()->parent() && o->sceneHandle() != detail::kDontDestroyOnLoadHandle)
            doomed.emplace_back(o.get());
    for (auto& r : doomed)
        if (r) Lifecycle::DestroyNow(r.Get());
    // Flushes queued destruction before the new scene is built.
    Lifecycle::ProcessDestroys();
    w.sceneNames.erase(w.activeScene);
    int handle = w.nextSceneHandle++;
    w.sceneNames[handle] = name;
    w.activeScene = handle;
    Scene scene{name, handle};
    auto it = w.builders.find(name);
    if (it != w.builders.end()) {
        auto builder = it->second;  // a builder may register scenes
        // A builder that throws is logged, and the new scene stays active with whatever it had
        // made by then.
        try {
            builder(scene);
        } catch (const std::exception& e) {
            log().error("building scene '{}' failed: {}", name, e.what());
        }
    } else if (!w.sceneTemplateLoader || !w.sceneTemplateLoader(name)) {
        log().error("scene '{}' could not be made", name);
    }
    log().info("scene '{}' loaded", name);
}

Scene SceneManager::GetActiveScene() {
    auto& w = detail::World::Get();
    return Scene{w.sceneNames[w.activeScene], w.activeScene};
}

Scene SceneManager::GetDontDestroyOnLoadScene() {
    return Scene{"DontDestroyOnLoad", detail::kDontDestroyOnLoadHandle};
}

// Works on the whole hierarchy, because a load decides by the root's handle alone.
void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    Transform* root = obj->transform()->root();
    if (root != obj->transform())
        log().warning("DontDestroyOnLoad on '{}', which is not a root: its root '{}' is kept",
                      obj->name, root->gameObject()->name);
    root->gameObject()->SetSceneRecursive(detail::kDontDestroyOnLoadHandle);
}

// Handle 1 is the unnamed active scene, so the first load after this gets handle 2. Existing
// objects are not destroyed here.
void SceneManager::Reset() {
    auto& w = detail::World::Get();
    w.builders.clear();
    w.hasPendingScene = false;
    w.sceneNames = {{1, ""}, {detail::kDontDestroyOnLoadHandle, "DontDestroyOnLoad"}};
    w.activeScene = 1;
    w.nextSceneHandle = 2;
}

}  // namespace engine
