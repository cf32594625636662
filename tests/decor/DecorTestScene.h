#pragma once

// A small headless nail scene for the sticker and decoration layers: a perspective camera 10
// units above the hand looking straight down (screen x runs along world +x, screen y along world
// +z), a finger bone with the nail plate "NailPlate4"
// (a flat square of half size kPlateHalf at the origin, facing up, mesh collider on the nail
// surface layer 13) and two paint layers on it ("Color", "Highlight"), the plate's placement
// points as a template, and a recording analytics sink.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/InputStage.h"
#include "engine/input/TouchScript.h"
#include "engine/math/Random.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenManager.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ui/ViewController.h"
#include "game/play/decor/DecorTypes.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/screens/FreeModeWidgets.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/IEventLogger.h"
#include "support/NailSceneParts.h"
#include "support/TestWorld.h"

namespace decortest {

using namespace engine;

// Keeps every event the fan-out passes on, with its parameters in order.
class RecordingSink : public IEventLogger {
public:
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, std::string>> params;
    };
    static inline std::vector<Event> events;
    void LogEvent(const std::string& n, const std::optional<std::string>&,
                  const std::optional<std::string>&) override {
        events.push_back({n, {}});
    }
    void LogEvent(const std::string& n, const EventParams* p) override {
        Event e{n, {}};
        if (p)
            for (const auto& [k, v] : p->items()) e.params.emplace_back(k, v.value_or("<null>"));
        events.push_back(e);
    }
    void calEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&, int) override {}
    void calEvent(const std::string&, const EventParams*, int) override {}
};

// A flat n x n grid over [-half, half]^2 in the local x-y plane facing local -z; UV = grid
// position.
inline std::shared_ptr<Mesh> FlatPlate(int n, float half) {
    return lqtest::PlateMesh(n, half);
}

class DecorTestScene : public ::testing::Test {
public:
    static constexpr int kScreenW = 200;
    static constexpr int kScreenH = 400;
    static constexpr float kPlateHalf = 0.3f;
    static constexpr int kNailSurface = 13;

    void SetUp() override {
        host_ = &Host();
        Clean();
        lqtest::UseScreen(*host_, kScreenW, kScreenH);
        RegisterDecorTypes();
        Random::InitState(7);
        contentRoot_ = lqtest::FreshTestFolder("lq_decor");
        Resources::SetRoots({contentRoot_});
        // Three placement points on plate 4, in the plate's own plane.
        PutText("Prefab/Object/NailsPoint/4.prefab",
                R"({"root": {"name": "NailsPoint", "children": [
            {"name": "p0", "position": [0, 0, 0]},
            {"name": "p1", "position": [0.15, 0.15, 0]},
            {"name": "p2", "position": [-0.15, -0.15, 0]}]}})");
        OrvaneMainThreadDispatcher::Instance()->DelayLaunch = true;
        EventLogger::Instance()->ResetForTests();
        EventLogger::Instance()->AddEventLogger<RecordingSink>();
        RecordingSink::events.clear();
        BuildScene();
    }
    void TearDown() override {
        Clean();
        EventLogger::Instance()->ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(contentRoot_, ec);
    }

    void Clean() {
        lqtest::ResetSceneWorld(*host_);
        OrvaneMainThreadDispatcher::ResetForTests();
    }

    static HeadlessHost& Host() { return lqtest::SceneHost(kScreenW, kScreenH); }

    void PutText(const std::string& path, const std::string& text) {
        lqtest::WriteTestFile(contentRoot_, path, text);
    }
    void PutTexture(const std::string& path, const Texture2D& texture) {
        lqtest::WriteTestTexture(contentRoot_, path, texture);
    }
    static std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c) {
        return lqtest::SolidTexture(w, h, c);
    }

    void BuildScene() {
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 10, 0});
        camGo->transform()->SetEulerAngles({90, 0, 0});
        camera = camGo->AddComponent<Camera>();
        camera->fieldOfView = 12.0f;

        fingerBone = GameObject::Create("FingerBone");
        plateMesh = FlatPlate(8, kPlateHalf);
        nailPlate = GameObject::Create("NailPlate4", fingerBone->transform());
        nailPlate->transform()->SetLocalEulerAngles({90, 0, 0});
        nailPlate->SetLayer(kNailSurface);
        nailPlate->AddComponent<MeshFilter>()->SetSharedMesh(plateMesh);
        nailPlate->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        nailPlate->AddComponent<MeshCollider>()->SetSharedMesh(plateMesh);
        colorLayer = Layer("Color", Color::black);
        highlightLayer = Layer("Highlight", Color{0, 0, 0, 0});
    }

    PaintableTexture* Layer(const char* name, Color fill) {
        GameObject* go = GameObject::Create(name, nailPlate->transform());
        go->transform()->SetLocalPosition({0, 0, -0.00001f});
        go->AddComponent<MeshFilter>()->SetSharedMesh(plateMesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        auto* pt = go->AddComponent<PaintableTexture>();
        pt->width = 64;
        pt->height = 64;
        pt->SetColor(fill);
        EXPECT_TRUE(pt->Activate());
        return pt;
    }

    // A quad object sizing the edit frame: `side` world units across, lying on the plate.
    GameObject* MakeQuad(float side) {
        GameObject* q = GameObject::Create("Quad");
        q->transform()->SetEulerAngles({90, 0, 0});
        q->AddComponent<MeshFilter>()->SetSharedMesh(FlatPlate(1, side * 0.5f));
        return q;
    }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    void Frames(int n) { host_->RunFrames(n); }
    void Play(const TouchScript& script, int extra = 1) {
        InputStage::Play(std::make_shared<TouchScript>(script));
        host_->RunFrames(script.lastFrame() + extra);
    }
    // A press at `at` held for `frames` frames.
    void Press(Vector2 at, int frames) {
        TouchScript s;
        s.Down(1, 0, at);
        s.Up(1 + frames, 0, at);
        Play(s);
    }

    // Events the sink saw by name.
    static std::vector<RecordingSink::Event> EventsNamed(const std::string& name) {
        std::vector<RecordingSink::Event> out;
        for (const auto& e : RecordingSink::events)
            if (e.name == name) out.push_back(e);
        return out;
    }

    Camera* camera = nullptr;
    GameObject* fingerBone = nullptr;
    GameObject* nailPlate = nullptr;
    std::shared_ptr<Mesh> plateMesh;
    PaintableTexture* colorLayer = nullptr;
    PaintableTexture* highlightLayer = nullptr;

protected:
    HeadlessHost* host_ = nullptr;
    std::filesystem::path contentRoot_;
};

}  // namespace decortest
