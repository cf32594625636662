// A script recorded in the window replays to the same frames: headless, and in the window in its
// fixed-step mode, the screenshots it names come out identical.

#include <gtest/gtest.h>

#include "GameProcess.h"

namespace {

const char* const kShots[] = {"lobby.png", "hand.png", "after-drag.png"};

}  // namespace

TEST(RecordedScript, ReplaysHeadlessWithoutAnErrorAndStartOpensTheHand) {
    e2e::GameProcess run;
    run.name = "recorded-headless";
    run.script = e2e::ScriptPath("window-recorded.touches");
    const e2e::GameExit r = e2e::RunGameProcess(run);
    ASSERT_TRUE(r.Clean()) << r.Summary();
    for (const char* shot : kShots) EXPECT_TRUE(e2e::Screenshot::Load(r.dataDir / shot)) << shot;
    auto lobby = e2e::Screenshot::Load(r.dataDir / "lobby.png");
    auto hand = e2e::Screenshot::Load(r.dataDir / "hand.png");
    ASSERT_TRUE(lobby && hand);
    // START's place in the lobby shows something else once it was pressed.
    EXPECT_GT(lobby->Average(130, 840, 4).DistanceTo(hand->Average(130, 840, 4)), 40);
}

TEST(RecordedScript, TheWindowAndTheHeadlessHostReplayToTheSameScreenshots) {
    if (!e2e::DisplayPresent()) GTEST_SKIP() << "no display for the window";
    e2e::GameProcess headless;
    headless.name = "recorded-twice-headless";
    headless.script = e2e::ScriptPath("window-recorded.touches");
    e2e::GameProcess window = headless;
    window.name = "recorded-twice-window";
    window.window = true;
    const e2e::GameExit a = e2e::RunGameProcess(headless);
    const e2e::GameExit b = e2e::RunGameProcess(window);
    ASSERT_TRUE(a.Clean()) << a.Summary();
    ASSERT_TRUE(b.Clean()) << b.Summary();
    for (const char* shot : kShots) {
        auto x = e2e::Screenshot::Load(a.dataDir / shot);
        auto y = e2e::Screenshot::Load(b.dataDir / shot);
        ASSERT_TRUE(x && y) << shot;
        EXPECT_EQ(x->DifferingPixels(*y), 0) << shot << " differs";
    }
}
