#include "services/analytics/DotEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "AnalyticsHostTest.h"
#include "RecordingSink.h"

namespace {

class DotEventTest : public AnalyticsHostTest {
protected:
    std::vector<std::string> lines;

    void SetUp() override {
        AnalyticsHostTest::SetUp();
        RecordingSink::lines = &lines;
        EventLogger::Instance()->AddEventLogger<RecordingSink>().tag = "s";
        DotEvent::IsPlayFirstTrigger = false;
    }
    void TearDown() override {
        RecordingSink::lines = nullptr;
        AnalyticsHostTest::TearDown();
    }
};

TEST(DotEventBins, TotalTimeRoundsToTheNearestTenWithHalvesUp) {
    const std::vector<std::pair<float, int>> cases = {
        {3.0f, 10},  {10.0f, 10}, {-4.0f, 10}, {NAN, 10},   {14.9f, 10},
        {15.0f, 20}, {26.0f, 30}, {34.9f, 30}, {35.0f, 40}, {20.0f, 20}};
    for (auto [seconds, bin] : cases) EXPECT_EQ(DotEvent::GetLinerInt(seconds), bin) << seconds;
}

TEST_F(DotEventTest, OperationsSendTheirNamesAndTextParameters) {
    struct Case {
        std::function<void()> call;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {[] { DotEvent::FinishPainting("m1", 30, "c", 15.0f); },
         {"s:2:FinishPainting:metaID=m1,mapSize=30,categoryID=c,totalTime=20",
          "s:2:finish_medium:metaID=m1"}},
        {[] { DotEvent::FinishPainting("m1", 20, "c", 3.0f); },
         {"s:2:FinishPainting:metaID=m1,mapSize=20,categoryID=c,totalTime=10"}},
        {[] { DotEvent::StartWatchVideo("UnlockColor", true); },
         {"s:2:StartWatchVideo:reason=UnlockColor,is_reward=True"}},
        {[] { DotEvent::ReceiveAppConfig(2.5f, DotEvent::Result::failure, "timeout"); },
         {"s:2:ReceiveAppConfig:time=2.5,status=failure,message=timeout"}},
        {[] { DotEvent::FirstLaunchUserState(true, false, true, false, 12.5f); },
         {"s:2:FirstLaunchUserState:hasAFStatus=True,isAdUser=False,hasConfig=True,"
          "isRelease=False,waitTime=12.5"}},
        {[] { DotEvent::OpenGiftBox(false); }, {"s:2:OpenGiftBox:isunlocked=no"}},
        {[] { DotEvent::ClickGuideSkip(3); }, {"s:2:ClickGuideSkip:where=step3"}},
        {[] { DotEvent::begin_medium_part(2, "m"); }, {"s:2:begin_medium_part2:metaID=m"}},
        {[] { DotEvent::UnlockRandom(EProp::Floor, ERarity::Epic); },
         {"s:2:UnlockRandom:where=UnlockBackgroundEpic"}},
        {[] { DotEvent::UnlockRandom(EProp::Trigger, ERarity::Epic); }, {}},
        {[] { DotEvent::IntVideoNotReady(); }, {"s:2:IntVideoNotReady:null"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        lines.clear();
        cases[i].call();
        EXPECT_EQ(lines, cases[i].expected);
    }
}

TEST_F(DotEventTest, FirstPaintingOfTheInstallIsReportedOnceMore) {
    DotEvent::BeginPainting("m", 20, "c");
    DotEvent::BeginPainting("m", 50, "c");
    EXPECT_EQ(lines,
              (std::vector<std::string>{"s:2:BeginPainting1:metaID=m,mapSize=20,categoryID=c",
                                        "s:2:BeginPic1:metaID=m,mapSize=20",
                                        "s:2:BeginPainting1:metaID=m,mapSize=50,categoryID=c",
                                        "s:2:begin_large:metaID=m"}));
    engine::PreferenceStore::Global().Reload();
    EXPECT_EQ(engine::PreferenceStore::Global().GetInt("BeginPic1", 0), 1);
}

TEST_F(DotEventTest, FirstTriggerOfTheRunAddsItsOwnEvent) {
    DotEvent::FinishChooseTrigger(7, 1.5f, 10);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "s:2:FinishChooseTrigger_Pic1:triggerID=7,angle=1.5");
    lines.clear();
    DotEvent::FinishChooseTrigger(7, 1.5f, 10);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"s:2:FinishChooseTrigger:triggerID=7,angle=1.5",
                                        "s:2:FinishChooseTrigger_small:triggerID=7,angle=1.5"}));
}

TEST_F(DotEventTest, FinishCountIsReportedUpToTwentyAndKeptCounting) {
    for (int i = 0; i < 21; ++i) DotEvent::Finishcount();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "s:2:Finishcount1:null");
    EXPECT_EQ(lines.back(), "s:2:Finishcount20:null");
    engine::PreferenceStore::Global().Reload();
    EXPECT_EQ(engine::PreferenceStore::Global().GetInt("Finishcount", 0), 21);
}

}  // namespace
