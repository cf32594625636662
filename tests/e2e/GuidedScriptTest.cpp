// The guided design and a rewarded unlock played by the game executable from their touch
// scripts (written by GuidedDesignFlowTest and RewardedUnlockFlowTest), headless and strict:
// the screenshots at the nail's and the picker's places, the gallery picture and the coins.

#include <gtest/gtest.h>

#include "GameProcess.h"

namespace {

// The thumb's nail plate in the guided close-up at 540 x 1080, and the skin below it.
constexpr int kNailX = 270, kNailY = 560;
constexpr int kSkinX = 270, kSkinY = 750;
// The polish picker's fourth entry ("marble"): its video badge and its selection mark.
constexpr int kBadgeX = 446, kBadgeY = 921;
constexpr int kMarkX = 410, kMarkY = 997;

bool Reddish(const e2e::Pixel& p) {
    return int(p.r) - int(p.g) > 100 && int(p.r) - int(p.b) > 100;
}

}  // namespace

TEST(GuidedScript, NailBookToTheFinishOfRainbow2) {
    e2e::GameProcess run;
    run.name = "guided-design";
    run.script = e2e::ScriptPath("guided-design.touches");
    const e2e::GameExit r = e2e::RunGameProcess(run);
    EXPECT_TRUE(r.Clean()) << r.Summary();
    auto bare = e2e::Screenshot::Load(r.dataDir / "guided-thumb-polish.png");
    auto painted = e2e::Screenshot::Load(r.dataDir / "guided-thumb-painted.png");
    ASSERT_TRUE(bare && painted);
    EXPECT_FALSE(Reddish(bare->Average(kNailX, kNailY, 3))) << bare->Average(kNailX, kNailY, 3);
    EXPECT_TRUE(Reddish(painted->Average(kNailX, kNailY, 3)))
        << "the thumb's plate is not painted in the design's colour: "
        << painted->Average(kNailX, kNailY, 3);
    EXPECT_FALSE(Reddish(painted->Average(kSkinX, kSkinY, 3))) << "paint on the skin";
    // The finish screen's video covered the window and paid three times the base reward (120 to
    // 200); the design went into the gallery.
    EXPECT_TRUE(e2e::Screenshot::Load(r.dataDir / "guided-finish.png"));
    auto video = e2e::Screenshot::Load(r.dataDir / "guided-video.png");
    ASSERT_TRUE(video);
    EXPECT_LT(video->Average(270, 300, 4).r, 60) << video->Average(270, 300, 4);
    const int coins = e2e::ReadPlayerPrefs(r.dataDir).value("CoinsCount", 0);
    EXPECT_TRUE(coins >= 360 && coins <= 600 && coins % 3 == 0) << coins;
    EXPECT_EQ(e2e::FilesEndingWith(r.dataDir / "FingerFinishImages", ".png").size(), 1u);
    EXPECT_EQ(e2e::ReadPlayerPrefs(r.dataDir).value("FingerFinishCount", 0), 2);
}

TEST(GuidedScript, RewardedVideoUnlocksAPolishInThePicker) {
    e2e::GameProcess run;
    run.name = "rewarded-unlock";
    run.script = e2e::ScriptPath("rewarded-unlock.touches");
    const e2e::GameExit r = e2e::RunGameProcess(run);
    EXPECT_TRUE(r.Clean()) << r.Summary();
    auto locked = e2e::Screenshot::Load(r.dataDir / "rewarded-locked.png");
    auto ad = e2e::Screenshot::Load(r.dataDir / "rewarded-ad.png");
    auto unlocked = e2e::Screenshot::Load(r.dataDir / "rewarded-unlocked.png");
    ASSERT_TRUE(locked && ad && unlocked);
    const e2e::Pixel badge = locked->Average(kBadgeX, kBadgeY, 2);
    EXPECT_GT(int(badge.r) - int(badge.b), 80) << "no video badge on marble: " << badge;
    // The ad's dark screen covers the window, the picker included.
    EXPECT_LT(ad->Average(270, 300, 4).r, 60) << ad->Average(270, 300, 4);
    EXPECT_LT(ad->Average(kBadgeX, kBadgeY, 2).r, 60);
    // Afterwards marble is free (no badge) and chosen (its mark shows).
    EXPECT_GT(unlocked->Average(kBadgeX, kBadgeY, 2).DistanceTo(badge), 60)
        << unlocked->Average(kBadgeX, kBadgeY, 2);
    EXPECT_TRUE(Reddish(unlocked->Average(kMarkX, kMarkY, 2)) ||
                unlocked->Average(kMarkX, kMarkY, 2).DistanceTo({232, 106, 146}) < 40)
        << unlocked->Average(kMarkX, kMarkY, 2);
}
