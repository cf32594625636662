/*
 * Tests how a channel queues, uploads, saves and restores its records, with time, connection and
 * upload results all set by the test. A new record gets the next id and is written to the
 * preferences; reaching the trigger count hands the batch to the sender while a copy stays on
 * disk. Success removes the delivered records from that copy, and failure puts them back in the
 * queue. The later tests run the channel handlers over the same controller and treat a preferences
 * reload as a killed and restarted process.
 */
#include "services/events/QorEventsSendController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Application.h"
#include "services/events/QorBehaviorEventModel.h"
#include "services/events/QorMonetizationEventModel.h"

using namespace QorEventSystem;
using namespace std::chrono_literals;

namespace {

// Keeps every upload until the test completes it.
struct FakeSender : QorEventSender {
    struct Upload {
        std::string json;
        std::function<void(bool)> done;
    };
    std::vector<Upload> uploads;
    void SendEventsData(const std::string& json, std::function<void(bool)> done) override {
        uploads.push_back({json, std::move(done)});
    }
    std::vector<int> Ids(size_t i) const {
        std::vector<int> ids;
        auto batch = QorEventBatchedEventsModel<QorBehaviorEventModel>::FromJson(uploads[i].json);
        // An unreadable upload gives an empty list, so the comparison in the test fails instead of
        // the helper crashing.
        if (!batch) return ids;
        for (auto& e : batch->events) ids.push_back(e.custom_local_event_id);
        return ids;
    }
};

class QorEventsSendControllerTest : public ::testing::Test {
protected:
    // The process id in the name keeps test programs running side by side out of each other's
    // preference files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lq_events_" + std::to_string(::getpid()));
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1000h;
    bool online = true;
    std::shared_ptr<FakeSender> sender = std::make_shared<FakeSender>();
    QorEventBaseData common;

    void SetUp() override {
        std::filesystem::create_directories(dir);
        // The data path is set before the preferences are cleared, so the clearing and saving act
        // on this test's own directory.
        engine::Application::SetPersistentDataPath(dir.string());
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        common.session = "run1";
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        std::filesystem::remove_all(dir);
    }
    // The hooks read the fixture's fields at each call, so a test can change the time, the
    // connection or the header after the controller is built. They hold a pointer to the fixture
    // and must not be used after it is gone.
    QorEventsSendHooks Hooks() {
        QorEventsSendHooks h;
        h.now = [this] { return now; };
        h.reachable = [this] { return online; };
        h.commonData = [this] { return &common; };
        return h;
    }
    template <class T>
    std::unique_ptr<QorEventsSendController<T>> Make(int trigger) {
        // The name is fixed whatever T is, so the saved batch is found under the text that Key
        // returns.
        return std::make_unique<QorEventsSendController<T>>("QorEventSystem.QorBehaviorEventModel",
                                                            sender, trigger, Hooks());
    }
    static std::string Key() {
        return "QorEventSystem.QorBehaviorEventModel_Local_Saved_Events_Key_V2";
    }
};

TEST_F(QorEventsSendControllerTest, CountTriggerWaitsForTheMinimumInterval) {
    auto c = Make<QorBehaviorEventModel>(4);
    for (int i = 0; i < 3; ++i) c->AddNewRecord({});
    EXPECT_TRUE(sender->uploads.empty());
    c->AddNewRecord({});
    ASSERT_EQ(sender->uploads.size(), 1u);
    EXPECT_EQ(sender->Ids(0), (std::vector<int>{1, 2, 3, 4}));
    for (int i = 0; i < 4; ++i) c->AddNewRecord({});
    EXPECT_EQ(sender->uploads.size(), 1u);  // within 5 s of the last count-triggered send
    // Exactly five seconds are enough. Records 5 to 8 had already reached the count of four, and
    // the next record is what sends them, so the batch holds five.
    now += 5s;
    c->AddNewRecord({});
    ASSERT_EQ(sender->uploads.size(), 2u);
    EXPECT_EQ(sender->Ids(1), (std::vector<int>{5, 6, 7, 8, 9}));
}

TEST_F(QorEventsSendControllerTest, FailedRecordsRejoinAfterNewerOnes) {
    auto c = Make<QorBehaviorEventModel>(3);
    for (int i = 0; i < 3; ++i) c->AddNewRecord({});
    ASSERT_EQ(sender->uploads.size(), 1u);
    c->AddNewRecord({});
    sender->uploads[0].done(false);
    std::vector<int> ids;
    for (auto& e : c->mBatchedEventsModel.events) ids.push_back(e.custom_local_event_id);
    // Record 4 was queued while 1 to 3 were in flight. The failed ones are appended behind it, so
    // ids in a batch need not be ascending.
    EXPECT_EQ(ids, (std::vector<int>{4, 1, 2, 3}));
    EXPECT_TRUE(c->mEventsInSending.empty());
}

TEST_F(QorEventsSendControllerTest, OfflineBackgroundSaveIsSentOnceAfterRestart) {
    online = false;
    {
        auto c = Make<QorBehaviorEventModel>(2);
        c->HandleAppEnterBackground();  // empty: nothing saved
        // The default text tells a key that holds empty text from one that is absent.
        EXPECT_EQ(engine::PlayerPrefs::GetString(Key(), "none"), "");
        c->AddNewRecord({});
        // The second record reaches the trigger, but without a connection the batch stays queued
        // and nothing goes to the sender.
        c->AddNewRecord({});
        c->HandleAppEnterBackground();
        EXPECT_TRUE(sender->uploads.empty());
    }
    engine::PlayerPrefs::Reload();
    ASSERT_NE(engine::PlayerPrefs::GetString(Key()), "");
    online = true;
    // The new run has another session, which shows whether the restored batch is sent under its
    // old header or a fresh one.
    common.session = "run2";
    auto c = Make<QorBehaviorEventModel>(2);
    ASSERT_EQ(sender->uploads.size(), 1u);
    auto sent =
        QorEventBatchedEventsModel<QorBehaviorEventModel>::FromJson(sender->uploads[0].json);
    EXPECT_EQ(sent->session, "run1");  // the header it was saved with
    EXPECT_EQ(sender->Ids(0), (std::vector<int>{1, 2}));
    // Still on disk until delivered: a crash now would not lose it.
    engine::PlayerPrefs::Reload();
    EXPECT_NE(engine::PlayerPrefs::GetString(Key()), "");
    sender->uploads[0].done(true);
    engine::PlayerPrefs::Reload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key()));  // and not sent again next time
    c->AddNewRecord({});
    EXPECT_EQ(c->mBatchedEventsModel.events.back().custom_local_event_id, 3);
}

TEST_F(QorEventsSendControllerTest, UnreadableSavedBatchStartsEmpty) {
    engine::PlayerPrefs::SetString(Key(), "{\"events\":[garbage");
    engine::PlayerPrefs::Save();
    // With a trigger of 1 even a single restored record would be sent, so the empty upload list
    // shows that nothing was made out of the damaged text.
    auto c = Make<QorBehaviorEventModel>(1);
    EXPECT_TRUE(c->mBatchedEventsModel.events.empty());
    EXPECT_TRUE(sender->uploads.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key(), "none"), "");
    // Set aside, not lost.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key() + "_Unreadable"), "{\"events\":[garbage");
}

}  // namespace

#include "services/events/QorBehaviorEventHandler.h"
#include "services/events/QorMonetizationEventHandler.h"

namespace {

TEST_F(QorEventsSendControllerTest, MonetizationRecordsCarryWireNames) {
    QorMonetizationEventHandler h(Hooks(), sender);
    h.TrackAdEvent(QorMonetizationEventEnum::video_imp, QorEventAdPlatformEnum::applovin, "k", "p",
                   "finish", true);
    // One record is enough to send on this channel, and the second one below is held back only by
    // the minimum interval.
    ASSERT_EQ(sender->uploads.size(), 1u);
    auto b =
        QorEventBatchedEventsModel<QorMonetizationEventModel>::FromJson(sender->uploads[0].json);
    ASSERT_TRUE(b);
    ASSERT_EQ(b->events.size(), 1u);
    EXPECT_EQ(b->events[0].event_name, "video_imp");
    EXPECT_EQ(b->events[0].ad_platform, "applovin");
    EXPECT_EQ(b->events[0].place, "finish");
    EXPECT_TRUE(b->events[0].received_reward);
    h.TrackAppSessionLaunchEvent();  // within 5 s: waits
    EXPECT_EQ(sender->uploads.size(), 1u);
}

TEST_F(QorEventsSendControllerTest, BehaviourOnceKeyDropsRepeats) {
    QorBehaviorEventHandler h(Hooks(), sender);
    QorBehaviorEventModel a;
    a.event_name = "tutorial";
    h.TrackBehaviorEvent(a, std::string("tut"));
    a.event_name = "other name";
    // Repeats are recognised by the once key, not by the event name, so the renamed record is
    // dropped. The call after it has no key and is recorded, which makes two in total.
    h.TrackBehaviorEvent(a, std::string("tut"));
    h.TrackBehaviorEvent(a);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Qor_Behaviortut"), 1);
    ASSERT_EQ(h.mSenderController->mBatchedEventsModel.events.size(), 2u);
    EXPECT_EQ(h.mSenderController->mBatchedEventsModel.events[0].event_name, "tutorial");
}

}  // namespace

#include "services/events/QorAdSDKInternalEventHandler.h"

namespace {

TEST_F(QorEventsSendControllerTest, AdSdkRecordsMeasureFromTheSdkLaunch) {
    double unscaled = 10.0;
    auto hooks = Hooks();
    hooks.unscaledTime = [&] { return unscaled; };
    hooks.miliSecondsSinceFirstLaunch = [] { return std::int64_t{777}; };
    QorAdSDKInternalEventHandler h(hooks, sender);
    h.TrackAdSDKLaunchEvent("cfg");
    // The clock is in seconds and the record in milliseconds: 11.2346 minus 10.0 is 1234.6 ms,
    // which is rounded to 1235 and not cut to 1234.
    unscaled = 11.2346;
    h.TrackAdSDKAdStatus(false, QorAdFormatNameEnum::video, "lobby", "top");
    const auto& ev = h.mSenderController->mBatchedEventsModel.events;
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].event_name, "launch");
    EXPECT_EQ(ev[0].ad_config, "cfg");
    EXPECT_EQ(ev[0].ms_interval_since_sdk_launch, 0);
    EXPECT_EQ(ev[1].event_name, "not_ready");
    EXPECT_EQ(ev[1].ad_format, "video");
    EXPECT_EQ(ev[1].ms_interval_since_sdk_launch, 1235);
    EXPECT_EQ(ev[1].retention_time, 777);
}

}  // namespace

namespace {

// The ids of the records the preference file holds for the channel, as a restart would read them.
std::vector<int> SavedIds() {
    // Reloading drops whatever was set in memory but never saved, so only records that reached the
    // file are counted. A missing key and unreadable text both end as an empty list.
    engine::PlayerPrefs::Reload();
    std::vector<int> ids;
    auto b =
        QorEventBatchedEventsModel<QorBehaviorEventModel>::FromJson(engine::PlayerPrefs::GetString(
            "QorEventSystem.QorBehaviorEventModel_Local_Saved_Events_Key_V2", "{}"));
    if (b)
        for (auto& e : b->events) ids.push_back(e.custom_local_event_id);
    return ids;
}

// At every moment a kill could come, the file holds every record not yet delivered: after adding,
// while in flight, after a failed upload and after a partial delivery.
TEST_F(QorEventsSendControllerTest, EveryUndeliveredRecordIsOnDiskAtEveryStep) {
    auto c = Make<QorBehaviorEventModel>(3);
    c->AddNewRecord({});
    c->AddNewRecord({});
    EXPECT_EQ(SavedIds(), (std::vector<int>{1, 2}));  // queued, not yet sent
    c->AddNewRecord({});
    ASSERT_EQ(sender->uploads.size(), 1u);
    EXPECT_EQ(SavedIds(), (std::vector<int>{1, 2, 3}));  // in flight
    c->AddNewRecord({});
    sender->uploads[0].done(false);
    EXPECT_EQ(SavedIds(), (std::vector<int>{4, 1, 2, 3}));  // failed: all still there
    // Sending directly does not wait for the minimum interval; the clock has not moved since the
    // first upload.
    c->SendCurrentEvents(false);
    ASSERT_EQ(sender->uploads.size(), 2u);
    c->AddNewRecord({});
    sender->uploads[1].done(true);
    EXPECT_EQ(SavedIds(), (std::vector<int>{5}));  // the delivered ones are gone from the copy

    // A restart sends only what was not delivered.
    c.reset();
    // One restored record is below the trigger of 3, yet it is sent during construction: saved
    // records do not wait for new ones to join them.
    auto again = Make<QorBehaviorEventModel>(3);
    ASSERT_EQ(sender->uploads.size(), 3u);
    EXPECT_EQ(sender->Ids(2), (std::vector<int>{5}));
}

// Ids go on across runs, also when every record of the last run was delivered, so the server
// can tell a repeat from a new record.
TEST_F(QorEventsSendControllerTest, LocalEventIdsAreUniqueAcrossRuns) {
    std::vector<int> all;
    for (int run = 0; run < 3; ++run) {
        // The clock stands still through all three runs, yet each run sends on its second record,
        // so the minimum interval does not reach back into an earlier run.
        auto c = Make<QorBehaviorEventModel>(2);
        c->AddNewRecord({});
        c->AddNewRecord({});
        ASSERT_EQ(sender->uploads.size(), size_t(run + 1));
        for (int id : sender->Ids(size_t(run))) all.push_back(id);
        sender->uploads.back().done(true);
        // The saved batch is empty at the end of each run, so the next id cannot be worked out
        // from it and has to be kept separately.
        EXPECT_TRUE(SavedIds().empty());
    }
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// A kill right after a once-only record was tracked: the key is on disk only with its record.
TEST_F(QorEventsSendControllerTest, OnceKeyIsSavedOnlyWithItsRecord) {
    // Without a connection the record cannot leave the device, so it must be found in the file
    // afterwards.
    online = false;
    {
        QorBehaviorEventHandler h(Hooks(), sender);
        QorBehaviorEventModel a;
        a.event_name = "tutorial";
        h.TrackBehaviorEvent(a, std::string("tut"));
    }
    // The test saves nothing itself. Both the key and the record must have been written by the
    // tracking call, since a key without its record would block the event for good.
    engine::PlayerPrefs::Reload();  // as the next run reads the file
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Qor_Behaviortut"), 1);
    EXPECT_EQ(SavedIds(), (std::vector<int>{1}));
}

TEST_F(QorEventsSendControllerTest, QuitKeepsRecordsInFlight) {
    auto c = Make<QorBehaviorEventModel>(1);
    c->AddNewRecord({});
    ASSERT_EQ(sender->uploads.size(), 1u);
    // Quitting must not treat a record handed to the sender as delivered; only a successful answer
    // removes it from the file.
    c->HandleAppQuit();
    c.reset();  // the answer never comes
    EXPECT_EQ(SavedIds(), (std::vector<int>{1}));
}

}  // namespace
