// The guided design and a rewarded unlock played by the game executable from their touch
// scripts (written by GuidedDesignFlowTest and RewardedUnlockFlowTest), headless and strict:
// the screenshots at the places the writing tests marked (the nail, the picker entry), the
// gallery picture and the coins.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "GameProcess.h"

namespace {

// The places the writing test marked in the script ("# at NAME X Y"), top-left pixels.
std::map<std::string, std::pair<int, int>> Marks(const std::string& script) {
    std::map<std::string, std::pair<int, int>> marks;
    std::istringstream lines(e2e::ReadFileBytes(e2e::ScriptPath(script)));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string hash, at, name;
        int x = -1, y = -1;
        if (words >> hash >> at >> name >> x >> y && hash == "#" && at == "at")
            marks[name] = {x, y};
    }
    return marks;
}

bool Reddish(const e2e::Pixel& p) {
    return int(p.r) - int(p.g) > 100 && int(p.r) - int(p.b) > 100;
}

}  // namespace

TEST(GuidedScript, NailBookToTheFinishOfRainbow2) {
    e2e::GameProcess run;
    run.name = "guided-design";
    run.script = e2e::ScriptPath("guided-design.touches");
    auto marks = Marks("guided-design.touches");
    ASSERT_TRUE(marks.count("nail") && marks.count("skin")) << "the script marks no nail";
    const auto [kNailX, kNailY] = marks["nail"];
    const auto [kSkinX, kSkinY] = marks["skin"];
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
    auto marks = Marks("rewarded-unlock.touches");
    ASSERT_TRUE(marks.count("badge") && marks.count("mark")) << "the script marks no entry";
    const auto [kBadgeX, kBadgeY] = marks["badge"];
    const auto [kMarkX, kMarkY] = marks["mark"];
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
