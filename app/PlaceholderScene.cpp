#include "PlaceholderScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace app {

namespace {

// Says once a second that the engine runs, so a headless run shows signs of life.
class Heartbeat : public engine::Behaviour {
protected:
    void Start() override { engine::Log::Get("Heartbeat").info("placeholder scene started"); }
    void Update() override {
        if (engine::Time::frameCount() % 60 == 0)
            engine::Log::Get("Heartbeat").debug("frame {}", engine::Time::frameCount());
    }
};

}  // namespace

void RegisterPlaceholderScene() {
    engine::SceneManager::RegisterScene(kPlaceholderScene, [](engine::Scene&) {
        engine::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>();
    });
}

}  // namespace app
