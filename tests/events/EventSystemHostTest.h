/*
 * Gives tracker tests a complete simulated device and three fake channel senders, so that a test
 * decides when and how each upload ends. SetUp prepares the simulated application, Java bridge and
 * advertising id, then installs a factory handing the tracker the fixture's senders, and NewRun
 * leaves the tracker uninitialised. A test calls Init, reads what reached a sender through Names
 * or Batch, and answers with CompleteAll. The tracker and its settings are process-wide, so
 * TearDown resets them for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsHostTest.h"
#include "engine/platform/JavaBridge.h"
#include "engine/plugins/AdvertisingIdentifier.h"
#include "services/events/EventJavaClasses.h"
#include "services/events/QorEventBatchedEventsModel.h"
#include "services/events/QorEventClock.h"
#include "services/events/QorEventDeviceCommonInfoFetcher.h"
#include "services/events/QorEventQorEventDeviceCommonInfoAndroid.h"
#include "services/events/QorEventTracker.h"
#include "services/events/QorEventsSendingFailRetryController.h"
#include "services/events/QorEventsSendingScheduler.h"

// Keeps every upload of one channel until the test completes it.
struct HeldSender : QorEventSystem::QorEventSender {
    struct Upload {
        std::string json;
        std::function<void(bool)> done;
    };
    std::vector<Upload> uploads;
    void SendEventsData(const std::string& json, std::function<void(bool)> done) override {
        uploads.push_back({json, std::move(done)});
    }
    // Event names of upload i.
    std::vector<std::string> Names(size_t i) const {
        // An index past the last upload throws here instead of reading beyond the vector.
        auto j = nlohmann::json::parse(uploads.at(i).json);
        std::vector<std::string> n;
        for (auto& e : j["events"]) n.push_back(e["event_name"].get<std::string>());
        return n;
    }
    nlohmann::json Batch(size_t i) const { return nlohmann::json::parse(uploads.at(i).json); }
    void CompleteAll(bool ok) {
        // The list is moved out before any callback runs, because a callback may start another
        // upload. That upload lands in the emptied list and stays held, and the loop never walks a
        // vector that is growing.
        auto pending = std::move(uploads);
        uploads.clear();
        for (auto& u : pending) u.done(ok);
    }
};

// The event system over fake channel senders, a reachable network, a stable simulated phone and
// a fresh run of the tracker.
class EventSystemHostTest : public AnalyticsHostTest {
protected:
    using Channel = QorEventSystem::QorEventTracker::Channel;
    std::shared_ptr<HeldSender> money = std::make_shared<HeldSender>();
    std::shared_ptr<HeldSender> behavior = std::make_shared<HeldSender>();
    std::shared_ptr<HeldSender> adsdk = std::make_shared<HeldSender>();

    void SetUp() override {
        AnalyticsHostTest::SetUp();
        engine::Application::SetIdentifier("com.lacquerly.game");
        engine::Application::SetVersion("1.0.0");
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        QorEventSystem::RegisterEventJavaClasses("dev-123");
        engine::AdvertisingIdentifier::ResetForTests();
        engine::AttributionSdk::SetDeviceId("af-dev");
        QorEventSystem::QorEventDeviceCommonInfoFetcher::commonInfo().ResetForTests();
        QorEventSystem::QorEventsSendingFailRetryController::ResetForTests();
        // The same three objects are handed out on every request, so uploads from before a NewRun
        // stay in their lists until CompleteAll empties them.
        QorEventSystem::QorEventTracker::SenderFactory = [this](Channel c) {
            std::shared_ptr<QorEventSystem::QorEventSender> s = c == Channel::Monetization ? money
                                                                : c == Channel::Behavior ? behavior
                                                                                         : adsdk;
            return s;
        };
        NewRun();
    }
    void TearDown() override {
        Tracker().ResetForTests();
        // The factory captured this fixture, so it has to be cleared before the fixture is
        // destroyed.
        QorEventSystem::QorEventTracker::SenderFactory = {};
        QorEventSystem::QorEventClock::ResetForTests();
        QorEventSystem::QorEventsSendingFailRetryController::ResetForTests();
        engine::AdvertisingIdentifier::ResetForTests();
        AnalyticsHostTest::TearDown();
    }

    static QorEventSystem::QorEventTracker& Tracker() {
        return QorEventSystem::QorEventTracker::Instance();
    }
    // The process starts again: nothing initialised, the channels restored from the preferences.
    void NewRun() {
        // Saving comes first, so the preferences on file match what the run that is ending had
        // set.
        engine::PlayerPrefs::Save();
        Tracker().ResetForTests();
    }
    // Init and let the advertising-id answer arrive.
    void Init(const std::string& app = "lacquerly", const std::string& group = "A") {
        Tracker().InitQorEvent(app, group);
        engine::MainThread::Drain();
    }
};
