// What the game says to a command line it cannot follow: a clear line and exit code 2, before
// anything of the game starts; and a script with bad lines plays the rest but fails --strict.

#include <gtest/gtest.h>

#include "GameProcess.h"

// Runs the game as a separate process and judges it by its exit code, its log and the files it
// leaves in its data folder. The first test passes a table of bad argument lists, one run each;
// the second feeds one script that mixes good and bad lines.
TEST(CommandLine, ArgumentsItCannotFollowAreRefusedWithExitTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--replay", "/nonexistent/none.touches"}, "cannot read the touch script"},
        {{"--record", "x.touches"}, "--record needs the window"},
        {{"--replay", "a", "--record", "b"}, "cannot be used together"},
        {{"--frames", "-3"}, "--frames takes a whole number"},
        {{"--size", "0x99999"}, "--size takes WxH"},
        {{"--replay"}, "--replay needs a value"},
        {{"--bogus"}, "unknown argument '--bogus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        e2e::GameProcess run;
        run.name = "command-line";
        run.extraArgs = c.args;
        // Strict off keeps its exit code, 3 in the test below, out of this check for 2.
        run.strict = false;
        const e2e::GameExit r = e2e::RunGameProcess(run);
        EXPECT_EQ(r.exitCode, 2) << r.Summary();
        EXPECT_FALSE(r.LinesContaining(c.says).empty()) << r.log;
    }
}

TEST(CommandLine, AScriptsBadLinesAreNamedTheRestPlaysAndStrictFails) {
    e2e::GameProcess run;
    run.name = "bad-lines";
    run.scriptText =
        "# two faults among good lines\n"
        "5 down 0 10 10\n"
        "6 wiggle 0 10 10\n"
        "7 up 0 10 10\n"
        "8 shot ../../escaped.png\n"
        "9 shot fine.png\n";
    run.frames = 1;
    const e2e::GameExit r = e2e::RunGameProcess(run);
    EXPECT_EQ(r.exitCode, 3) << r.Summary();
    EXPECT_EQ(r.ErrorLines().size(), 2u) << r.Summary();
    EXPECT_FALSE(r.LinesContaining("script.touches:3: unknown event 'wiggle'").empty()) << r.log;
    EXPECT_FALSE(r.LinesContaining("script.touches:5: the shot '../../escaped.png'").empty());
    EXPECT_TRUE(e2e::Screenshot::Load(r.dataDir / "fine.png"));
    // Two levels above the data folder is where the shot's relative path would land if it were
    // followed.
    EXPECT_FALSE(std::filesystem::exists(r.dataDir / ".." / ".." / "escaped.png"));
    // The last event is at frame 9, so frames 0 to 9 make 10 although the run asks for 1.
    EXPECT_EQ(r.FramesRun(), 10);
}
