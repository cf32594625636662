/*
 * Gives each UI test a freshly started headless engine and puts the global engine and UI state
 * back afterwards. SetUp clears the globals, makes a scratch content folder, starts the host,
 * registers the UI types and begins to collect log lines; TearDown undoes this with the host still
 * up while the views are reset. Tests write templates into the scratch folder, advance time by
 * running frames on the host, and search the collected log for expected messages.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/SortingLayer.h"
#include "foundation/ui/FoundationUiSettings.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "foundation/ui/ViewController.h"
#include "foundation/ui/WindowManagerV2.h"

namespace ui_test {

// A headless host with the foundation UI types, the game's content
// and a scratch content folder in front of it for test templates; log lines are captured.
class FoundationUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // The objects, clock, screen and resources are global, so whatever an earlier test left
        // behind goes before the new host starts.
        engine::Lifecycle::DestroyAll();
        engine::Time::Reset();
        engine::Screen::ResetForTests();
        engine::Screen::SetSize(1080, 1920);
        engine::Resources::ResetForTests();
        // The process id and test name keep test processes that run side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("lq-ui-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An ofstream does not create folders, so without these a written template would be lost
        // without an error.
        fs::create_directories(dir / "Prefab/UI/View");
        fs::create_directories(dir / "Main/Prefab/View");
        engine::Resources::SetRoots({dir, LQ_CONTENT_DIR});
        host = std::make_unique<engine::HeadlessHost>();
        RegisterFoundationUiTypes();
        engine::SortingLayer::Add("UI");
        ViewController::ResetForTests();
        WindowManagerV2::ResetForTests();
        FoundationUiSettings::isBannerActiveSource = nullptr;
        FoundationUiSettings::bannerHeightSource = nullptr;
        FoundationUiSettings::isZhCNSource = nullptr;
        FoundationUiSettings::playButtonSound = nullptr;
        engine::Log::SetPrintEnabled(false);
        // The hook captures this fixture, so TearDown has to remove it before the fixture dies.
        // The mutex guards the list here and in Logged.
        engine::Log::SetCaptureHook([this](const engine::LogRecord& r) {
            std::lock_guard lock(logMutex);
            logs.push_back(r);
        });
    }
    // The hook stays until the host has shut down, so messages from the shutdown are still
    // collected. The folder goes last, after the resources that read from it are reset.
    void TearDown() override {
        ViewController::ResetForTests();
        WindowManagerV2::ResetForTests();
        host->Shutdown();
        host.reset();
        engine::Log::SetCaptureHook(nullptr);
        engine::Log::SetPrintEnabled(true);
        FoundationUiSettings::playButtonSound = nullptr;
        engine::Lifecycle::DestroyAll();
        engine::Resources::ResetForTests();
        engine::Screen::ResetForTests();
        std::filesystem::remove_all(dir);
    }

    void Write(const std::string& resourcePath, const std::string& json) {
        std::ofstream(dir / resourcePath) << json;
    }

    // A view template named `name` carrying `viewType` on its canvas root.
    void WriteView(const std::string& name, const std::string& viewType = "View",
                   const std::string& viewFields = "{}", const std::string& children = "[]") {
        // The arguments are pasted in unescaped, so the fields and children have to be valid JSON
        // themselves, such as "{}" and "[]".
        Write("Prefab/UI/View/" + name + ".prefab", R"({"root": {"name": ")" + name +
                                                        R"(", "components": [
                  {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
                  {"type": ")" + viewType + R"(", "fields": )" +
                                                        viewFields + R"(}],
                  "children": )" + children + "}}");
    }

    // Finds a part of a message at exactly this level, in everything logged since SetUp set the
    // hook.
    bool Logged(const std::string& text, engine::LogLevel level) {
        std::lock_guard lock(logMutex);
        for (const auto& r : logs)
            if (r.level == level && r.message.find(text) != std::string::npos) return true;
        return false;
    }

    // Runs frames for about `seconds` of game time.
    void RunSeconds(float seconds) { host->RunFrames(int(seconds * 60.0f + 0.5f)); }

    std::filesystem::path dir;
    // A pointer, so that a test can replace the host, for instance for another screen size. It
    // must not be null when TearDown runs.
    std::unique_ptr<engine::HeadlessHost> host;
    std::mutex logMutex;
    std::vector<engine::LogRecord> logs;
};

}  // namespace ui_test
