/*
 * Follows events from the gameplay and ads layers through EventLogger to its sinks, and an ads
 * launch event into the tracker's batch. SetUp attaches a sink that writes each event as a line of
 * text and then installs the hooks that join the layers. Tests log something and read back those
 * lines, or the calls that the simulated SDKs recorded. Much of this state is static, so TearDown
 * empties it and tests clear a simulation before counting its calls.
 */
#include "services/events/AnalyticsHooks.h"

#include <gtest/gtest.h>

#include "EventSystemHostTest.h"
#include "analytics/RecordingSink.h"
#include "engine/plugins/AdNetworkMediationSdk.h"
#include "engine/plugins/SecondAnalyticsSdk.h"
#include "engine/plugins/SocialSdk.h"
#include "game/nail/LogEventParams.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/AppsFlyerEventLogger.h"
#include "services/analytics/FacebookEventLogger.h"
#include "services/analytics/MediationEventLogger.h"
#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "services/analytics/UmengEventLogger.h"
#include "services/backend/Client.h"
#include "services/backend/QorSwitcherConfig.h"

namespace {

class AnalyticsHooksTest : public EventSystemHostTest {
protected:
    std::vector<std::string> lines;
    void SetUp() override {
        EventSystemHostTest::SetUp();
        // The sink writes through a static pointer into this fixture's vector, so TearDown must
        // null it before the vector is destroyed.
        RecordingSink::lines = &lines;
        // The tag becomes the first field of each recorded line, as in "s:2:FinishCutNail:time=2".
        EventLogger::Instance()->AddEventLogger<RecordingSink>().tag = "s";
        InstallAnalyticsHooks();
    }
    void TearDown() override {
        RecordingSink::lines = nullptr;
        AdsSettings::ResetForTests();
        // Static callbacks outlive the fixture; emptying them keeps one test's hooks from
        // answering in the next.
        Client::AttributionSource = {};
        QorSwitcherConfig::ABClassifiedEvent = {};
        MonetizationAppsFlyer::MonetizationAppsFlyerManager::CustomUserIdSource = {};
        MonetizationAppsFlyer::MonetizationAppsFlyerManager::AndroidIdSource = {};
        engine::MediationSdkSimulation::ResetForTests();
        EventSystemHostTest::TearDown();
    }
};

TEST_F(AnalyticsHooksTest, LowerAndUpperLayersReachTheFanOutAndTheTracker) {
    LogGameplayEvent("FinishCutNail", {{"time", "2"}});
    LogGameplayEvent("FinishCutNail1", {}, "cut_once");
    // The third argument works as a once-only key: the second call with "cut_once" adds no line.
    LogGameplayEvent("FinishCutNail1", {}, "cut_once");
    AdsSettings::LogEvent("SkipWatchVideo", {{"reason", "inverval"}});
    // An event logged with no parameters is recorded as "null", not as an empty field.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"s:2:FinishCutNail:time=2", "s:2:FinishCutNail1:null",
                                        "s:2:SkipWatchVideo:reason=inverval"}));

    // The gameplay layer's parameters reach the sinks in the order they were added.
    lines.clear();
    LogGameplayEvent("SelectSponge",
                     {{"isWatchAd", "no"}, {"type_name", "vertical"}, {"order", "3"}});
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{"s:2:SelectSponge:isWatchAd=no,type_name=vertical,order=3"}));

    // The events above needed only the hooks; the tracker is initialised here, before anything is
    // read from it.
    Init();
    AdsSettings::configSdkVersion("2.9.11.0");
    AdsSettings::setAdInternalEventEnable(true);
    AdsSettings::trackAdSdkLaunchEvent();
    EXPECT_EQ(Tracker().CommonData()->ad_sdk_version, "2.9.11.0");
    // The launch event waits in the sender's batch. A count of exactly one also shows that setting
    // the version and switching internal events on queue nothing themselves.
    EXPECT_EQ(
        Tracker().mAdSDKInternalEventHandler->mSenderController->mBatchedEventsModel.events.size(),
        1u);

    MonetizationAppsFlyer::MonetizationAppsFlyerManager::Instance()->onConversionDataSuccess(
        std::string(
            R"({"af_status":"Non-organic","media_source":"net","campaign_id":"9","af_channel":"c"})"));
    // The test never assigns this source: installing the hooks did. Called after the conversion
    // data has arrived, it returns the parsed fields, with "af_status" turning up as the category.
    QorLoginAttribution a = Client::AttributionSource();
    EXPECT_EQ(a.category, "Non-organic");
    EXPECT_EQ(a.media_source, "net");
    EXPECT_EQ(a.campaign_id, "9");
    EXPECT_EQ(a.af_channel, "c");
}

}  // namespace

namespace {

TEST_F(AnalyticsHooksTest, TheMediationSinkReachesTheMediationSdk) {
    engine::RegisterMediationSdkJavaClasses();
    // The simulation's call list is static, so it is emptied before the calls of this test are
    // compared as a whole list.
    engine::MediationSdkSimulation::ClearCalls();
    EventLogger::Instance()->AddEventLogger<MediationEventLogger>();
    EventParams p{{"reason", "UnlockColor"}};
    EventLogger::Instance()->LogEvent("StartRewardVideo", &p);
    EventLogger::Instance()->LogEvent("IntVideoNotReady", nullptr);
    std::vector<std::string> events;
    // Finding the prefix at position 0 means "starts with", so other calls to the SDK are left
    // out.
    for (const auto& c : engine::MediationSdkSimulation::Calls())
        if (c.rfind("events.", 0) == 0) events.push_back(c);
    // Null parameters reach this SDK as an empty JSON object, unlike the recording sink's "null".
    EXPECT_EQ(events, (std::vector<std::string>{
                          R"(events.trackBehaviourEvent:StartRewardVideo:{"reason":"UnlockColor"})",
                          "events.trackBehaviourEvent:IntVideoNotReady:{}"}));
}

}  // namespace

namespace {

// A gameplay event keeps the order its parameters were added in at every outside service.
TEST_F(AnalyticsHooksTest, GameplayParametersKeepTheirOrderAtEverySink) {
    engine::RegisterMediationSdkJavaClasses();
    engine::MediationSdkSimulation::ClearCalls();
    RegisterAnalyticsTypes();
    UmengEventLogger::ConfigUmeng("k", "c", false);
    // These recorders are static too. Without the resets, events of an earlier test could break
    // the exact counts below.
    engine::SecondAnalyticsSdk::ResetForTests();
    engine::SocialSdk::ResetForTests();
    engine::AttributionSdk::ResetForTests();
    auto* logger = EventLogger::Instance();
    logger->AddEventLogger<UmengEventLogger>();
    logger->AddEventLogger<AppsFlyerEventLogger>();
    logger->AddEventLogger<FacebookEventLogger>();
    logger->AddEventLogger<MediationEventLogger>();
    LogGameplayEvent("SelectSponge",
                     {{"isWatchAd", "no"}, {"type_name", "vertical"}, {"order", "3"}});

    // This order is not alphabetical: a sink that sorted its keys would put "order" before
    // "type_name" and fail.
    const std::vector<std::string> order{"isWatchAd", "type_name", "order"};
    // Works on any indexable list of pairs. A skip beyond the end yields an empty list, since the
    // loop starts at skip and never runs.
    auto keys = [](const auto& pairs, size_t skip = 0) {
        std::vector<std::string> k;
        for (size_t i = skip; i < pairs.size(); ++i) k.push_back(pairs[i].first);
        return k;
    };
    auto second = engine::SecondAnalyticsSdk::records();
    // Calling back() on an empty vector is undefined, so this must stop the test instead of merely
    // noting a failure. The last record is used because the total is not fixed here.
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(keys(second.back().attributes), order);
    auto social = engine::SocialSdk::events();
    ASSERT_EQ(social.size(), 1u);
    EXPECT_EQ(keys(social[0].params, 3), order);  // after the three base parameters
    auto attribution = engine::AttributionSdk::events();
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(keys(attribution[0].values), order);
    std::vector<std::string> mediation;
    for (const auto& c : engine::MediationSdkSimulation::Calls())
        if (c.rfind("events.", 0) == 0) mediation.push_back(c);
    // The JSON is compared as text, so key order counts as much as the values do.
    EXPECT_EQ(mediation, (std::vector<std::string>{
                             R"(events.trackBehaviourEvent:SelectSponge:)"
                             R"({"isWatchAd":"no","type_name":"vertical","order":"3"})"}));
}

}  // namespace
