// The text form of touch scripts: what a line means, which lines are refused and why, and that
// what the recorder writes reads back as the same input.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "InputFixture.h"
#include "engine/core/Log.h"
#include "engine/input/TouchScriptText.h"

using engine::TouchScriptText;
using inputtest::InputTest;

namespace {

// The screen that all scripts here are read for. The height turns y around (input y = 400 - script
// y), and both sizes also stand as text in the expected warnings, so a change here must be made
// there too.
constexpr int kW = 200;
constexpr int kH = 400;

TouchScriptText::Result Read(const std::string& text) {
    return TouchScriptText::Parse(text, "test.touches", kW, kH);
}

}  // namespace

// Builds on the input fixture because the scripts are played through the real Input, frame by
// frame, rather than compared as data.
class TouchScriptTextTest : public InputTest {
protected:
    // Plays the script and collects the touches of every frame as "frame:phase@x,y".
    std::vector<std::string> Play(const engine::TouchScript& script) {
        // Phases are written as their enum numbers: 0 Began, 1 Moved, 2 Stationary, 3 Ended.
        // Coordinates are cut to whole pixels. A resting finger gives an entry in each frame too.
        std::vector<std::string> out;
        for (int f = 1; f <= script.lastFrame() + 1; ++f) {
            // Frame() takes a script it may change, hence the cast; callers pass the script they
            // just read and play it once.
            Frame(const_cast<engine::TouchScript*>(&script));
            for (const engine::Touch& t : engine::Input::touches())
                out.push_back(std::to_string(f) + ":" + std::to_string(int(t.phase)) + "@" +
                              std::to_string(int(t.position.x)) + "," +
                              std::to_string(int(t.position.y)));
            // Checked after the touches, so in a shared frame the escape entry comes last.
            // GetKeyDown holds for one frame, so a press gives one entry.
            if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
                out.push_back(std::to_string(f) + ":escape");
        }
        return out;
    }
};

TEST_F(TouchScriptTextTest, LinesBecomeTouchesInTheInputsBottomLeftPixels) {
    engine::LogCapture capture;
    auto r = Read(
        "# a tap and a drag\n"
        "\n"
        "3 down 0 10 20\n"
        "4 move 0 15 25   # trailing comment\r\n"
        "5 up 0 15 25\n"
        "7 key escape\n"
        "9 shot shots/a.png\n");
    EXPECT_EQ(r.refusedLines, 0);
    // Events are counted, not lines of text: the text has seven lines, of which the comment and
    // the blank one do not count. The \r of a Windows line end and a trailing comment are dropped.
    EXPECT_EQ(r.lines, 5);
    // The shot in frame 9 sets the last frame, although it is no input and leaves no trace in what
    // Play() returns.
    EXPECT_EQ(r.script.lastFrame(), 9);
    ASSERT_EQ(r.script.shots().size(), 1u);
    EXPECT_EQ(r.script.shots()[0].frame, 9);
    EXPECT_EQ(r.script.shots()[0].file, "shots/a.png");
    // Script y runs down from the top and input y runs up from the bottom: 20 becomes 400 - 20 =
    // 380, and 25 becomes 375.
    const std::vector<std::string> played = Play(r.script);
    const std::vector<std::string> expected = {
        "3:0@10,380",  // Began, y turned up from the bottom
        "4:1@15,375",  // Moved
        "5:3@15,375",  // Ended
        "7:escape",
    };
    EXPECT_EQ(played, expected);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TouchScriptTextTest, FaultyLinesAreRefusedWithTheirLineNumberAndTheRestPlays) {
    struct Case {
        const char* line;
        const char* says;
    };
    // The cases go from the frame number through event names and arguments to finger state, file
    // names and line order. 20000000 would fit an int, so its refusal shows an upper limit on
    // frames. "a/../../out.png" starts inside the folder but steps out of it on the way. Frame
    // numbers may repeat from line to line but must not go down.
    const Case cases[] = {
        {"x down 0 1 1", "is not a frame number"},
        {"0 down 0 1 1", "is not a frame number"},
        {"-5 down 0 1 1", "is not a frame number"},
        {"99999999999999999999999 down 0 1 1", "is not a frame number"},
        {"20000000 down 0 1 1", "is not a frame number"},
        {"2", "no event after the frame number"},
        {"2 tap 0 1 1", "unknown event 'tap'"},
        {"2 down 0 1", "takes a finger, x and y"},
        {"2 down -1 1 1", "is not a finger number"},
        {"2 down 0 1e9 1", "is not a point"},
        {"2 down 0 nan 1", "is not a point"},
        {"2 down 0 1 inf", "is not a point"},
        {"2 move 3 1 1", "finger 3 is not down"},
        {"2 up 3 1 1", "finger 3 is not down"},
        {"2 key enter", "'key' takes 'escape'"},
        {"2 shot /etc/passwd.png", "is absolute"},
        {"2 shot ../out.png", "climbs out of the data folder"},
        {"2 shot a/../../out.png", "climbs out of the data folder"},
        {"2 shot picture.jpg", "is not a .png file name"},
        {"2 shot a b.png", "takes one file name"},
        {"1 down 0 1 1", "comes after frame 2"},
    };
    for (const Case& c : cases) {
        // Names the script line in a failure message, since the cases share the same checks.
        SCOPED_TRACE(c.line);
        engine::LogCapture capture;
        // A good line before and after: the bad one (line 2) alone is refused.
        auto r = Read(std::string("2 down 9 5 5\n") + c.line + "\n3 up 9 6 6\n");
        // Exactly one refusal also shows that a bad line leaves no state behind: had frame
        // 20000000 been taken over as the current one, the good line for frame 3 would be refused
        // as coming too early. Finger 9 is used by the good lines alone, so the cases cannot
        // disturb it.
        EXPECT_EQ(r.refusedLines, 1);
        EXPECT_TRUE(capture.Contains("test.touches:2: ", engine::LogLevel::Error));
        EXPECT_TRUE(capture.Contains(c.says, engine::LogLevel::Error));
        EXPECT_EQ(r.script.lastFrame(), 3);
    }
}

TEST_F(TouchScriptTextTest, ASecondDownOfAFingerThatIsDownIsRefused) {
    engine::LogCapture capture;
    auto r = Read("1 down 0 5 5\n2 down 0 6 6\n3 up 0 6 6\n");
    EXPECT_EQ(r.refusedLines, 1);
    EXPECT_TRUE(capture.Contains("test.touches:2: finger 0 is already down (since line 1)"));
}

TEST_F(TouchScriptTextTest, PointsOffTheScreenMoveToItsEdgeWithOneWarning) {
    engine::LogCapture capture;
    auto r = Read("1 down 0 -30 10\n2 move 0 500 -1\n3 up 0 199 399\n");
    EXPECT_EQ(r.refusedLines, 0);
    // Points are counted, not coordinates: (500,-1) is off in both x and y but counts once.
    // However many points are moved, there is one warning with the total.
    EXPECT_EQ(r.clampedPoints, 2);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("2 point(s) off the 200x400 screen", engine::LogLevel::Warning));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    // Clamping comes before y is turned: (-30,10) becomes (0,10) and then (0,390); (500,-1)
    // becomes (199,0) and then (199,400). The point (199,399) is still on the screen and gives y =
    // 1.
    const std::vector<std::string> expected = {"1:0@0,390", "2:1@199,400", "3:3@199,1"};
    EXPECT_EQ(Play(r.script), expected);
}

TEST_F(TouchScriptTextTest, AFingerNeverLiftedAndAnotherScreenSizeAreWarnedAbout) {
    engine::LogCapture capture;
    auto r = Read("# screen 540x1080\n1 down 4 5 5\n");
    EXPECT_EQ(r.refusedLines, 0);
    EXPECT_TRUE(capture.Contains("recorded on a 540x1080 screen, replayed on 200x400",
                                 engine::LogLevel::Warning));
    EXPECT_TRUE(
        capture.Contains("finger 4 (down on line 2) is never lifted", engine::LogLevel::Warning));
}

TEST_F(TouchScriptTextTest, WhatTheWriterWritesReadsBackAsTheSameScript) {
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / "writer-roundtrip.touches";
    {
        // The inner block destroys the writer before the file is loaded again.
        engine::TouchScriptWriter w;
        ASSERT_TRUE(w.Open(file, kW, kH));
        w.Down(2, 0, 10, 10);
        w.Move(3, 0, 12, 14);
        w.Down(3, 7, 100, 300);
        w.Up(4, 0, 12, 14);
        w.Escape(5);
        w.Up(6, 7, 101, 301);
        w.Shot(8, "Screenshots/s.png");
        w.Close(8);
        // Three kinds of touch event, the escape and the shot add up to 7. Close() is not counted,
        // and neither is anything else the writer puts into the file, since reading finds 7 as
        // well.
        EXPECT_EQ(w.eventsWritten(), 7);
    }
    // Starts only after the writing, so the check below sees the messages of the reading alone.
    engine::LogCapture capture;
    auto r = TouchScriptText::Load(file, kW, kH);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->refusedLines, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);  // same screen size, all lifted
    EXPECT_EQ(r->lines, 7);
    EXPECT_EQ(r->script.lastFrame(), 8);
    // Finger 0 comes first in frames 3 and 4 because it went down first. Finger 7 shows phase 2 in
    // frames 4 and 5, where the script has no line for it, and ends at y = 400 - 301 = 99.
    const std::vector<std::string> expected = {"2:0@10,390", "3:1@12,386",  "3:0@100,100",
                                               "4:3@12,386", "4:2@100,100", "5:2@100,100",
                                               "5:escape",   "6:3@101,99"};
    EXPECT_EQ(Play(r->script), expected);
    std::filesystem::remove(file);
}

// The empty result lets a caller tell an unreadable file from a script without events.
TEST_F(TouchScriptTextTest, AMissingFileIsAnErrorNotAnEmptyScript) {
    engine::LogCapture capture;
    EXPECT_FALSE(TouchScriptText::Load("/nonexistent/dir/none.touches", kW, kH));
    EXPECT_TRUE(capture.Contains("cannot read the touch script", engine::LogLevel::Error));
}
