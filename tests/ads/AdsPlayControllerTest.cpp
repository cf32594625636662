/*
 * Tests AdsPlayController from the play request to the completion callback, with the ad network,
 * clock, random draw and analytics list supplied by the fixture. A typical test calls Ready to
 * wire the controller and load the ads, moves `now`, starts a play, and lets Advance deliver
 * display and close. It then checks four things: the results passed to the callback, the events
 * sent, whether touches are on, and lastPlayTime, from which the interval between interstitials is
 * measured. Controller time (`now`) and network time (Advance) are separate and must both be
 * moved.
 */
#include "services/ads/AdsPlayController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "foundation/ui/DialogForm.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "foundation/ui/ViewController.h"
#include "services/ads/MaxInterstitialHelper.h"
#include "services/ads/MaxRewardedAdHelper.h"

using engine::AdNetwork;
using engine::LogCapture;
using engine::LogLevel;
using IP = CommonEnum::INTERSTITIAL_PLACE;
using RP = CommonEnum::REWARDED_PLACE;

namespace {

class AdsPlayControllerTest : public AdsTest {
protected:
    // The base set-up has to run first: it resets AdsSettings and the engine world, which would
    // remove the hooks and views made here.
    void SetUp() override {
        AdsTest::SetUp();
        tracker.clear();
        results.clear();
        // The not-ready dialog is the game's own template.
        engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        RegisterFoundationUiTypes();
        ViewController::ResetForTests();
        // The three hooks write into one list, so a test can check their order as well as their
        // values.
        AdsSettings::setAdInternalEventEnable = [this](bool on) {
            tracker.push_back(std::string("enable:") + (on ? "true" : "false"));
        };
        AdsSettings::configSdkVersion = [this](const std::string& v) {
            tracker.push_back("version:" + v);
        };
        AdsSettings::trackAdSdkLaunchEvent = [this] { tracker.push_back("launch"); };
        // Five seconds outlasts the 1 second steps used in the middle of a show and ends within
        // the steps of 6 and 10 seconds used to finish one.
        AdNetwork::SetShowDuration(5.0f);
        // Views whose touches the controller switches.
        normal = AddTopView(WindowManagerV2::NormalWindowDistance, "Normal");
        popUp = AddTopView(WindowManagerV2::PopUpWindowDistance, "PopUp");
    }

    engine::GameObject* AddTopView(int distance, const std::string& name) {
        // The view is pushed straight onto the window manager's stack, without opening a window.
        // The raycaster is the part the tests watch, since switching it off is how the controller
        // blocks touches.
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::GraphicRaycaster>();
        WindowManagerV2::viewStacks[distance].push_back(
            std::make_shared<WindowViewInfo>(name, go, false));
        return go;
    }
    // Both layers must be switched together. A difference fails the test here, and the normal
    // layer's state is returned.
    bool InputOn() const {
        const bool a = normal->GetComponent<engine::GraphicRaycaster>()->enabled();
        const bool b = popUp->GetComponent<engine::GraphicRaycaster>()->enabled();
        EXPECT_EQ(a, b);
        return a;
    }

    // The controller wired and both ads loaded.
    AdsPlayController& Ready() {
        AdsPlayController& c = AdsPlayController::Instance();
        c.Init();
        // One second exceeds the fixture's half-second load delay, so both loads asked for by Init
        // are answered. With a fill rate of 0 set beforehand, the same step leaves nothing loaded.
        Advance(1.0f);
        // Drops what start-up produced, so later checks on events and calls see just what the test
        // itself caused.
        events.clear();
        AdNetwork::ClearRecords();
        return c;
    }

    // Collecting the answers in a list lets one comparison check both the value and how many times
    // the callback ran.
    std::function<void(bool)> Record() {
        return [this](bool ok) { results.push_back(ok); };
    }
    // The interval is in seconds. The finger and pose ratios apply in normal running, and the two
    // `play` ratios take their place in review mode.
    void SetSwitches(int interval, double finger, double pose, double playFinger = 1,
                     double playPose = 1) {
        QorSwitcherConfig config;
        config.Interstitial_Play_Interval = interval;
        config.Interstitial_Radio_FinishFinger = finger;
        config.Interstitial_Radio_FinishSelectPose = pose;
        config.Play_Interstitial_Radio_FinishFinger = playFinger;
        config.Play_Interstitial_Radio_FinishSelectPose = playPose;
        Global::SetRemoteConfig(config);
    }
    // The reason is the first parameter's value. These events are posted to the dispatcher, so a
    // frame has to run before they show up here.
    std::vector<std::string> SkipReasons() const {
        std::vector<std::string> reasons;
        for (const auto& e : events)
            if (e.name == "SkipWatchVideo") reasons.push_back(e.params.at(0).second);
        return reasons;
    }

    // Null while no dialog is open, which tests use to check that it was not shown or has closed.
    static ZanCommon::DialogForm* Dialog() {
        return ViewController::GetView<ZanCommon::DialogForm>("DialogForm");
    }

    engine::GameObject* normal = nullptr;
    engine::GameObject* popUp = nullptr;
    std::vector<std::string> tracker;
    std::vector<bool> results;
};

// A second Init must add nothing: no repeated tracker calls, no further loads and no second
// listener, which would handle every report twice.
TEST_F(AdsPlayControllerTest, InitWiresTheWrappersAndTheEventTrackerOnce) {
    AdsPlayController& c = AdsPlayController::Instance();
    c.Init();
    c.Init();
    EXPECT_EQ(tracker, (std::vector<std::string>{"enable:true", "version:2.9.11.0", "launch"}));
    EXPECT_EQ(AdNetwork::Calls(),
              (std::vector<std::string>{"LoadInterstitial:int-unit", "LoadRewardedAd:rew-unit"}));
    EXPECT_EQ(AdNetwork::OnInterstitialDisplayedEvent().ListenerCount(), 1u);
    EXPECT_EQ(AdNetwork::OnBannerAdLoadedEvent().ListenerCount(), 1u);
    // Init leaves the rewarded display callback unset and connects the hidden one, so a rewarded
    // play is completed from its close.
    EXPECT_FALSE(MaxRewardedAdHelper::Instance()->onRewardedDisplayedEvent);
    EXPECT_TRUE(MaxRewardedAdHelper::Instance()->onRewardedHiddenEvent);
}

// The event tracker sits above the ad layer: a start without its hooks still loads the ads and
// names each hook it missed.
TEST_F(AdsPlayControllerTest, InitWithoutTheEventTrackerNamesEachMissingHook) {
    struct Case {
        const char* name;
        std::function<void()> clear;
    };
    const std::vector<Case> cases = {
        {"setAdInternalEventEnable", [] { AdsSettings::setAdInternalEventEnable = nullptr; }},
        {"configSdkVersion", [] { AdsSettings::configSdkVersion = nullptr; }},
        {"trackAdSdkLaunchEvent", [] { AdsSettings::trackAdSdkLaunchEvent = nullptr; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Init does its work once per controller, so each case needs a fresh one. SetUp also
        // reconnects all three hooks before one is taken away.
        Clean();
        SetUp();
        k.clear();
        // Capturing starts after the set-up, so the count of one error below covers Init alone.
        LogCapture logs;
        AdsPlayController::Instance().Init();
        const std::string missing = std::string("AdsSettings::") + k.name + " is not connected";
        EXPECT_TRUE(logs.Contains(missing, LogLevel::Error));
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
        EXPECT_EQ(tracker.size(), 2u);  // the other two still reached the tracker
        EXPECT_EQ(AdNetwork::Calls(), (std::vector<std::string>{"LoadInterstitial:int-unit",
                                                                "LoadRewardedAd:rew-unit"}));
    }
}

// With the skip option on, the three kinds of play report success without showing an ad, sending
// an event, blocking touches or changing the time of the last play.
TEST_F(AdsPlayControllerTest, SkipOptionCompletesBothKindsAtOnceWithoutTouchingAnything) {
    bool skip = true;
    AdsSettings::skipAdSource = [&] { return skip; };
    AdsPlayController& c = Ready();
    const auto before = c.lastPlayTime;
    // An hour's step makes a wrongly updated lastPlayTime visible, since it would no longer equal
    // the earlier value.
    now += std::chrono::hours(1);
    c.StartPlayRewarded(RP::UnlockColor, Record());
    c.StartPlayInterstitial(IP::FinishCurrentFinger, Record());
    c.StartPlayIncentiveInterstitial(IP::FinishSelectPose, Record());
    Frames(2);
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(AdNetwork::Calls().empty());
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(c.lastPlayTime, before);
}

// Two checks decide whether an interstitial plays. The time since the last play must reach the
// interval: 10 of 20 seconds is refused and exactly 20 passes. Then the ratio for the place must
// be greater than the draw: 0.4 against 0.3 shows, while 0 against 0.0 refuses. A clock set back
// gives -30 seconds, which is below 20 and so refused.
TEST_F(AdsPlayControllerTest, InterstitialGateByIntervalAndProbability) {
    struct Case {
        std::string name;
        int secondsSinceLastPlay;
        IP place;
        // In the cases that test a ratio, the other ratios mostly hold values that would give the
        // opposite outcome, so reading the wrong one changes the result.
        double finger, pose, playFinger, playPose;
        bool releaseMode;
        float draw;
        bool shown;
        std::vector<std::string> skips;
    };
    const std::vector<Case> cases = {
        {"10 s of 20 refused",
         10,
         IP::FinishCurrentFinger,
         1,
         1,
         1,
         1,
         false,
         0.5f,
         false,
         {"inverval"}},
        {"exactly 20 s draws", 20, IP::FinishCurrentFinger, 1, 1, 1, 1, false, 0.5f, true, {}},
        {"clock set back",
         -30,
         IP::FinishCurrentFinger,
         1,
         1,
         1,
         1,
         false,
         0.5f,
         false,
         {"inverval"}},
        {"ratio 0 always refuses",
         60,
         IP::FinishCurrentFinger,
         0,
         1,
         1,
         1,
         false,
         0.0f,
         false,
         {"prob"}},
        {"ratio 1 shows", 60, IP::FinishCurrentFinger, 1, 0, 0, 0, false, 0.999f, true, {}},
        {"ratio above the draw", 60, IP::FinishSelectPose, 0, 0.4, 0, 0, false, 0.3f, true, {}},
        {"ratio at the draw refuses",
         60,
         IP::FinishSelectPose,
         1,
         0.4,
         1,
         1,
         false,
         0.4f,
         false,
         {"prob"}},
        {"review mode: finger",
         60,
         IP::FinishCurrentFinger,
         1,
         1,
         0,
         1,
         true,
         0.5f,
         false,
         {"prob"}},
        {"review mode: pose", 60, IP::FinishSelectPose, 0, 0, 1, 1, true, 0.5f, true, {}},
        {"other places always pass", 60, IP::Unknow, 0, 0, 0, 0, false, 0.99f, true, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Clean();
        SetUp();
        // Must follow SetUp, which installs a default remote configuration.
        SetSwitches(20, k.finger, k.pose, k.playFinger, k.playPose);
        ReleaseModeTool::SetReleaseModeForTests(k.releaseMode);
        AdsPlayController& c = Ready();
        // Counted from the controller's own last play time, which is known only after Ready. A
        // negative number puts the clock before it.
        now = c.lastPlayTime + std::chrono::seconds(k.secondsSinceLastPlay);
        draw = k.draw;
        c.StartPlayInterstitial(k.place, Record());
        EXPECT_EQ(CountCalls("ShowInterstitial:int-unit"), k.shown ? 1 : 0);
        if (k.shown) {
            // A shown ad completes when it closes, so nothing is recorded yet. A refusal calls
            // back with false inside the start call.
            EXPECT_TRUE(results.empty());
            EXPECT_FALSE(InputOn());
            EXPECT_EQ(c.playType, k.place);
            // The time is already taken at the show request, before the network reports a display.
            EXPECT_EQ(c.lastPlayTime, now);
        } else {
            EXPECT_EQ(results, std::vector<bool>{false});
            EXPECT_TRUE(InputOn());
        }
        Frames(1);  // the refusal reasons are posted to the dispatcher
        EXPECT_EQ(SkipReasons(), k.skips);
    }
}

// The video-ad events are the catalogue's: they reach the analytics fan-out as well.
TEST_F(AdsPlayControllerTest, VideoEventsComeFromTheEventCatalogue) {
    AdsPlayController& c = Ready();
    // Thirty seconds and the fixture's draw of 0.5 pass the gate with the default switches, so
    // this test sets none.
    now += std::chrono::seconds(30);
    c.StartPlayInterstitial(IP::FinishSelectPose, Record());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"StartIntVideo", "StartWatchVideo"}));
    EXPECT_EQ(events[0].params, (AdsEventParams{{"reason", "FinishSelectPose"}}));
}

TEST_F(AdsPlayControllerTest, InterstitialRunsFromShowToCloseWithFinishEventsOnDisplay) {
    AdsPlayController& c = Ready();
    now += std::chrono::seconds(30);
    c.StartPlayInterstitial(IP::FinishSelectPose, Record());
    // Both start events are sent inside the start call, before the network has reported anything.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"StartIntVideo", "StartWatchVideo"}));
    EXPECT_EQ(events[1].params,
              (AdsEventParams{{"reason", "FinishSelectPose"}, {"is_reward", "False"}}));
    // Moving the clock between the steps shows that lastPlayTime is taken again at display, and
    // once more at close.
    now += std::chrono::seconds(1);
    Advance(0.0f);  // displayed
    EXPECT_TRUE(c.isInterstitialDisplayed);
    EXPECT_EQ(c.lastPlayTime, now);
    // The finish events belong to the display report. The callback and the return of touches wait
    // for the close.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"StartIntVideo", "StartWatchVideo",
                                                      "FinishIntVideo", "FinishWatchVideo"}));
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(InputOn());
    now += std::chrono::seconds(5);
    Advance(6.0f);  // closed
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(InputOn());
    // The next interval therefore counts from the moment the ad closed, not from when it started.
    EXPECT_EQ(c.lastPlayTime, now);
}

// Readiness is examined whatever the gate decided, so after 5 seconds both reasons are sent, and
// after 60 just the lack of an ad. The callback still gets a single false.
TEST_F(AdsPlayControllerTest, NothingLoadedReportsNoFillBesidesTheGateReason) {
    struct Case {
        std::string name;
        int seconds;
        std::vector<std::string> skips;
    };
    const std::vector<Case> cases = {{"gate refused", 5, {"inverval", "nofill"}},
                                     {"gate passed", 60, {"nofill"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Clean();
        SetUp();
        // Has to be set before Ready, whose Advance is what answers the loads.
        AdNetwork::SetFillRate(0.0);
        AdsPlayController& c = Ready();
        now = c.lastPlayTime + std::chrono::seconds(k.seconds);
        c.StartPlayInterstitial(IP::FinishCurrentFinger, Record());
        EXPECT_EQ(results, std::vector<bool>{false});
        // The not-ready event is sent directly, while the skip reasons arrive after the next
        // frame. That is why the list holds one entry at this point.
        EXPECT_EQ(EventNames(), std::vector<std::string>{"IntVideoNotReady"});
        Frames(1);
        EXPECT_EQ(SkipReasons(), k.skips);
        // A plain interstitial fails quietly; the dialog belongs to rewarded and incentive plays.
        EXPECT_EQ(Dialog(), nullptr);
    }
}

TEST_F(AdsPlayControllerTest, ClosedWithoutDisplayRestoresInputButCompletesNothing) {
    AdsPlayController& c = Ready();
    now += std::chrono::seconds(30);
    c.StartPlayInterstitial(IP::FinishCurrentFinger, Record());
    now += std::chrono::seconds(2);
    // Calls the close handler by hand with no display report before it. Touches and the play time
    // are still handled, but the callback runs only after a display, so the result list stays
    // empty.
    c.InterstitialDidHiddenHandler(kInterstitialUnit);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(c.lastPlayTime, now);
}

TEST_F(AdsPlayControllerTest, DisplayFailuresAreLoggedSentAndGiveInputBack) {
    struct Case {
        bool rewarded;
        std::string warning, event;
    };
    for (const Case& k :
         {Case{false, "InterstitialDidFailedHandler : errorCode : 42", "InterstitialDidFailed"},
          Case{true, "RewardedDidFailedHandler : errorCode : 42", "RewardedDidFailed"}}) {
        SCOPED_TRACE(k.event);
        Clean();
        SetUp();
        AdsPlayController& c = Ready();
        AdNetwork::SetDisplayFailureCode(42);
        now += std::chrono::seconds(30);
        LogCapture logs;
        if (k.rewarded)
            c.StartPlayRewarded(RP::ClickClamButton, Record());
        else
            c.StartPlayInterstitial(IP::FinishCurrentFinger, Record());
        // Touches are blocked from the start call on, so the failure path has to give them back or
        // the game would stay unresponsive.
        EXPECT_FALSE(InputOn());
        Advance(0.0f);
        EXPECT_TRUE(logs.Contains(k.warning, LogLevel::Warning));
        bool sent = false;
        // Searches the list because start events are in it too. The error code travels as text in
        // the reason parameter.
        for (const auto& e : events)
            sent |= e.name == k.event && e.params == AdsEventParams{{"reason", "42"}};
        EXPECT_TRUE(sent);
        // Interstitial: false at once; rewarded: false from the closed report that follows.
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_TRUE(InputOn());
    }
}

TEST_F(AdsPlayControllerTest, RewardedVideoCompletesOnCloseByWhetherItRewarded) {
    struct Case {
        std::string name;
        bool closeEarly;
        bool result;
    };
    for (const Case& k :
         {Case{"watched to the end", false, true}, Case{"closed before the reward", true, false}}) {
        SCOPED_TRACE(k.name);
        Clean();
        SetUp();
        AdsPlayController& c = Ready();
        // Kept so that the early close can be checked to leave the play time as it was.
        const auto before = c.lastPlayTime;
        int started = 0;
        c.StartPlayRewarded(RP::UnlockColor, Record(), [&] { ++started; });
        // The optional third callback runs inside the start call, before the ad is displayed.
        EXPECT_EQ(started, 1);
        EXPECT_FALSE(InputOn());
        EXPECT_EQ(c.rewardPlayType, RP::UnlockColor);
        // The general event comes first here; for interstitials the specific one does.
        EXPECT_EQ(EventNames(), (std::vector<std::string>{"StartWatchVideo", "StartRewardVideo"}));
        EXPECT_EQ(events[0].params,
                  (AdsEventParams{{"reason", "UnlockColor"}, {"is_reward", "True"}}));
        Advance(1.0f);
        if (k.closeEarly) AdNetwork::CloseAd();
        // The clock moves before the close is delivered, so the two outcomes differ: a rewarded
        // view stores the new time and an unrewarded one keeps the old.
        now += std::chrono::seconds(10);
        Advance(10.0f);
        EXPECT_EQ(results, std::vector<bool>{k.result});
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(c.lastPlayTime, k.result ? now : before);
        // Sent on close in both cases, so this event does not tell whether a reward was earned.
        EXPECT_EQ(EventNames().back(), "FinishRewardVideo");
    }
}

// When a rewarded or incentive ad is not loaded, the player gets a dialog and the callback waits
// for a button. Confirm and cancel both answer false: confirming neither retries nor counts as a
// view.
TEST_F(AdsPlayControllerTest, NotReadyDialogCompletesWithFalseOnEitherButtonOnly) {
    struct Case {
        std::string name;
        bool rewarded;
        bool confirm;
    };
    const std::vector<Case> cases = {{"rewarded, confirm", true, true},
                                     {"rewarded, cancel", true, false},
                                     {"incentive interstitial, confirm", false, true},
                                     {"incentive interstitial, cancel", false, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Clean();
        SetUp();
        AdNetwork::SetFillRate(0.0);
        AdsPlayController& c = Ready();
        if (k.rewarded)
            c.StartPlayRewarded(RP::ClickStickerType, Record());
        else
            c.StartPlayIncentiveInterstitial(IP::FinishCurrentFinger, Record());
        EXPECT_EQ(EventNames().front(), k.rewarded ? "RewardVideoNotReady" : "IntVideoNotReady");
        ZanCommon::DialogForm* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->DialogMode(), 1);
        EXPECT_EQ(dialog->m_txt_Message->text(),
                  "The video is not avaiable,\nPlease try again later.");
        // A frame passes without a press to show that the dialog does not complete the play by
        // itself.
        Frames(1);
        EXPECT_TRUE(results.empty());
        if (k.confirm)
            dialog->OnConfirmButtonClick();
        else
            dialog->OnCancelButtonClick();
        EXPECT_EQ(results, std::vector<bool>{false});
        Frames(1);
        EXPECT_EQ(Dialog(), nullptr);  // the dialog closes itself
    }
}

TEST_F(AdsPlayControllerTest, AnInterstitialAfterAnUnrewardedVideoStillSeesTheOldTime) {
    SetSwitches(20, 1, 1);
    AdsPlayController& c = Ready();
    c.StartPlayRewarded(RP::UnlockColor, Record());
    Advance(1.0f);
    AdNetwork::CloseAd();
    Advance(1.0f);
    Advance(1.0f);  // the video reloads
    // 25 seconds from the start exceeds the interval of 20, and ratio 1 beats any draw below 1, so
    // the show must go through.
    now += std::chrono::seconds(25);
    c.StartPlayInterstitial(IP::FinishCurrentFinger, Record());
    EXPECT_EQ(CountCalls("ShowInterstitial:int-unit"), 1);
}

TEST_F(AdsPlayControllerTest, BannerIsCreatedOnceAndOnlyTheFirstLoadRaisesTheFlag) {
    int broadcasts = 0;
    // Adding the bool counts just the broadcasts that switch the banner on.
    engine::MessageBus::Subscribe<bool>("ShowBanner", [&](bool on) { broadcasts += on; });
    AdsPlayController& c = AdsPlayController::Instance();
    // The banner can be created and shown before Init, but the loaded report needs the listener
    // that Init adds. Init therefore comes before the Advance that delivers it.
    c.TryCreateBanner();
    c.ShowBanner();
    c.TryCreateBanner();
    EXPECT_TRUE(c.isBannerCreate());
    EXPECT_EQ(AdNetwork::Calls(), (std::vector<std::string>{"CreateBanner:ban-unit:BottomCenter",
                                                            "ShowBanner:ban-unit"}));
    c.Init();
    Advance(1.0f);
    EXPECT_TRUE(Global::IsBannerActive());
    EXPECT_EQ(broadcasts, 1);
    // A second load (the banner made again) changes nothing.
    Global::ResetForTests();
    c.DestroyBanner();
    // Created on the network itself, so a second load report reaches the controller without
    // passing through its own creation step.
    AdNetwork::CreateBanner(kBannerUnit, engine::AdNetworkBannerPosition::BottomCenter);
    Advance(1.0f);
    EXPECT_FALSE(Global::IsBannerActive());
    EXPECT_EQ(broadcasts, 1);
}

TEST_F(AdsPlayControllerTest, WithoutABannerUnitTheBannerNeverExists) {
    // The empty unit replaces the one from SetUp before the controller is asked for a banner.
    // Neither the create nor the show request may then reach the network.
    SetAdUnits(kInterstitialUnit, kRewardedUnit, "");
    AdsPlayController& c = AdsPlayController::Instance();
    c.TryCreateBanner();
    c.ShowBanner();
    EXPECT_FALSE(c.isBannerCreate());
    EXPECT_TRUE(AdNetwork::Calls().empty());
}

// Reasons are sent as event text. A value with no name in the enum falls back to its number, so 11
// gives "11" instead of an empty reason.
TEST_F(AdsPlayControllerTest, ReasonsAreMemberNamesOrTheNumber) {
    EXPECT_EQ(AdsPlayController::GetReason(RP::ClickClamButton), "ClickClamButton");
    EXPECT_EQ(AdsPlayController::GetReason(RP::RefreshMold), "RefreshMold");
    EXPECT_EQ(AdsPlayController::GetReason(static_cast<RP>(11)), "11");
    EXPECT_EQ(AdsPlayController::GetReason(IP::FinishCurrentFinger), "FinishCurrentFinger");
    EXPECT_EQ(AdsPlayController::GetReason(static_cast<IP>(9)), "9");
}

}  // namespace
