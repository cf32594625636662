/*
 * Drives AdNetwork directly and checks what it reports for loads, shows, banners, start-up and
 * drawing. A test asks for something, moves the network's own clock with Advance, then compares
 * two text logs in order: Calls holds what was asked and Reports holds what came back. Answers are
 * not given inside the asking call, so an Advance or a frame has to come between a request and its
 * check. Settings, logs and subscribers are static, which is why tests that loop over cases reset
 * the network at the top of each pass.
 */
#include "engine/plugins/AdNetwork.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"

using engine::AdNetwork;

namespace {

using AdNetworkTest = AdsTest;

TEST_F(AdNetworkTest, LoadsAnswerAfterTheirDelayWithFillOrNoFill) {
    struct Case {
        double fillRate;
        bool ready;
        std::string report;
    };
    // Fill rates 1.0 and 0.0 are the two ends where the outcome is certain, so no random draw
    // needs fixing here.
    const std::vector<Case> cases = {
        {1.0, true, "InterstitialLoaded:u"},
        {0.0, false, "InterstitialLoadFailed:u:204"},
    };
    for (const auto& c : cases) {
        // The settings follow the reset because it would undo them. The handlers below hold
        // references to counters local to this pass, so none of them may still be called in the
        // next one.
        AdNetwork::ResetForTests();
        AdNetwork::SetLoadDelay(2.0f);
        AdNetwork::SetFillRate(c.fillRate);
        int loaded = 0, failed = 0;
        AdNetwork::OnInterstitialLoadedEvent().Subscribe([&](const std::string&) { ++loaded; });
        // A failure with another code adds 0, so the sum checked below would stay at 0 and expose
        // it.
        AdNetwork::OnInterstitialLoadFailedEvent().Subscribe(
            [&](const std::string&, int code) { failed += code == AdNetwork::kNoFill; });

        AdNetwork::LoadInterstitial("u");
        AdNetwork::LoadInterstitial("u");  // one answer per load in flight
        // 1.9 seconds stops just short of the 2.0 second delay, and the further 0.2 makes 2.1, so
        // the two steps bracket the moment the answer falls due.
        AdNetwork::Advance(1.9f);
        EXPECT_TRUE(AdNetwork::Reports().empty());
        AdNetwork::Advance(0.2f);
        EXPECT_EQ(AdNetwork::IsInterstitialReady("u"), c.ready);
        EXPECT_EQ(AdNetwork::Reports(), std::vector<std::string>{c.report});
        EXPECT_EQ(loaded + failed, 1);
        // Both requests are recorded even though the second one gets no answer of its own.
        EXPECT_EQ(AdNetwork::Calls(),
                  (std::vector<std::string>{"LoadInterstitial:u", "LoadInterstitial:u"}));
    }
}

TEST_F(AdNetworkTest, RewardedVideoReportsInOrderAndOnlyAFullViewEarnsTheReward) {
    struct Case {
        std::string name;
        int failureCode;
        bool closeEarly;
        std::vector<std::string> reports;
    };
    const std::vector<Case> cases = {
        {"ran to its end",
         0,
         false,
         {"RewardedAdLoaded:r", "RewardedAdDisplayed:r", "RewardedAdReceivedReward:r",
          "RewardedAdHidden:r"}},
        {"closed early",
         0,
         true,
         {"RewardedAdLoaded:r", "RewardedAdDisplayed:r", "RewardedAdHidden:r"}},
        {"failed to display",
         7,
         false,
         {"RewardedAdLoaded:r", "RewardedAdDisplayFailed:r:7", "RewardedAdHidden:r"}},
    };
    for (const auto& c : cases) {
        AdNetwork::ResetForTests();
        AdNetwork::SetShowsOverlay(false);
        AdNetwork::SetLoadDelay(0.0f);
        // With a 5 second show, the Advance of 1 second below leaves the ad on screen for the
        // early close, and the Advance of 10 seconds runs past its end.
        AdNetwork::SetShowDuration(5.0f);
        // Code 0 lets the ad play; 7 makes the show fail and comes back at the end of the report
        // text.
        AdNetwork::SetDisplayFailureCode(c.failureCode);
        AdNetwork::SetReward({"coins", 3});
        engine::AdNetworkReward granted;
        AdNetwork::OnRewardedAdReceivedRewardEvent().Subscribe(
            [&](const std::string&, const engine::AdNetworkReward& r) { granted = r; });

        AdNetwork::LoadRewardedAd("r");
        // Even with a delay of 0 the load is answered on the next Advance, so this call is needed
        // before the ad can be ready.
        AdNetwork::Advance(0.0f);
        ASSERT_TRUE(AdNetwork::IsRewardedAdReady("r")) << c.name;
        AdNetwork::ShowRewardedAd("r");
        EXPECT_FALSE(AdNetwork::IsRewardedAdReady("r")) << c.name;  // shown once
        // The single report is the earlier load. The display report waits for the next Advance.
        EXPECT_EQ(AdNetwork::Reports().size(), 1u) << "nothing inside the show call";
        AdNetwork::Advance(1.0f);
        if (c.closeEarly) AdNetwork::CloseAd();
        AdNetwork::Advance(10.0f);
        EXPECT_EQ(AdNetwork::Reports(), c.reports) << c.name;
        EXPECT_FALSE(AdNetwork::IsAdShowing()) << c.name;
        // The case with four reports is the full view, the one that includes the reward report.
        if (c.reports.size() == 4) {
            EXPECT_EQ(granted.Label, "coins");
            EXPECT_EQ(granted.Amount, 3);
        }
    }
}

// Two refusals are told apart by their code: -1 when nothing is loaded and -23 when another ad
// holds the screen. A refused rewarded ad is also followed by a hidden report, while a refused
// interstitial is not.
TEST_F(AdNetworkTest, ShowsThatCannotPlayReportADisplayFailure) {
    AdNetwork::SetLoadDelay(0.0f);
    // This show comes before the load of the same unit, and its failure is expected ahead of the
    // loaded report.
    AdNetwork::ShowInterstitial("i");  // nothing loaded
    AdNetwork::LoadInterstitial("i");
    AdNetwork::LoadRewardedAd("r");
    AdNetwork::Advance(0.0f);
    AdNetwork::ShowInterstitial("i");
    // The rewarded ad was loaded by the Advance above, so the busy screen is the one reason left
    // for refusing it.
    AdNetwork::ShowRewardedAd("r");  // the interstitial is still on screen
    AdNetwork::Advance(0.0f);
    EXPECT_EQ(AdNetwork::Reports(),
              (std::vector<std::string>{"InterstitialDisplayFailed:i:-1", "InterstitialLoaded:i",
                                        "RewardedAdLoaded:r", "InterstitialDisplayed:i",
                                        "RewardedAdDisplayFailed:r:-23", "RewardedAdHidden:r"}));
}

TEST_F(AdNetworkTest, AdScreenCoversTheWindowUntilItsCloseControlIsPressed) {
    AdNetwork::SetShowsOverlay(true);
    AdNetwork::SetLoadDelay(0.0f);
    // Thirty seconds is far longer than the few frames run here, so the ad closes through the
    // button press and not by running out.
    AdNetwork::SetShowDuration(30.0f);
    AdNetwork::LoadInterstitial("i");
    AdNetwork::Advance(0.0f);
    AdNetwork::ShowInterstitial("i");
    Frames(2);
    engine::GameObject* screen = engine::GameObject::Find("AdNetworkAdScreen");
    ASSERT_NE(screen, nullptr);
    engine::GameObject* close = engine::GameObject::Find("Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find("AdNetworkAdScreen"), nullptr);
    EXPECT_EQ(AdNetwork::Reports().back(), "InterstitialHidden:i");
    EXPECT_FALSE(AdNetwork::IsAdShowing());
}

// Creating a banner starts its load, and showing it is a separate step that needs the creation
// first. The call log keeps requests that had no effect, such as the early show and the repeated
// create.
TEST_F(AdNetworkTest, BannerLoadsOnceCreatedAndShowsAStripAtTheBottom) {
    AdNetwork::SetShowsOverlay(true);
    std::vector<std::string> loaded;
    AdNetwork::OnBannerAdLoadedEvent().Subscribe(
        [&](const std::string& unit, const engine::AdNetworkAdInfo& info) {
            loaded.push_back(unit + "/" + info.AdUnitIdentifier);
        });
    AdNetwork::ShowBanner("b");  // not created: ignored
    EXPECT_FALSE(AdNetwork::IsBannerShowing("b"));
    AdNetwork::CreateBanner("b", engine::AdNetworkBannerPosition::BottomCenter);
    AdNetwork::CreateBanner("b", engine::AdNetworkBannerPosition::BottomCenter);
    AdNetwork::ShowBanner("b");
    EXPECT_TRUE(AdNetwork::IsBannerShowing("b"));
    // The strip is up before the load has been reported; that report comes with the Advance below,
    // past the fixture's half-second delay.
    EXPECT_NE(engine::GameObject::Find("AdNetworkBanner"), nullptr);
    AdNetwork::Advance(1.0f);
    // Two creates give one load, and the unit name arrives both as the argument and inside the ad
    // info.
    EXPECT_EQ(loaded, std::vector<std::string>{"b/b"});
    AdNetwork::HideBanner("b");
    Frames(1);
    EXPECT_FALSE(AdNetwork::IsBannerShowing("b"));
    EXPECT_EQ(engine::GameObject::Find("AdNetworkBanner"), nullptr);
    AdNetwork::DestroyBanner("b");
    EXPECT_FALSE(AdNetwork::IsBannerCreated("b"));
    EXPECT_EQ(AdNetwork::Calls(),
              (std::vector<std::string>{"ShowBanner:b", "CreateBanner:b:BottomCenter",
                                        "CreateBanner:b:BottomCenter", "ShowBanner:b",
                                        "HideBanner:b", "DestroyBanner:b"}));
}

TEST_F(AdNetworkTest, KeyIsKeptButNotRecordedAndInitialisationIsReportedOnce) {
    int initialised = 0;
    AdNetwork::OnSdkInitializedEvent().Subscribe([&] { ++initialised; });
    AdNetwork::SetSdkKey("secret-key");
    AdNetwork::InitializeSdk();
    // Start-up is finished by the next Advance, not inside the call. The second request falls
    // while the first is pending, and the two together raise one event.
    EXPECT_FALSE(AdNetwork::IsInitialized());
    AdNetwork::InitializeSdk();
    AdNetwork::Advance(0.0f);
    EXPECT_TRUE(AdNetwork::IsInitialized());
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(AdNetwork::SdkKey(), "secret-key");
    // Looks for a fragment of the key, so an entry holding part of it would fail as well.
    for (const auto& call : AdNetwork::Calls()) EXPECT_EQ(call.find("secret"), std::string::npos);
}

}  // namespace

namespace {

// The ad screen and the banner strip are drawn into the frame the player sees.
TEST_F(AdNetworkTest, AdScreenAndBannerAreDrawnInTheFrame) {
    AdNetwork::SetShowsOverlay(true);
    AdNetwork::SetLoadDelay(0.0f);
    engine::RenderTexture& back = host_->backBuffer();
    auto pixel = [&](int x, int y) {
        // The buffer is fetched anew on each call, so the lambda sees the latest frame. Pixels
        // take four bytes, row after row: in a frame 100 wide, pixel (2, 2) starts at byte (2 *
        // 100 + 2) * 4 = 808. The fourth byte is left out.
        const auto bytes = back.colorBuffer();
        const size_t i = (size_t(y) * back.width() + x) * 4;
        return std::array<int, 3>{bytes[i], bytes[i + 1], bytes[i + 2]};
    };
    // A camera clearing to white, so the frame shows only what is drawn now.
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::white;
    AdNetwork::CreateBanner("b", engine::AdNetworkBannerPosition::BottomCenter);
    AdNetwork::ShowBanner("b");
    AdNetwork::LoadInterstitial("i");
    AdNetwork::Advance(0.0f);
    Frames(1);
    // Taken close to the bottom left corner, inside the strip. High red and green with low blue
    // make it yellow.
    const auto strip = pixel(2, 2);  // row 0 is the bottom
    EXPECT_GT(strip[0], 200);
    EXPECT_GT(strip[1], 180);
    EXPECT_LT(strip[2], 120);

    // The same point is read before and after the show. White here proves that the dark colour
    // found later comes from the ad screen.
    EXPECT_EQ(pixel(back.width() / 2, back.height() / 3), (std::array<int, 3>{255, 255, 255}));
    // A frame is enough for the cover to appear; no Advance is needed in between.
    AdNetwork::ShowInterstitial("i");
    Frames(1);
    const auto cover = pixel(back.width() / 2, back.height() / 3);
    // The dark blue-grey cover, nearly opaque over the white frame.
    EXPECT_NEAR(cover[0], 30, 4);
    EXPECT_NEAR(cover[1], 30, 4);
    EXPECT_NEAR(cover[2], 40, 4);
}

}  // namespace
