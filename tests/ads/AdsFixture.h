/*
 * Gives the ad tests one known starting state and takes it down again afterwards. SetUp clears the
 * engine and the ad singletons, then puts in a fixed clock, a fixed random draw, ad units and a
 * sink that copies analytics events into a list. Tests steer the code by assigning `now` and
 * `draw`, move the ad network with Advance, and read back `events` and the network's call log. The
 * order in SetUp matters, because the clearing step would wipe settings made before it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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
#include "engine/plugins/AdNetwork.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ui/WindowManagerV2.h"
#include "services/ads/AdsPlayController.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/EventLogger.h"
#include "state/GameSetupConfig.h"
#include "state/Global.h"
#include "state/ReleaseModeTool.h"
#include "support/TestWorld.h"

// Records the events that reach the analytics fan-out: the ad layer's own and the catalogue's
// video-ad events, in one list.
template <class Event>
struct AdsRecordingSink : IEventLogger {
    // Static because the logger is given the sink as a type and builds it itself, so no list can
    // be handed to an object. While it is null, events are dropped.
    static inline std::vector<Event>* events = nullptr;
    // An absent key or value is stored as an empty string, so an event sent without them still has
    // one pair in its list.
    void LogEvent(const std::string& n, const std::optional<std::string>& k,
                  const std::optional<std::string>& v) override {
        if (events) events->push_back({n, {{k.value_or(""), v.value_or("")}}});
    }
    // A null map gives an empty list, and a null value is stored as "<null>" so that it differs
    // from an empty text.
    void LogEvent(const std::string& n, const EventParams* p) override {
        if (!events) return;
        AdsEventParams params;
        if (p)
            for (const auto& [k, v] : *p) params.emplace_back(k, v.value_or("<null>"));
        events->push_back({n, std::move(params)});
    }
    // Events sent through the two calEvent overloads leave no trace in the list.
    void calEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&, int) override {}
    void calEvent(const std::string&, const EventParams*, int) override {}
};

// A headless host on a clean world with the ad-network stand-in reset (no overlay, half-second
// loads), a recording sink on the analytics fan-out, a settable clock and random draw, and the
// three ad units in the build configuration.
class AdsTest : public lqtest::HostTest {
public:
    static constexpr const char* kInterstitialUnit = "int-unit";
    static constexpr const char* kRewardedUnit = "rew-unit";
    static constexpr const char* kBannerUnit = "ban-unit";

protected:
    using Clock = std::chrono::system_clock;

    struct Event {
        std::string name;
        AdsEventParams params;
        bool operator==(const Event&) const = default;
    };

    // Tests that loop over cases call Clean and SetUp again without a TearDown, so this must be
    // able to run several times on one object.
    void SetUp() override {
        Clean();
        events.clear();
        draw = 0.5f;
        data_ = lqtest::FreshTestFolder("lq_ads");
        engine::Application::SetPersistentDataPath(data_.string());
        engine::PlayerPrefs::DeleteAll();
        host_ = &Host();
        engine::Log::SetPrintEnabled(false);
        engine::AdNetwork::SetShowsOverlay(false);
        engine::AdNetwork::SetLoadDelay(0.5f);
        // 24 * 365 * 50 hours is 18,250 days after the clock's epoch. The value is fixed, and far
        // enough from zero for a test to set the clock back.
        now = Clock::time_point{} + std::chrono::hours(24 * 365 * 50);
        // The hooks read the members at the time of the call, so a test changes the time or the
        // draw by plain assignment.
        AdsSettings::clock = [this] { return now; };
        AdsSettings::random = [this] { return draw; };
        AdsRecordingSink<Event>::events = &events;
        // Resetting before adding keeps a repeated SetUp from leaving two sinks that would record
        // each event twice.
        EventLogger::Instance()->ResetForTests();
        EventLogger::Instance()->AddEventLogger<AdsRecordingSink<Event>>();
        SetAdUnits(kInterstitialUnit, kRewardedUnit, kBannerUnit);
        Global::SetRemoteConfig(QorSwitcherConfig{});
    }

    void TearDown() override {
        QorGameSetup::SetAppConfigForTests(nullptr);
        EventLogger::Instance()->ResetForTests();
        // The list is a member of this object, so the static pointer must not outlive it.
        AdsRecordingSink<Event>::events = nullptr;
        Clean();
        engine::Log::SetPrintEnabled(true);
        engine::PlayerPrefs::DeleteAll();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(data_);
    }

    // Covers the static state that the ad code works with. A new singleton or static setting used
    // there needs its reset here, or one case will leak into the next.
    static void Clean() {
        lqtest::ResetEngineWorld();
        OrvaneMainThreadDispatcher::ResetForTests();
        WindowManagerV2::ResetForTests();
        AdsPlayController::ResetForTests();
        AdsSettings::ResetForTests();
        engine::AdNetwork::ResetForTests();
        Global::ResetForTests();
        ReleaseModeTool::ResetForTests();
    }

    // The build configuration's ad units; an empty one is not configured.
    static void SetAdUnits(const std::string& interstitial, const std::string& rewarded,
                           const std::string& banner) {
        QorGameSetup::GameSetupConfig config;
        config.MaxInterstitialAdUnitId = interstitial;
        config.MaxRewardedAdUnitId = rewarded;
        config.MaxBottomBannerAdUnitId = banner;
        QorGameSetup::SetAppConfigForTests(&config);
    }

    // Delivers what the stand-in has due after `seconds`, then runs a frame for posted work.
    void Advance(float seconds) {
        // This moves the network's time and leaves `now` alone. A test that needs the controller
        // to see time pass must change `now` itself, before this call if a handler is to read it.
        engine::AdNetwork::Advance(seconds);
        Frames(1);
    }

    // Names of the events logged so far.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    // Compares the whole entry, unit included, so "ShowInterstitial" alone would count 0.
    static int CountCalls(const std::string& entry) {
        int n = 0;
        for (const auto& c : engine::AdNetwork::Calls()) n += c == entry ? 1 : 0;
        return n;
    }

    Clock::time_point now;
    float draw = 0.5f;
    std::vector<Event> events;
    std::filesystem::path data_;
};
