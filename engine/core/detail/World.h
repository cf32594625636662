#pragma once

// Internal to engine/core: the live objects, the frame's behaviour list and the destroy queues.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::detail {

constexpr int kDontDestroyOnLoadHandle = -1;

struct World {
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order; null slots until compacted
    std::vector<Behaviour*> behaviours;                // awake behaviours; null slots likewise
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<Object>> pendingDestroy;
    struct Delayed {
        Ref<Object> obj;
        double due = 0;
    };
    std::vector<Delayed> delayed;

    int activeScene = 1;
    int nextSceneHandle = 2;
    std::map<int, std::string> sceneNames{{1, ""}, {kDontDestroyOnLoadHandle, "DontDestroyOnLoad"}};
    std::map<std::string, std::function<void(struct engine::Scene&)>> builders;
    std::string pendingScene;
    bool hasPendingScene = false;

    // Installed by the template code: instantiates a scene template by name; false when none.
    std::function<bool(const std::string& name)> sceneTemplateLoader;
    std::function<bool(const std::string& name)> sceneTemplateExists;
    // Called when an object or component is torn down (bus and routine owners drop it).
    std::vector<std::function<void(const Object*)>> teardownHooks;

    static World& Get();
    void Compact();
};

}  // namespace engine::detail
