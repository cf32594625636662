#pragma once

// What the host-driven fixtures do alike between tests: a folder of the test's own, and the
// engine's world back to a fresh start.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/InputStage.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenManager.h"
#include "foundation/ui/ViewController.h"

namespace lqtest {

// An empty folder under the system's temporary folder named `prefix`, the process and the running
// test, so tests side by side never share one.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + "_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Objects destroyed, routines stopped, bus subscribers gone, no scene loaded, the clock at zero.
inline void ResetEngineWorld() {
    engine::Lifecycle::DestroyAll();
    engine::Routines::StopEverything();
    engine::MessageBus::Clear();
    engine::SceneManager::Reset();
    engine::Time::Reset();
}

// For the nail-scene fixtures: also no touch script, tween, touch, gesture, physics setting,
// surface map, loaded resource or open view left from the test before.
inline void ResetSceneWorld(engine::HeadlessHost& host) {
    engine::InputStage::StopScript();
    engine::Lifecycle::DestroyAll();
    host.session().tweens().KillAll();
    engine::Routines::StopEverything();
    engine::MessageBus::Clear();
    engine::SceneManager::Reset();
    engine::Input::ResetForTests();
    engine::Gestures::ResetForTests();
    engine::Physics::ResetSettings();
    engine::SurfaceMap::ClearCache();
    engine::Resources::UnloadAll();
    ViewController::ResetForTests();
}

// The nail-scene fixtures' host, one per program, made at w x h on first use.
inline engine::HeadlessHost& SceneHost(int w, int h) {
    static engine::HeadlessHost host(engine::HeadlessHost::Options{1.0f / 60.0f, true, w, h});
    return host;
}
// The screen at w x h for the next test: another fixture of the program may have resized it.
inline void UseScreen(engine::HeadlessHost& host, int w, int h) {
    host.session().Resize(w, h);
    engine::Screen::SetSize(w, h);
}

// A fixture on the program's one default headless host: the engine's frame stages are set up once
// per program.
class HostTest : public ::testing::Test {
protected:
    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host;
        return host;
    }
    void Frames(int n) { host_->RunFrames(n); }

    engine::HeadlessHost* host_ = nullptr;
};

}  // namespace lqtest
