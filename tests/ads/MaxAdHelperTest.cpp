/*
 * Holds the interstitial and the rewarded wrapper to the same loading, retry and show rules by
 * running both through one table of closures. Most tests call the wrappers' event handlers
 * directly and then compare the calls recorded by AdNetwork, the captured log or the requested
 * delays. The fixture catches delayed reloads instead of letting them wait, which keeps waits of
 * up to 2048 seconds out of the run. Two tests remove that hook and let frames or an advanced
 * clock carry a load through to its retry or its show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/Log.h"
#include "services/ads/MaxInterstitialHelper.h"
#include "services/ads/MaxRewardedAdHelper.h"

using engine::AdNetwork;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The two wrappers behind one face, so each behaviour is checked on both.
struct Wrapper {
    std::string name;
    std::string unit;
    std::string loadCall;  // the plug-in call a load makes, without the unit
    std::function<void()> initialize;
    std::function<void(const std::string&, int)> loadFailed;
    std::function<void(const std::string&)> loaded;
    std::function<void(const std::string&)> displayed;
    // Returns a reference to the wrapper's own counters, so a test reads the live value after each
    // event rather than a copy taken when the table was built.
    std::function<std::map<std::string, int>&()> retries;
    std::function<bool()> isReady;
    // Takes a callback without arguments; each table entry adapts it to its wrapper's delegate,
    // which also receives the unit.
    std::function<void(std::function<void()>)> onDisplayed;
};

// Builds the table from the current instances, and the closures keep those raw pointers, so it is
// called inside a test and not stored beyond it. The interstitial entry comes first, and the retry
// test relies on that order when it checks the first and last owner.
std::vector<Wrapper> Wrappers() {
    auto* i = MaxInterstitialHelper::Instance();
    auto* r = MaxRewardedAdHelper::Instance();
    return {
        {"interstitial", AdsTest::kInterstitialUnit,
         "LoadInterstitial:", [i] { i->InitializeInterstitialAds(); },
         [i](const std::string& u, int c) { i->OnInterstitialLoadFailedEvent(u, c); },
         [i](const std::string& u) { i->OnInterstitialLoadedEvent(u); },
         [i](const std::string& u) { i->OnInterstitialDisplayedEvent(u); },
         [i]() -> std::map<std::string, int>& { return i->retryAttemptDic; },
         [i] { return i->IsReady(); },
         [i](std::function<void()> f) {
             i->onInterstitialDisplayedEvent = [f](const std::string&) { f(); };
         }},
        {"rewarded", AdsTest::kRewardedUnit, "LoadRewardedAd:", [r] { r->InitializeRewardedAds(); },
         [r](const std::string& u, int c) { r->OnRewardedAdLoadFailedEvent(u, c); },
         [r](const std::string& u) { r->OnRewardedAdLoadedEvent(u); },
         [r](const std::string& u) { r->OnRewardedAdDisplayedEvent(u); },
         [r]() -> std::map<std::string, int>& { return r->retryAttemptDic; },
         [r] { return r->IsReady(); },
         [r](std::function<void()> f) {
             r->onRewardedDisplayedEvent = [f](const std::string&) { f(); };
         }},
    };
}

class MaxAdHelperTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Stores the request instead of scheduling it, so a test decides if and when the reload
        // runs. The three vectors are filled together: the same index describes the same request
        // until a test clears one of them.
        AdsSettings::delayedCallOverride = [this](const std::string& owner, float seconds,
                                                  std::function<void()> call) {
            delays.push_back(seconds);
            owners.push_back(owner);
            pending.push_back(std::move(call));
        };
    }
    std::vector<float> delays;
    std::vector<std::string> owners;
    std::vector<std::function<void()>> pending;
};

TEST_F(MaxAdHelperTest, FailedLoadsRetryAfterDoublingDelaysAndASuccessResetsThem) {
    for (const Wrapper& w : Wrappers()) {
        delays.clear();
        w.initialize();
        // The wait is 2 to the power of the failures in a row: three failures give 2, 4 and 8
        // seconds. The successful load sets the count back to 0, so the next failure waits 2
        // seconds again.
        for (int n = 0; n < 3; ++n) w.loadFailed(w.unit, 204);
        w.loaded(w.unit);
        EXPECT_EQ(w.retries()[w.unit], 0) << w.name;
        w.loadFailed(w.unit, 204);
        EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 2})) << w.name;
    }
    // Unlike the delays, the owners are not cleared between the wrappers, so the first entry comes
    // from the interstitial pass and the last from the rewarded one.
    EXPECT_EQ(owners.front(), "MaxInterstitialHelper");
    EXPECT_EQ(owners.back(), "MaxRewardedAdHelper");
}

TEST_F(MaxAdHelperTest, EleventhFailureWaits2048SecondsAndIsLoggedTwice) {
    for (const Wrapper& w : Wrappers()) {
        delays.clear();
        w.initialize();
        // A new capture for each wrapper keeps the first one's "more than" error from failing the
        // check that the second has not logged it yet.
        LogCapture logs;
        // Ten failures reach a wait of 1024 seconds without the extra error. The eleventh doubles
        // it to 2048 and adds that error, yet still requests a reload, hence eleven delays.
        for (int n = 0; n < 10; ++n) w.loadFailed(w.unit, 5);
        EXPECT_FALSE(logs.Contains("more than", LogLevel::Error)) << w.name;
        w.loadFailed(w.unit, 5);
        ASSERT_EQ(delays.size(), 11u);
        EXPECT_FLOAT_EQ(delays.back(), 2048.0f) << w.name;
        EXPECT_TRUE(
            logs.Contains("adUnitId:" + w.unit + " load failed, errorCode:5", LogLevel::Error));
        EXPECT_TRUE(logs.Contains(
            "adUnitId:" + w.unit + " load failed more than 11 times, errorCode:5", LogLevel::Error))
            << w.name;
    }
}

TEST_F(MaxAdHelperTest, DelayedReloadLoadsTheDefaultUnitWhicheverUnitFailed) {
    for (const Wrapper& w : Wrappers()) {
        pending.clear();
        w.initialize();
        // Initializing already made a load call; clearing it leaves the reload as the only
        // recorded call.
        AdNetwork::ClearRecords();
        w.loadFailed("some-other-unit", 1);
        ASSERT_EQ(pending.size(), 1u);
        pending.front()();
        EXPECT_EQ(AdNetwork::Calls(), std::vector<std::string>{w.loadCall + w.unit}) << w.name;
    }
}

TEST_F(MaxAdHelperTest, TheReloadRunsOnTheComponentAfterItsDelayInGameTime) {
    AdsSettings::delayedCallOverride = nullptr;
    // With nothing filled and no load delay, every load fails almost at once, which leaves the
    // retry wait as the only time that matters.
    AdNetwork::SetFillRate(0.0);
    AdNetwork::SetLoadDelay(0.0f);
    MaxInterstitialHelper::Instance()->InitializeInterstitialAds();
    Frames(2);  // the first load fails
    EXPECT_EQ(CountCalls("LoadInterstitial:int-unit"), 1);
    // 120 frames cover the two seconds and the 5 extra ones leave room for the reload and its
    // failure. The following wait of 4 seconds is far from over, so exactly two loads are counted.
    Frames(2 * 60 + 5);  // two seconds later it loads again, and fails again (next wait: 4 s)
    EXPECT_EQ(CountCalls("LoadInterstitial:int-unit"), 2);
    EXPECT_EQ(MaxInterstitialHelper::Instance()->retryAttemptDic["int-unit"], 2);
}

TEST_F(MaxAdHelperTest, DisplayedStartsTheNextLoadBeforeThePolicyHears) {
    for (const Wrapper& w : Wrappers()) {
        w.initialize();
        AdNetwork::ClearRecords();
        std::vector<std::string> callsWhenHeard;
        // Copies the call list at the moment the delegate fires. Comparing the list after the
        // event would pass with either order, while this copy holds the load only if it was
        // requested before the delegate was raised.
        w.onDisplayed([&] { callsWhenHeard = AdNetwork::Calls(); });
        w.displayed(w.unit);
        EXPECT_EQ(callsWhenHeard, std::vector<std::string>{w.loadCall + w.unit}) << w.name;
    }
}

TEST_F(MaxAdHelperTest, WithoutAnAdUnitNothingReachesThePlugIn) {
    SetAdUnits("", "", kBannerUnit);
    // One capture spans both wrappers, so the totals below are sums over the two.
    LogCapture logs;
    for (const Wrapper& w : Wrappers()) {
        w.initialize();
        EXPECT_FALSE(w.isReady()) << w.name;
        EXPECT_FALSE(w.isReady()) << w.name;
    }
    MaxInterstitialHelper::Instance()->Show();
    MaxRewardedAdHelper::Instance()->Show();
    EXPECT_TRUE(AdNetwork::Calls().empty());
    int readyErrors = 0, loadErrors = 0, showErrors = 0;
    for (const auto& r : logs.Records()) {
        if (r.level != LogLevel::Error) continue;
        readyErrors += r.message == "IsReady adUnitId error";
        loadErrors += r.message == "Load adUnitId error";
        showErrors += r.message == "Show adUnitId error";
    }
    // Two wrappers asked twice each give 4, so the error is repeated on every call, and the two
    // Show calls add none of this kind. Each initialize accounts for one load error and each Show
    // for one show error.
    EXPECT_EQ(readyErrors, 4);  // every call
    EXPECT_EQ(loadErrors, 2);
    EXPECT_EQ(showErrors, 2);
}

TEST_F(MaxAdHelperTest, RewardReportOnlyRaisesTheRewardDelegate) {
    auto* r = MaxRewardedAdHelper::Instance();
    r->InitializeRewardedAds();
    // A count other than 0 makes an unwanted reset visible: the reward report must neither touch
    // the retries nor start a load.
    r->retryAttemptDic[kRewardedUnit] = 3;
    AdNetwork::ClearRecords();
    std::vector<std::string> heard;
    r->onRewardedReceivedRewardEvent = [&](const std::string& u,
                                           const engine::AdNetworkReward& reward) {
        heard.push_back("reward:" + u + ":" + reward.Label);
    };
    r->onRewardedHiddenEvent = [&](const std::string&) { heard.push_back("hidden"); };
    r->onRewardedFailedEvent = [&](const std::string&, int) { heard.push_back("failed"); };
    r->OnRewardedAdReceivedRewardEvent(kRewardedUnit, {"gems", 2});
    EXPECT_EQ(heard, std::vector<std::string>{"reward:rew-unit:gems"});
    EXPECT_TRUE(AdNetwork::Calls().empty());
    EXPECT_EQ(r->retryAttemptDic[kRewardedUnit], 3);
}

TEST_F(MaxAdHelperTest, LoadAdsCountsEachNewUnitOnceAndReportsARepeat) {
    auto* i = MaxInterstitialHelper::Instance();
    i->InitializeInterstitialAds();
    // Gives "b" an earlier count, so LoadAds meets one new unit and one known one. The known unit
    // keeps its 4 and causes the single error, but it is still loaded like the new one.
    i->retryAttemptDic["b"] = 4;
    AdNetwork::ClearRecords();
    LogCapture logs;
    i->LoadAds({"a", "b"});
    EXPECT_EQ(AdNetwork::Calls(),
              (std::vector<std::string>{"LoadInterstitial:a", "LoadInterstitial:b"}));
    EXPECT_EQ(i->retryAttemptDic["a"], 0);
    EXPECT_EQ(i->retryAttemptDic["b"], 4);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
}

TEST_F(MaxAdHelperTest, WrappersKeepOneAdLoadedThroughTheStandIn) {
    AdsSettings::delayedCallOverride = nullptr;
    auto* r = MaxRewardedAdHelper::Instance();
    std::vector<std::string> heard;
    r->InitializeRewardedAds();
    r->onRewardedDisplayedEvent = [&](const std::string&) { heard.push_back("displayed"); };
    r->onRewardedReceivedRewardEvent = [&](const std::string&, const engine::AdNetworkReward&) {
        heard.push_back("reward");
    };
    r->onRewardedHiddenEvent = [&](const std::string&) { heard.push_back("hidden"); };
    Advance(1.0f);
    ASSERT_TRUE(r->IsReady());
    r->Show();
    Advance(0.0f);
    Advance(10.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "reward", "hidden"}));
    // The next load was requested when the ad was displayed, so no further call is needed here,
    // only time for it to finish.
    Advance(1.0f);
    EXPECT_TRUE(r->IsReady()) << "reloaded after the show";
}

}  // namespace
