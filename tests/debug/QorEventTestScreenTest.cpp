/*
 * Presses the sample buttons of the debug event screen and checks which records reach the upload
 * channels of the tracker. The fixture builds the screen on top of the event system host, and the
 * test then goes through three states in order: before Init, after it, and after the ad-SDK
 * channel is switched on. The member `now` serves as the tracker's clock, so a test moves time
 * forward by adding to it.
 */
#include "debug/QorEventTest.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "events/EventSystemHostTest.h"
#include "foundation/OrvaneSetting.h"

namespace {

using namespace QorEventSystem;

class QorEventTestScreenTest : public EventSystemHostTest {
protected:
    QorEventTest* screen = nullptr;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();

    void SetUp() override {
        EventSystemHostTest::SetUp();
        QorEventClock::UtcNowSource = [this] { return now; };
        engine::GameObject* go = engine::GameObject::Create("QorEventTest");
        // The object stays inactive until its three button fields are filled, so that activation
        // finds them set.
        go->SetActive(false);
        screen = go->AddComponent<QorEventTest>();
        for (auto* field : {&screen->Behavior1Button, &screen->NativeAdImpressionButton,
                            &screen->AdSDKRequestButton})
            *field = engine::GameObject::Create("button")->AddComponent<engine::Button>();
        go->SetActive(true);
    }
};

TEST_F(QorEventTestScreenTest, ButtonsFireSampleRecordsOnceTheTrackerRuns) {
    screen->Behavior1Button.Get()->Press();
    screen->AdSDKRequestButton.Get()->Press();  // before init: nothing
    OrvaneSetting::SetString(QorEventTracker::kAdvertizeId, "ad-1");
    Init();
    money->CompleteAll(true);
    for (int i = 0; i < 4; ++i) screen->Behavior1Button.Get()->Press();
    // Four names and no more: the press made before Init is not queued for later.
    ASSERT_EQ(behavior->uploads.size(), 1u);
    EXPECT_EQ(behavior->Names(0), std::vector<std::string>(4, "app_launch"));

    now += std::chrono::seconds(6);  // the monetization channel's gap since its last count send
    screen->NativeAdImpressionButton.Get()->Press();
    ASSERT_EQ(money->uploads.size(), 1u);
    // Read from the end, so the check does not depend on what else the batch carries before the ad
    // record.
    auto rec = money->Batch(0)["events"].back();
    EXPECT_EQ(rec["event_name"], "ad_imp");
    EXPECT_EQ(rec["ad_platform"], "admob");
    EXPECT_EQ(rec["placement_key"], "test_placement_key");
    EXPECT_EQ(rec["place"], "test_scenario");
    EXPECT_EQ(rec["received_reward"], true);

    screen->AdSDKRequestButton.Get()->Press();  // the ad-SDK channel is still off
    EXPECT_TRUE(
        Tracker()
            .mAdSDKInternalEventHandler->mSenderController->mBatchedEventsModel.events.empty());
    Tracker().SetAdInternalEventEnable(true);
    screen->AdSDKRequestButton.Get()->Press();
    // A size of 1 also shows that the two earlier presses were dropped and not held back until the
    // channel opened.
    ASSERT_EQ(
        Tracker().mAdSDKInternalEventHandler->mSenderController->mBatchedEventsModel.events.size(),
        1u);
    EXPECT_EQ(Tracker()
                  .mAdSDKInternalEventHandler->mSenderController->mBatchedEventsModel.events[0]
                  .event_name,
              "request");
}

}  // namespace
