/*
 * Drives the event system frame by frame and checks when each channel uploads, what a later run
 * gets back and how a failed upload holds back the rest. Records enter through the tracker, and
 * the tests read what each channel handed to its recording sender (money, behavior, adsdk), where
 * an upload stays unanswered until CompleteAll reports a result. The retry gate and the clock are
 * static state shared by the channels, so tests that depend on waiting times put in a clock they
 * move by hand. NewRun plays a restart that has only the saved preferences to go on.
 */
#include "services/events/QorEventsSendingScheduler.h"

#include <gtest/gtest.h>

#include "EventSystemHostTest.h"
#include "foundation/OrvaneSetting.h"

namespace {

using namespace QorEventSystem;
using Gate = QorEventsSendingFailRetryController;

class QorEventsSendingSchedulerTest : public EventSystemHostTest {
protected:
    void StoreAdvertisingId() { OrvaneSetting::SetString(QorEventTracker::kAdvertizeId, "ad-1"); }
    void Behaviour(const std::string& name) {
        QorBehaviorEventModel m;
        m.event_name = name;
        Tracker().TrackBehaviorEvent(m);
    }
    void AdRecord() { Tracker().TrackScan(QorAdFormatNameEnum::banner, "r"); }
};

TEST_F(QorEventsSendingSchedulerTest, ActivationFlushesTheChannelsHalfASecondApart) {
    // Records of the channels before the scheduler starts (the advertising id still on its way).
    engine::AdvertisingIdentifier::SetHoldAnswers(true);
    Tracker().InitQorEvent("lacquerly", "A");
    Tracker().SetAdInternalEventEnable(true);
    Behaviour("b1");
    AdRecord();
    // The held answer is let go and Drain runs what it queued for the main thread. The
    // monetization uploads are checked before a single frame has run, so its flush belongs to
    // activation itself.
    engine::AdvertisingIdentifier::ReleaseHeld();
    engine::MainThread::Drain();
    EXPECT_EQ(money->uploads.size(), 2u);  // first_launch by count, launch by the flush
    EXPECT_TRUE(behavior->uploads.empty());
    // Half a second is 30 frames at 60 a second: behaviour is silent at frame 20 and sent by 40,
    // the ad channel is silent at 40 and sent by 70.
    Frames(20);
    EXPECT_TRUE(behavior->uploads.empty());
    Frames(20);
    EXPECT_EQ(behavior->uploads.size(), 1u);
    EXPECT_TRUE(adsdk->uploads.empty());
    Frames(30);
    EXPECT_EQ(adsdk->uploads.size(), 1u);
}

TEST_F(QorEventsSendingSchedulerTest, ThePeriodicFlushComesAMinuteAfterActivation) {
    StoreAdvertisingId();
    Init();
    // Lets the staggered start-up flushes pass first; otherwise one of them would take b1 and the
    // periodic flush would go untested.
    Frames(120);
    Behaviour("b1");  // below the behaviour trigger of 4
    // A minute is 3600 frames. This stops at 120 + 3300 = 3420, still short of it, and the next
    // step ends at 3780, just past it.
    Frames(55 * 60);
    EXPECT_TRUE(behavior->uploads.empty());
    Frames(6 * 60);
    ASSERT_EQ(behavior->uploads.size(), 1u);
    EXPECT_EQ(behavior->Names(0), std::vector<std::string>{"b1"});
}

TEST_F(QorEventsSendingSchedulerTest, ReturningFromTheBackgroundQueuesOneLaunch) {
    StoreAdvertisingId();
    Init();
    Frames(70);
    // Answers the launch uploads and empties the list, so the counts below start from zero.
    money->CompleteAll(true);
    auto batch = [] {
        return Tracker()
            .mMonetizationEventHandler->mSenderController->mBatchedEventsModel.events.size();
    };
    host_->SetPaused(false);  // a foreground notice alone does nothing
    EXPECT_EQ(batch(), 0u);
    EXPECT_TRUE(money->uploads.empty());

    // Offline, the queued launch stays in the batch, where it can be counted instead of going out
    // at once.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Each notice comes twice on purpose: a repeated pause or resume must not queue a second
    // launch.
    host_->SetPaused(true);
    host_->SetPaused(true);
    host_->SetPaused(false);
    host_->SetPaused(false);
    EXPECT_EQ(batch(), 1u);
    EXPECT_EQ(Tracker()
                  .mMonetizationEventHandler->mSenderController->mBatchedEventsModel.events[0]
                  .event_name,
              "launch");
}

TEST_F(QorEventsSendingSchedulerTest, GoingToTheBackgroundOfflineSavesAndARestartSendsOnce) {
    StoreAdvertisingId();
    Init();
    Frames(70);
    money->CompleteAll(true);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Two records stay below the count trigger of 4, so only a flush or a save can move them.
    Behaviour("b1");
    Behaviour("b2");
    Frames(61 * 60);  // a periodic flush, offline: nothing goes out
    EXPECT_TRUE(behavior->uploads.empty());
    // A flush skipped for lack of network is no failed upload: the retry step stays at 0 and
    // sending is not held back afterwards.
    EXPECT_EQ(Gate::mCurrentRetryIntervalIndex, 0);
    host_->SetPaused(true);
    const std::string key = "QorEventSystem.QorBehaviorEventModel_Local_Saved_Events_Key_V2";
    EXPECT_NE(engine::PlayerPrefs::GetString(key, ""), "");

    // The network must be back before NewRun, because the restored batch is sent while the new run
    // is being built.
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    NewRun();  // the saved batch goes out at construction with its old ids
    ASSERT_EQ(behavior->uploads.size(), 1u);
    EXPECT_EQ(behavior->Names(0), (std::vector<std::string>{"b1", "b2"}));
    // Ids count from 1, so b2 had id 2 in the first run and must still carry it, or the server
    // could not recognise a repeat.
    EXPECT_EQ(behavior->Batch(0)["events"][1]["custom_local_event_id"], 2);
    // Success removes the saved copy; without that, the next run would send the same two records
    // again.
    behavior->CompleteAll(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""), "");
    NewRun();
    EXPECT_TRUE(behavior->uploads.empty());
}

// Closing the window quits without going to the background: records waiting and in flight are
// in the file the next run reads, and go out then.
TEST_F(QorEventsSendingSchedulerTest, QuittingKeepsWaitingAndInFlightRecordsForTheNextRun) {
    StoreAdvertisingId();
    Init();
    Frames(70);
    money->CompleteAll(true);
    for (const char* n : {"b1", "b2", "b3", "b4", "b5"}) Behaviour(n);
    ASSERT_EQ(behavior->uploads.size(), 1u);  // b1..b4 in flight, b5 waits; no answer comes
    engine::Lifecycle::ApplicationQuit();
    engine::PlayerPrefs::Reload();  // only what is on disk survives the process
    // Forgets the first run's unanswered upload, so index 0 below is the one made by the new run.
    behavior->uploads.clear();
    NewRun();
    ASSERT_EQ(behavior->uploads.size(), 1u);
    // In-flight records come back ahead of the waiting one, and all five leave in a single upload
    // although the trigger is 4.
    EXPECT_EQ(behavior->Names(0), (std::vector<std::string>{"b1", "b2", "b3", "b4", "b5"}));
}

TEST(QorEventsRetryGateTest, FailuresHoldSendingBackLongerEachTime) {
    double now = 1000;
    QorEventClock::UnscaledTimeSource = [&] { return now; };
    Gate::ResetForTests();
    EXPECT_TRUE(Gate::CanSendEvents());
    // Seconds to wait after each failure in a row; the last step repeats, so the wait never grows
    // past 180.
    const std::vector<int> waits = {15, 30, 60, 180, 180};
    for (int wait : waits) {
        SCOPED_TRACE(wait);
        Gate::EventsSendingComplete(false);
        EXPECT_EQ(Gate::mCurrentRetryInterval(), wait);
        // The end of the wait is inclusive: after a failure at 1000 the gate is closed at 1014 and
        // open at 1015.
        now += wait - 1;
        EXPECT_FALSE(Gate::CanSendEvents());
        now += 1;
        EXPECT_TRUE(Gate::CanSendEvents());
    }
    Gate::EventsSendingComplete(false);
    EXPECT_FALSE(Gate::CanSendEvents());
    // One success opens the gate at once, with no time passing, and drops the interval from 180 to
    // 0 instead of one step back.
    Gate::EventsSendingComplete(true);
    EXPECT_TRUE(Gate::CanSendEvents());
    EXPECT_EQ(Gate::mCurrentRetryInterval(), 0);
    // The clock refers to the local variable now, so it must be put back before the test returns.
    // The gate is static and would carry its state into later tests.
    QorEventClock::ResetForTests();
    Gate::ResetForTests();
}

TEST_F(QorEventsSendingSchedulerTest, AFailureOnOneChannelHoldsBackTheOthers) {
    double now = 100;
    QorEventClock::UnscaledTimeSource = [&] { return now; };
    StoreAdvertisingId();
    Init();
    money->CompleteAll(true);
    // The fourth record reaches the count trigger and starts the upload without a flush.
    for (auto name : {"b1", "b2", "b3", "b4"}) Behaviour(name);
    ASSERT_EQ(behavior->uploads.size(), 1u);
    behavior->CompleteAll(false);  // the records go back; the gate closes for 15 s
    EXPECT_EQ(Tracker().mBehaviorEventHandler->mSenderController->mBatchedEventsModel.events.size(),
              4u);

    now += 10;
    Tracker().TrackAdEvent(QorMonetizationEventEnum::ad_click, QorEventAdPlatformEnum::orvane, "k",
                           "i", "s", false);
    // At 110 the gate closed by the behaviour failure at 100 still has 5 s to run, so the click
    // stays in its batch even though its own channel never failed.
    Tracker().mMonetizationEventHandler->SubmitRecords();
    EXPECT_TRUE(money->uploads.empty());
    now += 5;
    Tracker().mMonetizationEventHandler->SubmitRecords();
    ASSERT_EQ(money->uploads.size(), 1u);
    money->CompleteAll(true);  // any success opens the gate for all
    Tracker().mBehaviorEventHandler->SubmitRecords();
    // CompleteAll emptied the list earlier, so this one upload is the second try of the four
    // returned records.
    EXPECT_EQ(behavior->uploads.size(), 1u);
}

}  // namespace
