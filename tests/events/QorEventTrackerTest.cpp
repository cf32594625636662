/*
 * Drives the whole event tracker, from initialisation to the JSON handed to the channel senders.
 * Starting is asynchronous: InitQorEvent asks for the advertising id, and only its answer,
 * delivered when the main thread is drained, creates the scheduler and queues the launch records.
 * The tests cover that order, the values kept from run to run, calls made too early, the switch
 * for ad records, and a start without the device bridge. Most read the monetization sender, since
 * the launch records arrive there.
 */
#include "services/events/QorEventTracker.h"

#include <gtest/gtest.h>

#include <regex>

#include "EventSystemHostTest.h"
#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidJavaException.h"
#include "services/events/AnalyticsHooks.h"
#include "foundation/OrvaneSetting.h"

namespace {

using namespace QorEventSystem;

class QorEventTrackerTest : public EventSystemHostTest {};

TEST_F(QorEventTrackerTest, FirstRunSendsFirstLaunchThenLaunchWithTheCommonHeader) {
    Init("lacquerly", "B");
    ASSERT_EQ(money->uploads.size(), 2u);  // count trigger, then the scheduler's first flush
    EXPECT_EQ(money->Names(0), std::vector<std::string>{"first_launch"});
    EXPECT_EQ(money->Names(1), std::vector<std::string>{"launch"});
    auto h = money->Batch(1);
    EXPECT_EQ(h["app_name"], "lacquerly");
    EXPECT_EQ(h["user_group"], "B");
    EXPECT_EQ(h["platform"], "android");
    EXPECT_EQ(h["bundle_id"], "com.lacquerly.game");
    EXPECT_EQ(h["app_version"], "1.0.0");
    EXPECT_EQ(h["android_id"], "dev-123");
    EXPECT_EQ(h["gaid"], engine::AdvertisingIdentifier::kDefaultId);
    EXPECT_EQ(h["appsflyer_device_id"], "af-dev");
    EXPECT_EQ(h["wifi"], true);
    const std::string cuid = h["customer_user_id"];
    EXPECT_TRUE(std::regex_match(cuid, std::regex(R"(com\.lacquerly\.game_\d{13}_[a-z]{8})")))
        << cuid;
    // The session is the customer id, an underscore and ten digits. The id becomes part of the
    // pattern here, so its dots are escaped first to match only dots.
    EXPECT_TRUE(std::regex_match(
        h["session"].get<std::string>(),
        std::regex(std::regex_replace(cuid, std::regex(R"(\.)"), R"(\.)") + R"(_\d{10})")));
    EXPECT_TRUE(std::regex_match(h["init_time"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    EXPECT_EQ(OrvaneSetting::GetString(QorEventTracker::kAdvertizeId, ""),
              engine::AdvertisingIdentifier::kDefaultId);
    EXPECT_NE(Tracker().Scheduler(), nullptr);
    // Delivery empties the held list, so the size checked after the restart counts the second run
    // alone.
    money->CompleteAll(true);

    NewRun();
    Init();
    ASSERT_EQ(money->uploads.size(), 1u);
    EXPECT_EQ(money->Names(0), std::vector<std::string>{"launch"});
    // The customer id and the first start time are made once and read back by later runs, so both
    // must equal the values of the first run.
    EXPECT_EQ(money->Batch(0)["customer_user_id"], cuid);
    EXPECT_EQ(money->Batch(0)["init_time"], h["init_time"]);
}

TEST_F(QorEventTrackerTest, UntilTheAdvertisingIdAnswersNothingIsQueued) {
    // Holding the answer keeps the tracker between InitQorEvent and its real start. Draining the
    // main thread does not move it on, and neither a scheduler nor an upload exists yet.
    engine::AdvertisingIdentifier::SetHoldAnswers(true);
    engine::AdvertisingIdentifier::SetId("ad-42");
    Tracker().InitQorEvent("lacquerly", "A");
    engine::MainThread::Drain();
    EXPECT_TRUE(money->uploads.empty());
    EXPECT_EQ(Tracker().Scheduler(), nullptr);
    // Releasing the answer only makes it available; the drain that follows lets the start run, and
    // the first batch already carries the id.
    engine::AdvertisingIdentifier::ReleaseHeld();
    engine::MainThread::Drain();
    ASSERT_FALSE(money->uploads.empty());
    EXPECT_EQ(money->Batch(0)["gaid"], "ad-42");
}

TEST_F(QorEventTrackerTest, ARefusedAdvertisingIdStillStartsTheSystemAndIsAskedNextRun) {
    engine::AdvertisingIdentifier::SetSupported(false);
    Init();
    ASSERT_EQ(money->uploads.size(), 2u);
    EXPECT_EQ(money->Batch(0)["gaid"], "");
    EXPECT_NE(Tracker().Scheduler(), nullptr);
    NewRun();
    Init();
    // Two runs make two requests, so a refusal is not stored as if it were an answer.
    EXPECT_EQ(engine::AdvertisingIdentifier::requestCount(), 2);
}

TEST_F(QorEventTrackerTest, ASecondInitChangesNothingAndUserIdCountsOnlyAfterInit) {
    Tracker().ConfigUserId("lost");
    Init("first", "A");
    Tracker().InitQorEvent("second", "B");
    Tracker().ConfigUserId("user-7");
    Tracker().ConfigSDKVersion("2.9.11.0");
    Tracker().TrackAdEvent(QorMonetizationEventEnum::video_imp, QorEventAdPlatformEnum::admob,
                           "key", "id", "UnlockColor", true);
    // Submitting directly sends the new record at once, without waiting for the count trigger or
    // the scheduler, so the last upload is the one to inspect.
    Tracker().mMonetizationEventHandler->SubmitRecords();
    auto h = money->Batch(money->uploads.size() - 1);
    EXPECT_EQ(h["app_name"], "first");
    EXPECT_EQ(h["user_group"], "A");
    EXPECT_EQ(h["user_id"], "user-7");
    EXPECT_EQ(h["ad_sdk_version"], "2.9.11.0");
    EXPECT_EQ(h["events"].back()["event_name"], "video_imp");
    EXPECT_EQ(h["events"].back()["ad_platform"], "admob");
}

TEST_F(QorEventTrackerTest, TrackingCallsWaitForInitAndAdCallsForTheAdSwitch) {
    // Counts the records still waiting in the channel, not those already handed to the sender. The
    // handlers can be reached before Init, which lets the test show that early calls leave nothing
    // behind.
    auto adBatch = [] {
        return Tracker()
            .mAdSDKInternalEventHandler->mSenderController->mBatchedEventsModel.events.size();
    };
    auto behaviourBatch = [] {
        return Tracker()
            .mBehaviorEventHandler->mSenderController->mBatchedEventsModel.events.size();
    };
    QorBehaviorEventModel m;
    m.event_name = "tap";
    Tracker().TrackBehaviorEvent(m);
    Tracker().OnlyMonetizationAdsInternalCall_SetAdInternalEventEnable(true);
    Tracker().TrackAdSDKLaunchEvent();
    EXPECT_EQ(behaviourBatch(), 0u);
    EXPECT_EQ(adBatch(), 0u);

    // The switch goes back off so that the next part starts with the ad channel closed, although
    // Init has run.
    Tracker().OnlyMonetizationAdsInternalCall_SetAdInternalEventEnable(false);
    Init();
    // Enough frames pass for the scheduler to flush the launch records, so the counts below come
    // from this test's own calls.
    Frames(70);  // past the first flush
    Tracker().TrackBehaviorEvent(m);
    Tracker().TrackAdSDKLaunchEvent();
    Tracker().TrackScan(QorAdFormatNameEnum::video, "r1");
    EXPECT_EQ(behaviourBatch(), 1u);
    // The behaviour record is queued, while the launch and scan calls are dropped because the ad
    // switch is off.
    EXPECT_EQ(adBatch(), 0u);
    Tracker().OnlyMonetizationAdsInternalCall_SetAdInternalEventEnable(true);
    EXPECT_EQ(adBatch(), 0u);  // what came before the switch is gone
    Tracker().OnlyMonetizationAdsInternalCall_TrackAdSDKLaunchEvent();
    Tracker().OnlyMonetizationAdsInternalCall_TrackAdSDKInternalEvent(
        QorEventAdSDKInternalEventEnum::impression, QorAdFormatNameEnum::video,
        QorEventAdPlatformEnum::applovin, "k", "p", 2, "message", true);
    ASSERT_EQ(adBatch(), 2u);
    // Index 0 holds the launch record, so the impression is at index 1.
    const auto& rec =
        Tracker().mAdSDKInternalEventHandler->mSenderController->mBatchedEventsModel.events[1];
    EXPECT_EQ(rec.error_message, "message");
    EXPECT_TRUE(rec.received_reward);
    EXPECT_GE(rec.retention_time, 0);
}

TEST_F(QorEventTrackerTest, AStoredEmptyCustomerIdStaysEmpty) {
    // A stored empty id counts as an answer and is not replaced by a generated one. The session
    // then has nothing in front of its separating underscore.
    OrvaneSetting::SetString(QorEventTracker::kCustomeUserId, "");
    Init();
    auto h = money->Batch(0);
    EXPECT_EQ(h["customer_user_id"], "");
    EXPECT_EQ(h["session"].get<std::string>().front(), '_');
}

TEST_F(QorEventTrackerTest, TheAttributionSdkGetsTheCustomerIdOfEveryBatch) {
    // The hooks go in before Init so that the attribution side can obtain the customer id the
    // tracker creates.
    InstallAnalyticsHooks();
    Init();
    MonetizationAppsFlyer::MonetizationAppsFlyerManager::Instance()->Init("k", "app");
    std::string given;
    for (const auto& c : engine::AttributionSdk::calls())
        if (c.name == "setCustomerUserId") given = c.args.at(0);
    EXPECT_FALSE(given.empty());
    EXPECT_EQ(money->Batch(0)["customer_user_id"], given);
    for (const auto& c : engine::AttributionSdk::calls())
        if (c.name == "setAndroidIdData") {
            EXPECT_EQ(c.args.at(0), "dev-123");
        }
}

TEST(QorEventDeviceInfoTest, AnswersFromTheBridgeAndAnOwnAdvertisingId) {
    QorEventQorEventDeviceCommonInfoAndroid info;
    // Registered after the object is built: the device id is asked for at the call, not remembered
    // from construction.
    RegisterEventJavaClasses("dev-9");
    EXPECT_EQ(info.OriginalAdvertiseId(), "");
    EXPECT_EQ(info.DeviceId(), "dev-9");
    EXPECT_EQ(info.OriginalDeviceId(), "dev-9");
    // The capital letter is kept here; it is lowercased only when the value enters a batch.
    EXPECT_EQ(info.Platform(), "Android");
    EXPECT_EQ(info.LocalLanguageCode(), "CN");
    EXPECT_EQ(info.IsVPN(), "false");
    EXPECT_EQ(info.TimeZone(), 0);
}

}  // namespace

namespace {

// Without the app's device bridge the binding raises the bridge's error; the tracker still
// starts, sends the facts it could not read empty and names each one in the log.
TEST_F(QorEventTrackerTest, AMissingDeviceBridgeRaisesToTheTrackerWhichStartsWithoutTheFacts) {
    // SetUp registered this class, so it is removed here to make the bridge calls fail.
    engine::JavaBridge::UnregisterClass(
        QorEventQorEventDeviceCommonInfoAndroid::androidDeviceInfoBridgeClassName);
    EXPECT_THROW(QorEventDeviceCommonInfoFetcher::CountryCode(), engine::AndroidJavaException);
    EXPECT_THROW(QorEventDeviceCommonInfoFetcher::TimeZone(), engine::AndroidJavaException);

    std::vector<std::string> errors;
    engine::Log::SetCaptureHook([&](const engine::LogRecord& r) {
        if (r.level >= engine::LogLevel::Error) errors.push_back(r.message);
    });
    Init();
    // The hook refers to the local error list and must be gone before that list is.
    engine::Log::SetCaptureHook({});
    ASSERT_TRUE(Tracker().IsInitialized());
    ASSERT_FALSE(money->uploads.empty());
    auto h = money->Batch(0);
    EXPECT_EQ(h["country_code"], "");
    EXPECT_EQ(h["device_type"], "");
    EXPECT_EQ(h["android_id"], "");
    EXPECT_EQ(h["platform"], "android");  // not a bridge call
    for (const char* fact : {"CountryCode", "OSTypeVersion", "DeviceModel", "OriginalDeviceId"})
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& e) {
                                    // The space after the name keeps a fact from matching a longer
                                    // name that begins the same way. Each unreadable fact must be
                                    // logged exactly once.
                                    return e.find(std::string("device fact ") + fact + " ") !=
                                           std::string::npos;
                                }),
                  1)
            << fact;
    EXPECT_FALSE(OrvaneSetting::Has(QorEventTracker::kDeviceId));  // asked again next run

    QorEventSystem::RegisterEventJavaClasses("dev-123");
    NewRun();
    Init();
    // The uploads of the first run are still held, so the newest one has to be taken from the
    // back.
    EXPECT_EQ(money->uploads.back().json.find("\"android_id\":\"dev-123\"") != std::string::npos,
              true);
}

}  // namespace
