/*
 * Covers the layers around the Java binding: version, property and colour helpers, plain records,
 * the inert editor implementations, and the SDK facade with its ad wrappers. The facade tests call
 * the singletons and compare the simulator's call record, which grows through a test until it is
 * cleared, so comparing the whole list pins both the content and the order of calls. The
 * initialised listener runs on the Java thread, so tests wait for that thread before reading what
 * the listener wrote.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MediationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "services/mediation/MediationEditorPlatform.h"
#include "services/mediation/MediationSdkBase.h"
#include "services/mediation/MediationSdkUtils.h"

using MivraMediation::MediationSdk;
using MivraMediation::MediationSdkBase;
using MivraMediation::MediationSdkUtils;

namespace {

TEST(MediationSdkUtilsTest, VersionsComparePieceByPiece) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Pieces compare as numbers, not text: "1.10" beats "1.9" because 10 > 9. A missing or
    // non-numeric piece counts as 0, so "1" equals "1.0", "1.a" equals "1.0", and the empty string
    // equals "0.0".
    const Case cases[] = {{"1.10", "1.9", 1},   {"1.0", "1", 0},           {"1.a", "1.0", 0},
                          {"2.0.1", "2.1", -1}, {"5.1.5.0", "5.1.5.0", 0}, {"", "0.0", 0},
                          {"10", "9.9.9", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(MediationSdkUtils::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // The Android part decides first: 5.1.5 beats 5.1.4 even though the iOS part is lower. In the
    // next check the Android parts tie, so iOS 5.0 against 5.2 gives -1.
    EXPECT_EQ(MediationSdkUtils::CompareOrvaneMediationVersions("android5.1.5_ios5.0",
                                                                "android5.1.4_ios6.0"),
              1);
    EXPECT_EQ(
        MediationSdkUtils::CompareOrvaneMediationVersions("android5.1_ios5.0", "android5.1_ios5.2"),
        -1);
}

TEST(MediationSdkUtilsTest, PropertyStringsAndColours) {
    // A pair lacking either its key or its value is dropped whole.
    const MediationSdkUtils::Pairs pairs = {
        {"a", "1"}, {"skipped", std::nullopt}, {std::nullopt, "x"}, {"b", "2"}};
    // Each key is followed by 0x1C and each value by 0x1D, including the last. The literals are
    // split because a hex escape takes in every hex digit after it: "\x1C1" or "\x1Db" in one
    // literal would be read as a single, different escape.
    EXPECT_EQ(MediationSdkUtils::DictToPropsString(pairs),
              "a\x1C"
              "1\x1D"
              "b\x1C"
              "2\x1D");
    EXPECT_EQ(MediationSdkUtils::DictToPropsString(std::nullopt), "");

    // Lines with an empty key or no equals sign are skipped, a repeated key keeps its first value,
    // and the split is at the first equals sign, so "x=a=b" gives x the value "a=b".
    const auto dict = MediationSdkUtils::PropsStringToDict("k=v\n=nokey\nk=second\nnoeq\nx=a=b");
    EXPECT_EQ(dict, (std::map<std::string, std::string>{{"k", "v"}, {"x", "a=b"}}));

    // Alpha comes first in the text, although it is the last argument. Channels scale to 255 and
    // round: 0.5 gives 127.5, written as 80 (128), and an alpha of 0.2 gives 51, written as 33.
    EXPECT_EQ(MediationSdkUtils::ParseColor(1.0f, 0.5f, 0.0f, 1.0f), "#FFFF8000");
    EXPECT_EQ(MediationSdkUtils::ParseColor(0.0f, 0.0f, 1.0f, 0.2f), "#330000FF");
    EXPECT_FALSE(MediationSdkUtils::IsTablet());
    EXPECT_EQ(MediationSdkUtils::GetScreenDensity(), -1.0f);
    // A position of 0 requires the metadata to begin with this key, followed by the same separator
    // that DictToPropsString puts after a key.
    EXPECT_EQ(MediationSdkBase::GenerateMetaData().find("OrvaneVersion\x1C"), 0u);
}

TEST(MediationSdkBaseTest, RecordsPrintAndRewardsAreValidOnlyWithLabelAndAmount) {
    MediationSdkBase::AdInfo info{"unit", "net", 1.5, "USD"};
    // The currency is part of the record but not of its printed form.
    EXPECT_EQ(info.ToString(), "[AdInfo adUnitIdentifier: unit, networkName: net, Price : 1.5]");
    struct Case {
        MediationSdkBase::Reward reward;
        bool valid;
    };
    // The amount must be above zero, so 0 fails just as -1 does, and an empty label fails whatever
    // the amount.
    const Case cases[] = {
        {{"coins", 5}, true}, {{"coins", 0}, false}, {{"", 5}, false}, {{"coins", -1}, false}};
    for (const auto& c : cases) EXPECT_EQ(c.reward.IsValid(), c.valid) << c.reward.ToString();
    EXPECT_EQ((MediationSdkBase::Reward{"coins", 5}.ToString()), "Reward: 5 coins");
}

TEST(MediationEditorTest, InertSdkReportsAtOnceAndAnswersSafeValues) {
    GameMediation::Scripts::Platform::MediationSdkEditor sdk;
    bool called = false;
    sdk.InitializeSdk({"a"}, [&](const MediationSdkBase::SdkConfiguration& c) {
        // The flag turns true only if the listener ran and was given UNKNOWN, so one check covers
        // both.
        called = c.ConsentDialogState == MediationSdkBase::ConsentDialogState::UNKNOWN;
    });
    EXPECT_TRUE(called);  // before InitializeSdk returned
    GameMediation::Scripts::Platform::Editor::MediationRewardedAdHelperEditor rewarded;
    EXPECT_FALSE(rewarded.IsReady("u"));
    EXPECT_FALSE(rewarded.IsExtremeReady("u"));
    GameMediation::Scripts::Platform::MediationAppsflyerServiceEditor attribution;
    EXPECT_EQ(attribution.GetMediaSource(), "editor");
    EXPECT_EQ(attribution.GetData<std::string>("k", "d"), "d");
    EXPECT_FALSE(attribution.IsFirstLaunch());
}

using MediationFacadeTest = MediationTest;

TEST_F(MediationFacadeTest, SetUpCallsReachTheJavaSdkInTheirForm) {
    MediationSdk& sdk = MediationSdk::Instance();
    EXPECT_NE(engine::GameObject::Find("MediationMainThreadDispatcher"), nullptr);
    sdk.SetUserGroup("B");
    sdk.SetTestMode(true);
    sdk.SetVerboseLogging(false);
    sdk.SetUserId("u1");
    sdk.InitializeSdk({"RewardedAdUnitId", "InterstitialAdUnitId", "BottomBannerAdUnitId"});
    sdk.ShowMediationDebugger();
    // The user id set above is not echoed here, and the getter leaves no entry in the call record
    // compared below.
    EXPECT_EQ(sdk.GetCustomUserId(), "");
    EXPECT_STREQ(MediationSdk::Version, "5.1.5.0");
    EXPECT_EQ(Sim::Calls(),
              (std::vector<std::string>{
                  "settings.setUserGroup:B", "settings.setTestMode:true",
                  "settings.setVerboseLogging:false", "settings.setUserId:u1",
                  "sdk.initializeSdk:RewardedAdUnitId,InterstitialAdUnitId,BottomBannerAdUnitId",
                  "sdk.showMediationDebugger"}));
}

TEST_F(MediationFacadeTest, BehaviourEventsAreSentAsJsonObjectText) {
    struct Case {
        MivraMediation::EventParameters parameters;
        std::string sent;
    };
    // Null, an empty object and an array are all sent as "{}", so the Java side is handed object
    // text in each case. Keys keep the order they were given in: "b" stays ahead of "a".
    const std::vector<Case> cases = {
        {nullptr, "events.trackBehaviourEvent:e:{}"},
        {MivraMediation::EventParameters::object(), "events.trackBehaviourEvent:e:{}"},
        {{{"b", "x"}, {"a", 2}}, R"(events.trackBehaviourEvent:e:{"b":"x","a":2})"},
        {MivraMediation::EventParameters::array({1, 2}), "events.trackBehaviourEvent:e:{}"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the comparison is with a list of exactly one call.
        Sim::ClearCalls();
        MediationSdk::Instance().TrackBehaviourEvent("e", c.parameters);
        EXPECT_EQ(Sim::Calls(), std::vector<std::string>{c.sent});
    }
    Sim::ClearCalls();
    MediationSdk::Instance().Flush();
    MivraMediation::MediationFacebookSdkService::Instance().TrackFbEvent("fb", 2.5, nullptr);
    EXPECT_EQ(Sim::Calls(),
              (std::vector<std::string>{"events.flush", "facebook.trackFBEvent:fb:2.5:{}"}));
}

TEST_F(MediationFacadeTest, InitialisedListenerRunsOnTheJavaThreadWithTheConsentState) {
    struct Case {
        const char* name;
        MediationSdkBase::ConsentDialogState state;
    };
    // Names match whatever their case, and an unrecognised one such as "SOMETHING" maps to
    // UNKNOWN.
    const Case cases[] = {{"APPLIES", MediationSdkBase::ConsentDialogState::APPLIES},
                          {"does_not_apply", MediationSdkBase::ConsentDialogState::DOES_NOT_APPLY},
                          {"SOMETHING", MediationSdkBase::ConsentDialogState::UNKNOWN}};
    for (const auto& c : cases) {
        Sim::SetConsentDialogState(c.name);
        // Being optional, this tells a listener that never ran from one that was given UNKNOWN.
        std::optional<MediationSdkBase::ConsentDialogState> heard;
        bool onMainThread = true;
        MediationSdk::Instance().InitializeSdk(
            {"a", "b"}, [&](const MediationSdkBase::SdkConfiguration& cfg) {
                heard = cfg.ConsentDialogState;
                onMainThread = engine::MainThread::IsMainThread();
            });
        // The listener writes to this iteration's locals by reference from the Java thread, so the
        // wait must come before they are read and before they go out of scope.
        engine::JavaBridge::WaitForJavaThread();
        ASSERT_TRUE(heard.has_value()) << c.name;
        EXPECT_EQ(*heard, c.state) << c.name;
        EXPECT_FALSE(onMainThread);
    }
}

TEST_F(MediationFacadeTest, FullScreenAndBannerWrappersForwardToTheirJavaHelpers) {
    auto& interstitial = MivraMediation::MediationInterstitialHelper::Instance();
    auto& rewarded = MivraMediation::MediationRewardedVideoHelper::Instance();
    auto& banner = MivraMediation::MediationBannerHelper::Instance();
    Sim::SetReady(Sim::AdKind::Interstitial, true);
    // Ready and extreme-ready are separate answers: the rewarded ad reports extreme-ready while
    // its plain readiness is still false.
    Sim::SetExtremeReady(true);
    EXPECT_TRUE(interstitial.IsReady("i"));
    EXPECT_FALSE(rewarded.IsReady("r"));
    EXPECT_TRUE(rewarded.IsExtremeReady("r"));
    banner.Show("b", "home", MediationSdkBase::AdViewPosition::BottomCenter);
    // The position update adds no entry to the call record: the expected list goes straight from
    // banner.show to banner.hide.
    banner.UpdatePosition(MediationSdkBase::AdViewPosition::TopLeft);
    banner.Hidden("home");
    banner.Destroy("home");
    EXPECT_EQ(Sim::Calls(),
              (std::vector<std::string>{"interstitial.isReady:i", "rewarded.isReady:r",
                                        "rewarded.isExtremeReady:r",
                                        "banner.show:b:home:android.app.Activity:"
                                        "com.mivra.mediation.external.MediationAdListener",
                                        "banner.hide:home", "banner.destroy:home"}));

    // A wrapper whose platform object is no rewarded helper cannot answer.
    rewarded.AdHelper = std::make_shared<
        GameMediation::Scripts::Platform::Editor::MediationFullScreenAdHelperEditor>();
    EXPECT_THROW(rewarded.IsExtremeReady("r"), std::bad_cast);
}

}  // namespace

namespace {

// The set-up's flow: the SDK facade made on the main thread, then the initialised listener, on
// the Java thread, adds an ad-state listener to the rewarded wrapper it makes there.
TEST_F(MediationFacadeTest, InitialisedListenerCanAddAnAdStateListenerFromTheJavaThread) {
    // Capture starts before initialisation, so an error logged at any point in the flow, on the
    // Java thread too, is counted by the last check.
    engine::LogCapture logs;
    MediationSdk::Instance().InitializeSdk({"RewardedAdUnitId"}, [](const auto&) {
        MivraMediation::MediationRewardedVideoHelper::Instance().AddAdStatsChangedListener(
            [](auto, auto) {});
    });
    engine::JavaBridge::WaitForJavaThread();
    // The registration is complete once the Java thread is idle; it does not wait for a
    // main-thread frame.
    EXPECT_EQ(Sim::AdStatsListeners(Sim::AdKind::Rewarded).size(), 1u);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
