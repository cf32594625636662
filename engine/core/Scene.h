#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Template;

// A loaded scene: a name and a handle. The objects belong to it through their root.
struct Scene {
    std::string name;
    int handle = 0;
    bool IsValid() const { return handle != 0; }
    std::vector<GameObject*> GetRootGameObjects() const;
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

// Scene loading. A scene is made by a registered builder (code) or, failing that, by a scene
// template at "Scenes/<name>" loaded through the asset resolver. Loading is applied at the end of
// the current frame (or at the start of the next one when requested outside a frame): every
// object of the old scene is destroyed except those marked with DontDestroyOnLoad.
class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);

    // Requests the load; false (logged) when no builder and no template answer the name.
    static bool LoadScene(const std::string& name);
    // Applies a requested load now. Called by the host; do not call from inside callbacks.
    static void ProcessPendingLoad();
    static bool HasPendingLoad();

    static Scene GetActiveScene();
    // The scene that holds objects kept across loads.
    static Scene GetDontDestroyOnLoadScene();

    // Moves the object's root to the kept scene (a non-root object moves its root; logged).
    static void DontDestroyOnLoad(GameObject* obj);

    // Forgets registered builders and resets to an empty active scene (tests).
    static void Reset();
};

// Shorthand, as game code writes it.
inline void DontDestroyOnLoad(GameObject* obj) {
    SceneManager::DontDestroyOnLoad(obj);
}

}  // namespace engine
