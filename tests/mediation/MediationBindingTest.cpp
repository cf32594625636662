/*
 * Drives the Android ad helpers and attribution service against a simulated Java SDK and checks
 * how its reports come back to C++ listeners. Ad reports are queued and run when Frames steps the
 * main thread, whereas attribution reports run directly on the Java thread. The order of
 * registration matters: a show carries the ad listeners set before it, and an attribution proxy
 * carries those present when the key is set.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "MediationFixture.h"
#include "engine/core/MainThread.h"
#include "services/mediation/MediationServicesAndroid.h"

using GameMediation::Scripts::Platform::AdInfoPtr;
using GameMediation::Scripts::Platform::MediationAdBase;
using AdState = MediationAdBase::AdState;

namespace {

using MediationBindingTest = MediationTest;

// Flattens an ad into one string so that whole sequences of reports can be compared.
// std::to_string writes six decimals, so a price of 0.25 reads "0.250000"; a null pointer reads
// "null".
std::string Describe(const AdInfoPtr& info) {
    return info ? info->AdUnitIdentifier + "/" + info->NetworkName + "/" +
                      std::to_string(info->Price) + "/" + info->Currency
                : "null";
}

TEST_F(MediationBindingTest, AdStateNamesParseIgnoringCaseAndReachTheMainThread) {
    struct Case {
        const char* name;
        AdState state;
        bool withAd;
    };
    // Three spellings of one name must give the same state, and a name that matches no state,
    // "Gone", falls back to Loading. The second case sends no ad, to show that a null ad does not
    // stop the state from arriving.
    const Case cases[] = {{"READY", AdState::Ready, true},
                          {"Ready", AdState::Ready, false},
                          {"ready", AdState::Ready, true},
                          {"EXTREMEREADY", AdState::ExtremeReady, true},
                          {"Gone", AdState::Loading, true}};
    auto& rewarded = MivraMediation::MediationRewardedVideoHelper::Instance();
    std::vector<std::string> heard;
    bool onMain = true;
    rewarded.AddAdStatsChangedListener([&](AdState state, AdInfoPtr ad) {
        heard.push_back(std::string(GameMediation::Scripts::Platform::ToString(state)) + ":" +
                        Describe(ad));
        // Accumulated with &= so that one call on another thread leaves the flag false even if
        // later calls are on the main thread.
        onMain &= engine::MainThread::IsMainThread();
    });
    // An ASSERT, because with no listener registered on the Java side the reports below would
    // reach nobody.
    ASSERT_EQ(Sim::AdStatsListeners(Sim::AdKind::Rewarded).size(), 1u);
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        Sim::ReportAdStatsChange(Sim::AdKind::Rewarded, c.name,
                                 c.withAd ? Sim::MakeAd("u", "net", 0.25, "USD") : nullptr);
        expected.push_back(std::string(GameMediation::Scripts::Platform::ToString(c.state)) + ":" +
                           (c.withAd ? "u/net/0.250000/USD" : "null"));
    }
    // Letting the Java thread finish first gives the emptiness check its meaning: the reports have
    // been made by then and are held back only by the missing frame step.
    engine::JavaBridge::WaitForJavaThread();
    EXPECT_TRUE(heard.empty()) << "reports wait for the main thread's next frame step";
    Frames(1);
    EXPECT_EQ(heard, expected);  // in arrival order, all in one step
    EXPECT_TRUE(onMain);
}

TEST_F(MediationBindingTest, ShowCarriesTheListenersOfItsMomentAndReportsInOrder) {
    auto& interstitial = MivraMediation::MediationInterstitialHelper::Instance();
    std::vector<std::string> heard;
    interstitial.OnAdDisplayed([&](AdInfoPtr ad) { heard.push_back("displayed:" + Describe(ad)); });
    interstitial.OnAdHidden([&](AdInfoPtr ad, bool reward) {
        heard.push_back("hidden:" + std::string(reward ? "reward" : "none") + ":" + Describe(ad));
    });
    Sim::SetReady(Sim::AdKind::Interstitial, true);
    // With the ad marked ready, the simulated SDK reports displayed and then hidden by itself;
    // these are the two entries expected below, and the hidden one carries no reward.
    interstitial.Show("int", "finish");
    // Set after the show: that show's reports do not see it.
    interstitial.OnAdDisplayed([&](AdInfoPtr) { heard.push_back("late listener"); });
    // Both reports go to the listener that Show handed over. It was built without clicked or
    // failed callbacks, so they must pass without effect.
    Sim::ReportToAdListener(Sim::AdKind::Interstitial, "onAdClicked", {nullptr});
    Sim::ReportToAdListener(Sim::AdKind::Interstitial, "onAdDisplayFailed", {nullptr, 3});
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed:int/Simulated/0.000000/USD",
                                               "hidden:none:int/Simulated/0.000000/USD"}))
        << "clicked and failed had no listener when the show was made";
    EXPECT_EQ(Sim::Calls().back(),
              "interstitial.show:int:finish:android.app.Activity:"
              "com.mivra.mediation.external.MediationAdListener");
}

TEST_F(MediationBindingTest, NullAdsArriveAsNullAndFailuresCarryTheirCode) {
    auto& rewarded = MivraMediation::MediationRewardedVideoHelper::Instance();
    std::vector<std::string> heard;
    rewarded.OnAdDisplayFailed([&](AdInfoPtr ad, int code) {
        heard.push_back(Describe(ad) + ":" + std::to_string(code));
    });
    rewarded.OnAdClicked([&](AdInfoPtr ad) { heard.push_back("clicked:" + Describe(ad)); });
    rewarded.Show("r", "p");  // not ready: the simulated SDK reports a failed display
    Sim::ReportToAdListener(Sim::AdKind::Rewarded, "onAdDisplayFailed", {nullptr, 7});
    Sim::ReportToAdListener(Sim::AdKind::Rewarded, "onAdClicked", {nullptr});
    Frames(1);
    // The first entry comes from Show itself, with a filled ad and code -1. The other two come
    // from the explicit reports, whose null ads reach the callbacks as null pointers, so a
    // listener must check before dereferencing.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"r/Simulated/0.000000/USD:-1", "null:7", "clicked:null"}));
}

TEST_F(MediationBindingTest, ACallbackThatThrowsLeavesTheRestForTheNextFrame) {
    auto& banner = MivraMediation::MediationBannerHelper::Instance();
    std::vector<std::string> heard;
    banner.OnAdDisplayed([&](AdInfoPtr) {
        heard.push_back("throws");
        throw std::runtime_error("listener failed");
    });
    banner.OnAdClicked([&](AdInfoPtr) { heard.push_back("clicked"); });
    banner.Show("b", "home", MivraMediation::MediationSdkBase::AdViewPosition::BottomCenter);
    Sim::ReportToAdListener(Sim::AdKind::Banner, "onAdDisplayed", {nullptr});
    Sim::ReportToAdListener(Sim::AdKind::Banner, "onAdClicked", {nullptr});
    Sim::ReportToAdListener(Sim::AdKind::Banner, "onAdClicked", {nullptr});
    // Three reports are queued: displayed, clicked, clicked. The first one throws, which ends this
    // step without the exception reaching the test body. It has already left the queue, so two
    // stay pending and the next frame runs both; the failed callback is not retried.
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"throws"});
    EXPECT_EQ(GameMediation::Scripts::MediationMainThreadDispatcher::PendingCount(), 2u);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"throws", "clicked", "clicked"}));
}

TEST_F(MediationBindingTest, AttributionListenersAreThoseOfTheMomentTheKeyIsSet) {
    GameMediation::Scripts::Platform::Android::MediationAppsflyerServiceAndroid service;
    // The key is set before any listener is added, so this proxy is built around empty callbacks
    // and stays that way when listeners are added later.
    service.SetAppsflyerKey("key", "ios-id");
    auto early = Sim::LastAppsflyerListener();
    ASSERT_NE(early, nullptr);
    std::vector<std::string> heard;
    bool onMain = true;
    service.AddUserCategoryChangedListener([&](bool v) {
        heard.push_back(std::string("category:") + (v ? "true" : "false"));
        onMain = engine::MainThread::IsMainThread();
    });
    service.AddAppsflyerConversationDataChangedListener(
        [&](bool v) { heard.push_back(std::string("data:") + (v ? "true" : "false")); });
    engine::JavaBridge::InvokeProxy(early, "onUserCategoryChanged", {true});
    engine::JavaBridge::WaitForJavaThread();
    EXPECT_TRUE(heard.empty()) << "the first proxy holds empty callbacks";

    // Setting the key again makes a new proxy, and this one picks up the two listeners added
    // above.
    service.SetAppsflyerKey("key", "ios-id");
    auto later = Sim::LastAppsflyerListener();
    engine::JavaBridge::InvokeProxy(later, "onUserCategoryChanged", {true});
    engine::JavaBridge::InvokeProxy(later, "onAppsflyerConversationDataChanged", {false});
    engine::JavaBridge::WaitForJavaThread();
    // No frame is stepped before this check: attribution listeners run on the Java thread, so code
    // in them must not assume the main thread.
    EXPECT_EQ(heard, (std::vector<std::string>{"category:true", "data:false"}));
    EXPECT_FALSE(onMain);

    Sim::SetAppsflyerAnswer("getMediaSource", std::string("organic"));
    Sim::SetAppsflyerAnswer("isFirstLaunch", true);
    EXPECT_EQ(service.GetMediaSource(), "organic");
    EXPECT_TRUE(service.IsFirstLaunch());
    EXPECT_EQ(service.GetData<std::string>("missing", "fallback"), "fallback");
    service.TrackEvent("purchase", "{}");
    const auto calls = Sim::Calls();
    // The recorded call carries the key alone; the second argument, "ios-id", does not appear in
    // it.
    EXPECT_EQ(calls.front(), "appsflyer.setAppsflyerKey:key");
    EXPECT_EQ(calls.back(), "appsflyer.trackEvent:purchase:{}");
}

TEST_F(MediationBindingTest, HashMapsAreMadeOfJavaStrings) {
    using GameMediation::Scripts::Platform::Android::MediationSdkUtilsAndroid;
    // An absent map becomes a null Java reference, not an empty HashMap.
    EXPECT_TRUE(MediationSdkUtilsAndroid::ConvertHashMap(std::nullopt).isNull());
    auto map = MediationSdkUtilsAndroid::ConvertHashMap(
        std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}});
    EXPECT_FALSE(map.isNull());
    EXPECT_EQ(Sim::LastHashMap(), (std::vector<std::string>{"a=1", "b=2"}));
}

}  // namespace
