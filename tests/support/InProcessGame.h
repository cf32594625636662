#pragma once

// The game as it ships, started in this process: the executable's engine settings over a data
// folder of the caller's, a headless host of the size asked, the composition root and the
// "Launch" scene. The in-process end-to-end tests and the whole-frame benchmark start it alike.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "foundation/WorkerPool.h"
#include "startup/GameComposition.h"

namespace lqtest {

class InProcessGame {
public:
    // An empty folder of this process under the system's temporary folder.
    static std::filesystem::path FreshFolder(const std::string& name) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    // The engine set up over `dataDir` and a width x height headless host; the game is not
    // composed yet, so the caller can set what the composition reads first.
    InProcessGame(const std::filesystem::path& dataDir, int width, int height) {
        engine::EngineSettings s;
        s.contentDir = LQ_CONTENT_DIR;
        s.generatedContentDir = LQ_GENERATED_CONTENT_DIR;
        s.dataDir = dataDir;
        s.version = "1.0.0";
        engine::ApplyEngineSettings(s);
        engine::HeadlessHost::Options o;
        o.width = width;
        o.height = height;
        host_ = std::make_unique<engine::HeadlessHost>(o);
    }
    ~InProcessGame() {
        WorkerPool::WaitIdle();
        engine::Input::ResetForTests();
        host_->Shutdown();
    }
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    void Compose() { ComposeGame(); }
    bool Launch() { return engine::SceneManager::LoadScene("Launch"); }
    // Until the host brings the run's own event system, the run gets one here.
    static void EnsureEventSystem() {
        if (engine::EventSystem::current()) return;
        engine::GameObject* es = engine::GameObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        engine::DontDestroyOnLoad(es);
    }

    // One frame and the worker jobs it started.
    void Frame() {
        host_->RunFrame();
        WorkerPool::WaitIdle();
    }
    engine::HeadlessHost& host() { return *host_; }

private:
    std::unique_ptr<engine::HeadlessHost> host_;
};

}  // namespace lqtest
