#pragma once

// A headless host on a clean world for the nail scene's tests, with the scene's types
// registered, a private data folder and small helpers: time-stepping, a pixel camera, a log
// catcher, and a counting stand-in for the step controllers.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Gestures.h"
#include "engine/input/InputStage.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tw.h"
#include "game/nail/GameplayServices.h"
#include "game/nail/NailSceneTypes.h"
#include "support/TestWorld.h"

namespace scenetest {

constexpr int kScreenWidth = 180;
constexpr int kScreenHeight = 360;

// A step controller that records when it was called back (scaled game time).
class FakeProcess : public engine::Behaviour, public IPorcessController {
public:
    int fingerNumber = 4;
    bool finishAll = false;
    bool freeMode = false;
    std::vector<float> finishModel, finishFinger, updateNakedNail;

    int GetCurrentFingerNumber() const override { return fingerNumber; }
    bool GetIsFinishAllFinger() const override { return finishAll; }
    bool IsFreeMode() const override { return freeMode; }
    void FinishModelAnimation() override { finishModel.push_back(engine::Time::time()); }
    void FinishCurrentFingerAnimationAction() override {
        finishFinger.push_back(engine::Time::time());
    }
    void UpdateNakedNailObjectAction() override { updateNakedNail.push_back(engine::Time::time()); }
    void FinishSpongePaintingAction() override {}
    void FinishSvgShapePaintingAction() override {}
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = &Host();
        Clean();
        data_ = lqtest::FreshTestFolder("lq_scene");
        engine::Application::SetPersistentDataPath(data_.string());
        RegisterNailSceneTypes();
        engine::Log::SetCaptureHook([this](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Error) errors.push_back(r.source + ": " + r.message);
        });
    }
    void TearDown() override {
        engine::Log::SetCaptureHook(nullptr);
        Clean();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(data_);
    }
    static void Clean() {
        engine::InputStage::StopScript();
        if (auto* m = engine::Tw::Manager()) m->KillAll();
        engine::Lifecycle::DestroyAll();
        engine::Routines::StopEverything();
        engine::MessageBus::Clear();
        engine::SceneManager::Reset();
        engine::Gestures::ResetForTests();
        engine::RenderTexture::active = nullptr;
        GameplayServices::ResetForTests();
    }

    // Runs frames until `seconds` more of game time have passed.
    void Advance(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) host_->RunFrame();
    }
    void Frames(int n) { host_->RunFrames(n); }

    bool Logged(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    // One host per test program: setting the engine up again would replace its frame stages.
    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host(
            engine::HeadlessHost::Options{1.0f / 60.0f, true, kScreenWidth, kScreenHeight});
        return host;
    }

    engine::HeadlessHost* host_ = nullptr;
    std::filesystem::path data_;
    std::vector<std::string> errors;
};

// An orthographic camera tagged "MainCamera" at z -10 showing one world unit per pixel, the
// world origin in the middle of the screen.
inline engine::Camera* AddPixelCamera(engine::Color clear = engine::Color{0, 0, 0, 1}) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kScreenHeight / 2.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = clear;
    return camera;
}

inline ::testing::AssertionResult Near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace scenetest
