// The game as a new player starts it: a fresh data folder, no settings files, no servers.

#include <gtest/gtest.h>

#include "GameProcess.h"

namespace {

// The lobby's START button at 540 x 1080: a tap lands on its label, the colour is read at its
// left end.
constexpr int kStartX = 130, kStartY = 840;
const e2e::Pixel kStartPink{255, 90, 140};

}  // namespace

TEST(FirstStart, AFreshDataFolderReachesTheLobbyWithoutAnErrorLine) {
    e2e::GameProcess run;
    run.name = "first-start";
    run.frames = 600;
    run.extraArgs = {"--screenshot", (e2e::FreshFolder("first-start-shot") / "lobby.png").string()};
    const e2e::GameExit r = e2e::RunGameProcess(run);
    EXPECT_TRUE(r.Clean()) << r.Summary();
    EXPECT_EQ(r.FramesRun(), 600);
    auto lobby = e2e::Screenshot::Load(run.extraArgs[1]);
    ASSERT_TRUE(lobby);
    EXPECT_LE(lobby->Average(kStartX, kStartY, 4).DistanceTo(kStartPink), 40)
        << "the lobby's START button is not where a player taps it: "
        << lobby->Average(kStartX, kStartY, 4);
    // What a first start leaves: the preferences it saved, no settings files of its own making.
    EXPECT_TRUE(e2e::ReadPlayerPrefs(r.dataDir).contains("PlayerFirstLaunch"));
}

TEST(FirstStart, StartInTheLobbyIsPressedByATouch) {
    e2e::GameProcess run;
    run.name = "lobby-start";
    run.script = e2e::ScriptPath("lobby-start.touches");
    run.strict = false;  // what START opens is checked by the game's flow tests
    const e2e::GameExit r = e2e::RunGameProcess(run);
    ASSERT_EQ(r.exitCode, 0) << r.Summary();
    auto before = e2e::Screenshot::Load(r.dataDir / "lobby.png");
    auto after = e2e::Screenshot::Load(r.dataDir / "started.png");
    ASSERT_TRUE(before && after);
    EXPECT_LE(before->Average(kStartX, kStartY, 4).DistanceTo(kStartPink), 40)
        << before->Average(kStartX, kStartY, 4);
    // The menu closed: the button is gone from where it was.
    EXPECT_GT(after->Average(kStartX, kStartY, 4).DistanceTo(kStartPink), 40)
        << "START did not react to the touch";
}

TEST(FirstStart, TheArtworksButtonIsPressedByATouchToo) {
    // A script written in code: the lobby's artworks button (top right) instead of START.
    e2e::Script s;
    s.Wait(599).Shot("lobby.png").Wait(1).Tap(475, 65).Wait(90).Shot("artworks.png");
    e2e::GameProcess run;
    run.name = "lobby-artworks";
    run.scriptText = s.text();
    run.strict = false;  // what the gallery shows is the gallery tests' business
    const e2e::GameExit r = e2e::RunGameProcess(run);
    ASSERT_EQ(r.exitCode, 0) << r.Summary();
    auto before = e2e::Screenshot::Load(r.dataDir / "lobby.png");
    auto after = e2e::Screenshot::Load(r.dataDir / "artworks.png");
    ASSERT_TRUE(before && after);
    int changed = 0;  // pixels of the lobby's middle that a new screen covers
    for (int y = 300; y < 800; y += 25)
        for (int x = 40; x < 500; x += 25)
            changed += before->At(x, y).DistanceTo(after->At(x, y)) > 30;
    EXPECT_GT(changed, 50) << "the artworks button did not open anything";
}
