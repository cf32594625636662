/*
 * Gives each screen test a clean start and end around a host that lives as long as the program.
 * SetUp clears shared state, points resources and data at a folder of its own, registers types and
 * then connects the event sink and the log hook. During the test, templates are written, time is
 * advanced by whole frames, and the collected events, errors and ad calls are read. Sink and hook
 * both reach into the fixture object, so TearDown has to disconnect them before that object is
 * destroyed.
 */
#pragma once

// A headless host (one per program) on a clean world for the screens' tests: the screens' types
// registered, the game's content (hand-written and generated) behind a scratch folder for test
// templates, a private data folder with empty preferences, a bottom banner ad unit on the ad
// network stand-in, and the analytics events caught by a sink of the analytics fan-out.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/plugins/AdNetwork.h"
#include "engine/render/SortingLayer.h"
#include "engine/tween/Tw.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ui/ViewController.h"
#include "foundation/ui/WindowManagerV2.h"
#include "game/data/GameData.h"
#include "game/data/GameDataTypes.h"
#include "game/nail/NailSceneTypes.h"
#include "game/play/screens/ScreensHooks.h"
#include "game/play/screens/ScreensTypes.h"
#include "services/ads/AdsPlayController.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/IEventLogger.h"
#include "state/GameSetupConfig.h"

namespace screenstest {

// Screen size given to the host, a portrait 9:16 area.
constexpr int kW = 270;
constexpr int kH = 480;

struct Event {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
};

// Keeps every event the fan-out passes on, with its parameters in order.
class EventSink : public IEventLogger {
public:
    // The logger is added by type alone, so a test has no sink object to hand its list to; this
    // shared pointer is the link. While it is null, events are dropped.
    static inline std::vector<Event>* events = nullptr;
    void LogEvent(const std::string& n, const std::optional<std::string>& k,
                  const std::optional<std::string>& v) override {
        Event e{n, {}};
        // Without a key the event has no parameters. A key without a value is kept as the text
        // <null>, which sets it apart from an empty value.
        if (k) e.params.emplace_back(*k, v.value_or("<null>"));
        Add(std::move(e));
    }
    void LogEvent(const std::string& n, const EventParams* p) override {
        Event e{n, {}};
        // A null parameter set still records the event, with an empty list.
        if (p)
            for (const auto& [k, v] : *p) e.params.emplace_back(k, v.value_or("<null>"));
        Add(std::move(e));
    }
    // Both calEvent forms are ignored, so Posted and Count see LogEvent traffic alone.
    void calEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&, int) override {}
    void calEvent(const std::string&, const EventParams*, int) override {}

private:
    static void Add(Event e) {
        if (events) events->push_back(std::move(e));
    }
};

constexpr const char* kBannerUnit = "screens-test-banner";

// A derived fixture that overrides SetUp or TearDown has to call these versions too: first when
// setting up, last when tearing down.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        host_ = &Host();
        // Cleaning at the start as well as at the end keeps a test independent of what ran before
        // it in the same program.
        Clean();
        // The process id keeps test programs running side by side apart, and the test name
        // separates the tests within one program.
        dir = fs::temp_directory_path() /
              ("lq-screens-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "res/Prefab/UI/View");
        fs::create_directories(dir / "data");
        engine::Resources::SetRoots({dir / "res", LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        // Assets cached under the former roots have to go, or a load could return an earlier
        // test's template.
        engine::Resources::UnloadAll();
        engine::Application::SetPersistentDataPath((dir / "data").string());
        engine::PlayerPrefs::DeleteAll();
        engine::PreferenceStore::Global().DeleteAll();
        RegisterGameDataTypes();
        RegisterNailSceneTypes();
        RegisterScreensTypes();
        engine::SortingLayer::Add("UI");
        InstallCatchers();
        engine::Log::SetPrintEnabled(false);
        // The hook captures this fixture and keeps messages of level Error and above as "source:
        // message".
        engine::Log::SetCaptureHook([this](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Error) errors.push_back(r.source + ": " + r.message);
        });
    }
    void TearDown() override {
        // Taken off before Clean, so errors logged while the world is torn down are not collected
        // and the hook does not outlive the fixture.
        engine::Log::SetCaptureHook(nullptr);
        engine::Log::SetPrintEnabled(true);
        Clean();
        QorGameSetup::SetAppConfigForTests(nullptr);
        engine::Application::ResetForTests();
        // The folder goes last, after the world that was using its files.
        std::filesystem::remove_all(dir);
    }
    // The event sink and the banner's ad unit (again after Clean()).
    void InstallCatchers() {
        OrvaneMainThreadDispatcher::Instance()->DelayLaunch = true;
        // Clean sets this pointer to null and resets the logger, so both are connected again here
        // after every Clean.
        EventSink::events = &events;
        EventLogger::Instance()->AddEventLogger<EventSink>();
        SetBannerUnit(kBannerUnit);
    }
    // The build configuration's bottom banner unit; empty is none.
    static void SetBannerUnit(const std::string& unit) {
        QorGameSetup::GameSetupConfig config;
        config.MaxBottomBannerAdUnitId = unit;
        QorGameSetup::SetAppConfigForTests(&config);
    }
    // A fresh world and empty preferences inside one test (between table rows).
    void Restart() {
        // Clean disconnects the sink, so InstallCatchers has to follow it. Type registrations,
        // resource roots and the collected errors are kept across the restart.
        Clean();
        engine::PreferenceStore::Global().DeleteAll();
        engine::PlayerPrefs::DeleteAll();
        InstallCatchers();
        events.clear();
    }
    static void Clean() {
        // Running tweens are stopped before the objects they move are destroyed. There may be no
        // manager yet, hence the check.
        if (auto* m = engine::Tw::Manager()) m->KillAll();
        ViewController::ResetForTests();
        WindowManagerV2::ResetForTests();
        engine::Lifecycle::DestroyAll();
        engine::Routines::StopEverything();
        engine::MessageBus::Clear();
        engine::SceneManager::Reset();
        ScreensHooks::ResetForTests();
        EventLogger::Instance()->ResetForTests();
        // Cleared so that a late event cannot be appended to the list of a fixture that is gone.
        EventSink::events = nullptr;
        AdsPlayController::ResetForTests();
        SetBannerUnit("");
        engine::AdNetwork::ResetForTests();
        GameData::Instance().ResetForTests();
    }

    void Write(const std::string& resourcePath, const std::string& text) {
        std::filesystem::create_directories((dir / "res" / resourcePath).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the cached copy is dropped and the next load reads the new text.
        std::ofstream(dir / "res" / resourcePath, std::ios::binary) << text;
        engine::Resources::UnloadAsset(resourcePath);
    }

    // Runs whole frames until the time is reached. The 1e-4 margin absorbs rounding in the summed
    // frame times: 0.35 s should take 21 frames, and a sum a hair below 0.35 must not add a 22nd.
    void Advance(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) host_->RunFrame();
    }
    void Frames(int n) { host_->RunFrames(n); }

    // With no key the name alone decides. With a key, one parameter must match both key and value,
    // so a key given without a value matches just an empty value.
    bool Posted(const std::string& name, const std::string& key = "",
                const std::string& value = "") const {
        for (const auto& e : events) {
            if (e.name != name) continue;
            if (key.empty()) return true;
            for (const auto& [k, v] : e.params)
                if (k == key && v == value) return true;
        }
        return false;
    }
    // How often the bottom banner was asked to show on the ad network.
    static int Banners() {
        const auto calls = engine::AdNetwork::Calls();
        return int(
            std::count(calls.begin(), calls.end(), std::string("ShowBanner:") + kBannerUnit));
    }
    int Count(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : events) n += e.name == name;
        return n;
    }

    // Built on the first call and kept until the program ends. Each frame is a fixed 1/60 s, so
    // the timings in the tests do not depend on the speed of the machine.
    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host(engine::HeadlessHost::Options{1.0f / 60.0f, true, kW, kH});
        return host;
    }

    engine::HeadlessHost* host_ = nullptr;
    std::filesystem::path dir;
    std::vector<Event> events;
    std::vector<std::string> errors;
};

}  // namespace screenstest
