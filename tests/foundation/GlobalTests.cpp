/*
 * Checks the global launch values, the remote configuration and the banner rules, and that the
 * foundation settings see the same values. The tests write through one class and read through the
 * other, or listen on the message bus. This state is static and the configuration is kept once
 * found, so every test starts and ends with a reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FoundationHostFixture.h"
#include "engine/core/MessageBus.h"
#include "engine/platform/Screen.h"
#include "foundation/FoundationSettings.h"
#include "foundation/OrvaneSetting.h"
#include "state/GameConfig.h"
#include "state/Global.h"

namespace {
class GlobalTest : public FoundationHostTest {
protected:
    // The base runs first so that the preferences are already private and empty when the global
    // state is reset. TearDown goes the opposite way.
    void SetUp() override {
        FoundationHostTest::SetUp();
        Global::ResetForTests();
    }
    void TearDown() override {
        Global::ResetForTests();
        engine::Screen::ResetForTests();
        FoundationHostTest::TearDown();
    }
};
}  // namespace

TEST_F(GlobalTest, LaunchValuesAreSharedWithTheFoundation) {
    EXPECT_EQ(Global::ASSET_BASE_PATH, "Assets/Bundle/");
    EXPECT_EQ(Global::ASSET_VIEW_PATH, "Main/Prefab/View/");
    EXPECT_FALSE(Global::IS_USESHA1_BUNDLES);
    Global::IS_USEBUNDLES = true;
    EXPECT_TRUE(FoundationSettings::IS_USEBUNDLES);
}

TEST_F(GlobalTest, TheBannerFlagIsBroadcastWhenSet) {
    std::vector<bool> heard;
    engine::MessageBus::Subscribe<bool>("ShowBanner", [&](bool on) { heard.push_back(on); });
    Global::SetIsBannerActive(true);
    EXPECT_TRUE(Global::IsBannerActive());
    Global::SetIsBannerActive(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The steps build on each other, so their order matters. Neither an absent nor an unreadable
// stored text is remembered, which is why the valid text is still picked up afterwards. Once
// restored, the configuration no longer follows the stored text.
TEST_F(GlobalTest, RemoteConfigFallsBackFromSignInToStoredToDefaults) {
    EXPECT_FALSE(Global::RemoteConfig().IsPlaySound);
    EXPECT_FALSE(FoundationSettings::IsPlaySound());

    OrvaneSetting::SetString("REMOTECONFIG", "{not json");
    EXPECT_FALSE(Global::RemoteConfig().IsPlaySound);  // logged, defaults

    OrvaneSetting::SetString("REMOTECONFIG",
                             R"({"IsPlaySound": true, "ShowFixFingerGuideRepeat": 1})");
    EXPECT_TRUE(Global::RemoteConfig().IsPlaySound);
    EXPECT_EQ(Global::RemoteConfig().ShowFixFingerGuideRepeat, 1);
    EXPECT_TRUE(FoundationSettings::IsPlaySound());
    OrvaneSetting::SetString("REMOTECONFIG", R"({"IsPlaySound": false})");
    EXPECT_TRUE(Global::RemoteConfig().IsPlaySound);  // restored once, kept for the run

    QorSwitcherConfig signIn;
    signIn.showGraffitiSlider = true;
    // A sign-in configuration replaces the restored one as a whole. IsPlaySound returns to its
    // default of false instead of being merged.
    Global::SetRemoteConfig(signIn);
    EXPECT_TRUE(Global::RemoteConfig().showGraffitiSlider);
    EXPECT_FALSE(Global::RemoteConfig().IsPlaySound);
}

TEST_F(GlobalTest, FirstLaunchTimeIsWrittenOnce) {
    Global::RecordFistLaunchTime();
    std::string first = OrvaneSetting::GetString("FistLaunchTime", "");
    EXPECT_FALSE(first.empty());
    // Replaced by a value that the clock would not give, so a second write would show even within
    // the same second.
    OrvaneSetting::SetString("FistLaunchTime", "12");
    Global::RecordFistLaunchTime();
    EXPECT_EQ(OrvaneSetting::GetString("FistLaunchTime", ""), "12");
}

TEST_F(GlobalTest, BannerHeightFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float height;
    } cases[] = {{1080, 2400, 260},
                 {1000, 2000, 160},
                 {1080, 1920, 160},
                 {1000, 1400, 120},  // 1400/1000 in single precision, widened, is below 1.4
                 {1536, 2048, 120}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        EXPECT_EQ(GameConfig::BannerHeight(), c.height) << c.w << "x" << c.h;
        EXPECT_EQ(GameConfig::BannerHeight(), Global::BannerHeight()) << c.w << "x" << c.h;
    }
}
