#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/NailFixingTypes.h"
#include "state/Global.h"
#include "support/RecordedEvents.h"

namespace fixing_test {

// A flat nail plate in the x-z plane (facing up), x and z in -0.5..0.5, UVs 0..1 over it, made
// of n x n quads.
inline std::shared_ptr<engine::Mesh> PlateMesh(int n = 4) {
    using namespace engine;
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v, normals;
    std::vector<Vector2> uv;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            float u = float(i) / float(n), w = float(j) / float(n);
            v.push_back({u - 0.5f, 0, w - 0.5f});
            normals.push_back({0, 1, 0});
            uv.push_back({u, w});
        }
    std::vector<int> tris;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            tris.insert(tris.end(), {a, c, b, b, c, d});
        }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

// A nail in a finger's frame: x across (-0.085..0.085), y from the cuticle (-0.07) to the free
// edge (0.24), its top facing -z; UVs 0..1 over it; n x n quads.
inline std::shared_ptr<engine::Mesh> FingerNailMesh(int n = 6) {
    using namespace engine;
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            float u = float(i) / float(n), w = float(j) / float(n);
            v.push_back({(u - 0.5f) * 0.17f, -0.07f + w * 0.31f, 0});
            uv.push_back({u, w});
        }
    std::vector<int> tris;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            tris.insert(tris.end(), {a, c, d, a, d, b});
        }
    mesh->SetVertices(std::move(v));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    mesh->RecalculateNormals();
    return mesh;
}

// A headless host with the fixing types, a private preference folder, the game's content (plus
// a scratch folder in front of it), a main camera looking down on a finger bone whose child 0
// is the nail plate; log lines are captured and the game's hooks are fakes that record calls.
class FixingTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        Clean();
        finishReports.clear();
        events.clear();
        logs.clear();
        dir = fs::temp_directory_path() /
              ("lq-fix-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "content/Prefab/UI/View");
        fs::create_directories(dir / "data");
        engine::Application::SetPersistentDataPath((dir / "data").string());
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::ResetForTests();
        engine::Screen::SetSize(1080, 1920);
        // Resources::ResetForTests would drop the loaders the engine registers only once.
        engine::Resources::SetRoots({dir / "content", LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        host = std::make_unique<engine::HeadlessHost>();
        RegisterNailFixingTypes();
        engine::SortingLayer::Add("UI");
        ViewController::ResetForTests();
        GameplayServices::ResetForTests();
        GameplayServices::FinishFixNailAction = [this] { finishReports.push_back(frame()); };
        RecordedEvents::Start([this](const std::string& name, const LogEventParams& params) {
            std::string line = name;
            for (const auto& [k, v] : params) line += " " + k + "=" + v;
            events.push_back(line);
        });
        engine::Log::SetPrintEnabled(false);
        engine::Log::SetCaptureHook([this](const engine::LogRecord& r) {
            std::lock_guard lock(logMutex);
            logs.push_back(r);
        });
        MakeScene();
    }
    void TearDown() override {
        RecordedEvents::Stop();
        ViewController::ResetForTests();
        GameplayServices::ResetForTests();
        host->Shutdown();
        host.reset();
        engine::Log::SetCaptureHook(nullptr);
        engine::Log::SetPrintEnabled(true);
        Clean();
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::ResetForTests();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    static void Clean() {
        engine::Lifecycle::DestroyAll();
        engine::Routines::StopEverything();
        engine::MessageBus::Clear();
        engine::Gestures::ResetForTests();
        engine::Input::ResetForTests();
        engine::Time::Reset();
        OrvaneMainThreadDispatcher::ResetForTests();
        Global::ResetForTests();
    }

    void MakeScene() {
        using namespace engine;
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        camera = camObj->AddComponent<Camera>();
        camObj->transform()->SetPosition({0, 5, 0});
        camObj->transform()->SetLocalEulerAngles({90, 0, 0});
        bone = GameObject::Create("FingerBone");
        nail = GameObject::Create("Nail", bone->transform());
        nail->AddComponent<MeshFilter>()->SetSharedMesh(PlateMesh());
        nail->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Standard")));
        nail->AddComponent<MeshCollider>();
        GameObject::Create("NakedNail", bone->transform());
    }

    // The remote switch of the fixing guide, in the record an earlier launch stored (the
    // sign-in's A/B step is no part of these tests).
    static void SetFixFingerGuideRepeat(int repeat) {
        QorSwitcherConfig config;
        config.ShowFixFingerGuideRepeat = repeat;
        Global::ResetForTests();
        OrvaneSetting::SetString(std::string(Global::REMOTE_CONFIG_KEY), config.ToJson());
    }

    int frame() const { return host ? host->framesRun() : 0; }
    void Frames(int n) { host->RunFrames(n); }
    // Runs frames for `seconds` of game time (1/60 s each).
    void RunSeconds(float seconds) { host->RunFrames(int(seconds * 60.0f + 0.5f)); }

    void Down(int finger, engine::Vector2 at = {540, 960}) {
        engine::Input::FeedTouchDown(finger, at);
        Frames(1);
    }
    void Up(int finger, engine::Vector2 at = {540, 960}) {
        engine::Input::FeedTouchUp(finger, at);
        Frames(1);
    }
    void Tap(int finger = 1) {
        Down(finger);
        Up(finger);
    }

    bool Logged(const std::string& text, engine::LogLevel level) {
        std::lock_guard lock(logMutex);
        for (const auto& r : logs)
            if (r.level == level && r.message.find(text) != std::string::npos) return true;
        return false;
    }

    // A guide view template with a text field, as the game's content has it.
    void OpenDelayedLane() { OrvaneMainThreadDispatcher::Instance()->DelayLaunch = true; }

    std::filesystem::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
    engine::Camera* camera = nullptr;
    engine::GameObject* bone = nullptr;
    engine::GameObject* nail = nullptr;
    std::vector<int> finishReports;  // frame of each report
    std::vector<std::string> events;
    std::mutex logMutex;
    std::vector<engine::LogRecord> logs;
};

}  // namespace fixing_test
