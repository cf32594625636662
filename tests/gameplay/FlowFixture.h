/*
 * Wraps each gtest case in a reset of the process-wide state that the game code keeps in
 * singletons and statics. The same cleaning runs before and after a test, so a case neither
 * inherits state from an earlier one nor leaves any behind. Between the two, hooks copy analytics
 * events and error logs into the fixture, where the query helpers read them. A test builds its
 * controller, runs a frame so that it starts, acts on the game, then steps frames until the
 * expected result appears.
 */
#pragma once

// A headless host on a clean world for the game-flow tests: a private data folder, empty
// preferences, a free-design step controller on a small hand (five finger bones, each with its
// two bare nails), counting stand-ins for the hand model's calls, captured analytics events and
// helpers that run frames until the finger save has come back to the main thread.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/tween/Tw.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/WorkerPool.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/nail/GameplayServices.h"
#include "game/nail/NailSceneTypes.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/GameplayHooks.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "state/Global.h"
#include "support/RecordedEvents.h"
#include "support/TestWorld.h"

namespace flowtest {

struct Event {
    std::string name;
    LogEventParams params;
};

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = &Host();
        Clean();
        data_ = lqtest::FreshTestFolder("lq_flow");
        engine::Application::SetPersistentDataPath(data_.string());
        engine::PlayerPrefs::DeleteAll();
        engine::PreferenceStore::Global().DeleteAll();
        RegisterNailSceneTypes();
        // Has to follow Clean, which resets the dispatcher.
        OrvaneMainThreadDispatcher::Instance()->DelayLaunch = true;
        RecordedEvents::Start([this](const std::string& name, const LogEventParams& p) {
            events.push_back({name, p});
        });
        // Entries are stored as "source: message". A test that installs its own hook replaces this
        // one and must append to errors itself, or Logged will find nothing.
        engine::Log::SetCaptureHook([this](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Error) errors.push_back(r.source + ": " + r.message);
        });
    }
    void TearDown() override {
        // Both hooks capture this fixture, so they are removed before it is destroyed. Workers
        // finish before the log hook goes, so their last errors are still recorded, and the folder
        // they write to is deleted last.
        RecordedEvents::Stop();
        WorkerPool::WaitIdle();
        engine::Log::SetCaptureHook(nullptr);
        Clean();
        engine::PlayerPrefs::DeleteAll();
        engine::PreferenceStore::Global().DeleteAll();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(data_);
    }
    void Clean() {
        WorkerPool::WaitIdle();
        // Tweens are killed while their targets still exist; the manager may be null, and then
        // there is nothing to kill.
        if (auto* m = engine::Tw::Manager()) m->KillAll();
        engine::Lifecycle::DestroyAll();
        engine::Routines::StopEverything();
        engine::MessageBus::Clear();
        engine::SceneManager::Reset();
        OrvaneMainThreadDispatcher::ResetForTests();
        ViewController::ResetForTests();
        ProcessSingleton::ResetForTests();
        GameplayHooks::ResetForTests();
        GameplayServices::ResetForTests();
        Global::ResetForTests();
        UserData::Instance().PlayInterstitialTimes = 1;
        // This game object outlives the test. A map left set here would be blended into the next
        // test's saved finger image.
        auto& g = GameContoller::freeModeGame();
        g.CurrentData.reset();
        g.BaseMap = g.SpongeMap = g.HighLightMap = g.ShadowMap = g.MaskMap = g.SVGMap =
            g.GraffitiMap = nullptr;
        g.FingersTex.clear();
        g.baseResList.clear();
        events.clear();
    }

    // A step controller on a hand of five bones, each with an untrimmed and a trimmed bare nail.
    PorcessControllerFreeMode* MakeController() {
        engine::GameObject* root = engine::GameObject::Create("Main");
        engine::GameObject* hand = engine::GameObject::Create("Hand", root->transform());
        engine::GameObject* pool = engine::GameObject::Create("Pool", root->transform());
        auto* c = root->AddComponent<PorcessControllerFreeMode>();
        c->handModel = hand;
        c->objectPool = pool;
        for (int f = 0; f < 5; ++f) {
            engine::GameObject* bone =
                engine::GameObject::Create("Finger" + std::to_string(f), hand->transform());
            // Child order matters: the restore test reads child 0 as the bare nail that is hidden
            // once a finger has a saved record.
            engine::GameObject::Create("luojiadanmian", bone->transform());
            engine::GameObject::Create("luojiaxiujian", bone->transform());
            // The position in the list is the finger number, 0 to 4; the tests treat 4 as the
            // thumb.
            c->fingerBones.push_back(bone);
        }
        return c;
    }

    // Runs frames (letting workers finish between them) until `done` holds, at most `limit`.
    template <class P>
    bool RunUntil(P done, int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            // Waiting here lets a worker post its result before the frame that picks it up, so the
            // frame count does not depend on disk speed.
            WorkerPool::WaitIdle();
            host_->RunFrame();
        }
        // Checks once more after the last frame: with limit 60, a condition met by frame 60 still
        // counts.
        return done();
    }
    // Does not wait for workers between frames, so use RunUntil for anything that depends on a
    // save.
    void Frames(int n) { host_->RunFrames(n); }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.name);
        return out;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }
    bool Logged(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    static engine::HeadlessHost& Host() {
        // Built on the first call and shared by every later test in the process, which is why
        // host_ is a plain pointer that is never deleted.
        static engine::HeadlessHost host(
            engine::HeadlessHost::Options{1.0f / 60.0f, true, 180, 360});
        return host;
    }

    engine::HeadlessHost* host_ = nullptr;
    std::filesystem::path data_;
    std::vector<Event> events;
    std::vector<std::string> errors;
};

}  // namespace flowtest
