/*
 * Builds the world the guided-controller tests run in and takes it down again around each test.
 * SetUp clears global state, points Resources at a fresh folder, hooks error logging and event
 * recording, then writes the plate templates and creates the objects. The controller stays
 * inactive until Activate, so a test can still add files or change fields first. From there
 * Advance moves time on, and the test reads back the recorded events and errors. Engine state is
 * global and the host is shared, so Clean runs at both ends of a test.
 */
#pragma once

// A headless guided-game scene: five finger bones (child 0 the bare nail), the parking pool, the
// hand model, the button hub and the guided controller, over a content root of the test's own
// (design texts and plate templates written by the test). Events posted by the controller are
// recorded in order once the dispatcher's delayed lane runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/tween/Tw.h"
#include "engine/tween/TweenManager.h"
#include "foundation/FoundationTypes.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/nail/GameplayServices.h"
#include "game/play/gameplay/GameplayHooks.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/process/PorcessController.h"
#include "game/play/process/ProcessTypes.h"
#include "state/Global.h"
#include "support/RecordedEvents.h"
#include "support/TestWorld.h"

namespace processtest {

using namespace engine;

struct Event {
    std::string name;
    LogEventParams params;
};

class ProcessTestScene : public ::testing::Test {
public:
    void SetUp() override {
        host_ = &Host();
        Clean();
        RegisterFoundationTypes();
        RegisterProcessTypes();
        root_ = lqtest::FreshTestFolder("lq_process");
        Resources::SetRoots({root_});
        PlayerPrefs::DeleteAll();
        Log::SetCaptureHook([this](const LogRecord& r) {
            if (r.level >= LogLevel::Error) errors.push_back(r.source + ": " + r.message);
        });
        RecordedEvents::Start([this](const std::string& n, const LogEventParams& p) {
            events.push_back({n, p});
        });
        // Must follow Clean, which resets the dispatcher. Tests run one more frame before reading
        // events because of this delay.
        OrvaneMainThreadDispatcher::Instance()->DelayLaunch = true;
        for (int n = 1; n <= 5; ++n) PutPlateTemplate(n);
        BuildScene();
    }
    void TearDown() override {
        RecordedEvents::Stop();
        // Both callbacks hold this fixture's pointer, so they are detached before it dies; doing
        // it ahead of Clean also keeps teardown messages out of errors.
        Log::SetCaptureHook(nullptr);
        Clean();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    static void Clean() {
        // Tweens go before the objects they may be animating are destroyed.
        if (auto* m = Tw::Manager()) m->KillAll();
        Lifecycle::DestroyAll();
        Routines::StopEverything();
        MessageBus::Clear();
        SceneManager::Reset();
        Resources::UnloadAll();
        ViewController::ResetForTests();
        OrvaneMainThreadDispatcher::ResetForTests();
        GameplayServices::ResetForTests();
        GameplayHooks::ResetForTests();
        ProcessSingleton::ResetForTests();
        Global::ResetForTests();
    }

    // The path is relative to the content root and an existing file is overwritten. The temporary
    // stream closes at the end of its statement, so the text is on disk on return.
    void Put(const std::string& path, const std::string& text) {
        const auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // "Other/Prefabs/jiapian/jiapian00<n>": one plate child per finger, named "plate<n>_<f>".
    void PutPlateTemplate(int n) {
        // For n = 3 and f = 4 this adds {"name":"plate3_4","position":[0,4,0]}; the comma precedes
        // every child but the first.
        std::string kids;
        for (int f = 0; f < 5; ++f)
            kids += std::string(f ? "," : "") + "{\"name\":\"plate" + std::to_string(n) + "_" +
                    std::to_string(f) + "\",\"position\":[0," + std::to_string(f) + ",0]}";
        Put("Other/Prefabs/jiapian/jiapian00" + std::to_string(n) + ".prefab",
            "{\"root\":{\"name\":\"jiapian\",\"children\":[" + kids + "]}}");
    }
    // The JSON is written unchecked, which lets tests supply broken designs.
    void PutProduct(const std::string& name, const std::string& json) {
        Put("LocalData/ProductList/" + name + ".json", json);
    }

    void BuildScene() {
        hand = GameObject::Create("Hand");
        pool = GameObject::Create("ObjectPool");
        for (int f = 0; f < 5; ++f) {
            GameObject* bone = GameObject::Create("Bone" + std::to_string(f), hand->transform());
            bone->transform()->SetPosition({float(f), 0, 0});
            // Created first so that it keeps index 0 when a plate is later parented to the same
            // bone.
            GameObject::Create("NakedNail" + std::to_string(f), bone->transform());
            bones.push_back(bone);
        }
        GameObject* canvasObj = GameObject::Create("Canvas");
        canvas = canvasObj->AddComponent<CanvasScript>();
        for (auto* b : {&next, &lists[0], &lists[1], &lists[2]})
            *b = GameObject::Create("Button", canvasObj->transform());
        canvas->nextButton = next;
        canvas->contentScrollview = lists[0];
        canvas->subContentScrollview = lists[1];
        canvas->SubThreecontentScrollview = lists[2];
        // Starts true so that a test finding it false knows the controller's start cleared it.
        canvas->isFreeMode = true;

        GameObject* ctrlObj = GameObject::Create("PorcessController");
        // Deactivated before the component is added, so the controller does not wake until its
        // fields below are set.
        ctrlObj->SetActive(false);
        ctrl = ctrlObj->AddComponent<PorcessController>();
        ctrl->objectPool = pool;
        ctrl->handModel = hand;
        for (auto* b : bones) ctrl->fingerBones.emplace_back(b);
        ctrl->mainCanvas = canvasObj;
        canvas->processController = ctrlObj;
    }
    // Starts the controller (its first frame).
    void Activate() {
        ctrl->gameObject()->SetActive(true);
        host_->RunFrame();
    }

    void Advance(float seconds) {
        // At 1/60 s a frame, Advance(0.6f) takes 36 frames; the small tolerance stops float
        // rounding from adding a 37th.
        const float end = Time::time() + seconds;
        while (Time::time() < end - 1e-4f) host_->RunFrame();
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.name);
        return out;
    }
    // Returns the first match; the pointer holds only until events is next changed.
    const Event* FindEvent(const std::string& name) const {
        for (const auto& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }

    static HeadlessHost& Host() {
        static HeadlessHost host(HeadlessHost::Options{1.0f / 60.0f, true, 200, 400});
        return host;
    }

    HeadlessHost* host_ = nullptr;
    std::filesystem::path root_;
    GameObject* hand = nullptr;
    GameObject* pool = nullptr;
    GameObject* next = nullptr;
    GameObject* lists[3] = {};
    // Indexed by finger number: bones[4] belongs to the finger played first.
    std::vector<GameObject*> bones;
    CanvasScript* canvas = nullptr;
    PorcessController* ctrl = nullptr;
    std::vector<Event> events;
    // TearDown does not check this, so a test that cares about errors must assert on it.
    std::vector<std::string> errors;
};

}  // namespace processtest
