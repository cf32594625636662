// The 3-D scene drawn on one thread and on several: the same screenshots, byte for byte, so the
// headless replays stay deterministic whatever the machine's thread count.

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
