// The whole free-design hand played by the game executable from its touch script (written by
// FreeDesignFlowTest), headless and strict: each nail painted where the screenshots show it, the
// five finger pictures, the records cleared after the post, the coins and the gallery picture.

#include <gtest/gtest.h>

#include "GameProcess.h"

namespace {

// The middle of the current finger's nail in its close-up at 540 x 1080.
constexpr int kNailX = 270, kNailY = 480;

}  // namespace

TEST(FreeDesignScript, AWholeHandFromTheLaunchToThePictureInTheGallery) {
    e2e::GameProcess run;
    run.name = "free-design-hand";
    run.script = e2e::ScriptPath("free-design-hand.touches");
    const e2e::GameExit r = e2e::RunGameProcess(run);
    EXPECT_TRUE(r.Clean()) << r.Summary();
    for (int finger = 4; finger >= 0; --finger) {
        SCOPED_TRACE(finger);
        const std::string shot = "hand-finger" + std::to_string(finger);
        auto bare = e2e::Screenshot::Load(r.dataDir / (shot + "-bare.png"));
        auto polish = e2e::Screenshot::Load(r.dataDir / (shot + "-polish.png"));
        ASSERT_TRUE(bare && polish) << "the replay did not reach this finger's polish";
        EXPECT_GT(polish->Average(kNailX, kNailY, 3).DistanceTo(bare->Average(kNailX, kNailY, 3)),
                  60)
            << "the nail shows no polish: " << polish->Average(kNailX, kNailY, 3);
        EXPECT_TRUE(
            std::filesystem::exists(r.dataDir / "Fingers" / (std::to_string(finger) + ".png")));
    }
    const auto prefs = e2e::ReadPlayerPrefs(r.dataDir);
    EXPECT_GT(prefs.value("CoinsCount", 0), 0) << "no coins claimed on the finish screen";
    EXPECT_EQ(prefs.value("FingerFinishCount", 0), 2);  // the next picture's number
    EXPECT_EQ(e2e::FilesEndingWith(r.dataDir / "FingerFinishImages", ".png").size(), 1u);
    EXPECT_TRUE(e2e::Screenshot::Load(r.dataDir / "hand-gallery.png"));
}
