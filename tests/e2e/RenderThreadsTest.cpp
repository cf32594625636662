// The 3-D scene drawn on one thread and on several: the same screenshots, byte for byte, so the
// headless replays stay deterministic whatever the machine's thread count. Likewise frames that
// redraw only what changed since the last one and frames drawn whole.

#include <gtest/gtest.h>

#include "GameProcess.h"

namespace {

e2e::GameExit Lobby(const std::string& name, std::vector<std::string> args) {
    e2e::GameProcess run;
    run.name = name;
    run.script = e2e::ScriptPath("lobby-start.touches");
    run.extraArgs = std::move(args);
    return e2e::RunGameProcess(run);
}

TEST(RenderThreads, OneThreadAndManyDrawTheSameFrames) {
    const e2e::GameExit one = Lobby("render-threads-1", {"--render-threads", "1"});
    ASSERT_TRUE(one.Clean()) << one.Summary();
    const e2e::GameExit four = Lobby("render-threads-4", {"--render-threads", "4"});
    ASSERT_TRUE(four.Clean()) << four.Summary();
    const e2e::GameExit all = Lobby("render-threads-all", {});
    ASSERT_TRUE(all.Clean()) << all.Summary();
    for (const char* shot : {"lobby.png", "started.png"}) {
        SCOPED_TRACE(shot);
        const auto a = e2e::Screenshot::Load(one.dataDir / shot);
        const auto b = e2e::Screenshot::Load(four.dataDir / shot);
        const auto c = e2e::Screenshot::Load(all.dataDir / shot);
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(a->DifferingPixels(*b), 0);
        EXPECT_EQ(a->DifferingPixels(*c), 0);
        EXPECT_EQ(e2e::ReadFileBytes(one.dataDir / shot), e2e::ReadFileBytes(four.dataDir / shot));
    }
}

// The guided design paints the thumb with the tool held on it, under the moving tool and the UI.
TEST(RenderThreads, FramesRedrawnWhereTheyChangedAreTheFramesDrawnWhole) {
    const auto guided = [](const std::string& name, std::vector<std::string> args) {
        e2e::GameProcess run;
        run.name = name;
        run.script = e2e::ScriptPath("guided-design.touches");
        run.extraArgs = std::move(args);
        return e2e::RunGameProcess(run);
    };
    const e2e::GameExit kept = guided("redraw-changed", {"--render-threads", "1"});
    ASSERT_TRUE(kept.Clean()) << kept.Summary();
    const e2e::GameExit whole = guided("redraw-all", {"--render-threads", "1", "--redraw-all"});
    ASSERT_TRUE(whole.Clean()) << whole.Summary();
    const auto shots = e2e::FilesEndingWith(whole.dataDir, ".png");
    ASSERT_GE(shots.size(), 6u);
    for (const auto& shot : shots) {
        const auto name = std::filesystem::relative(shot, whole.dataDir);
        SCOPED_TRACE(name.string());
        EXPECT_EQ(e2e::ReadFileBytes(kept.dataDir / name), e2e::ReadFileBytes(shot));
    }
}

TEST(RenderThreads, ACountItCannotUseIsRefusedWithExitTwo) {
    for (const char* bad : {"0", "-2", "many", "100000"}) {
        SCOPED_TRACE(bad);
        e2e::GameProcess run;
        run.name = "render-threads-bad";
        run.extraArgs = {"--render-threads", bad};
        run.strict = false;
        const e2e::GameExit r = e2e::RunGameProcess(run);
        EXPECT_EQ(r.exitCode, 2) << r.Summary();
        EXPECT_FALSE(r.LinesContaining("--render-threads takes 1 to 256").empty()) << r.log;
    }
}

}  // namespace
