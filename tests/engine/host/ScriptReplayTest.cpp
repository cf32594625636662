// A touch script played by the headless host: its frame 1 is the first frame run, its touches
// reach the behaviours in their frame and its shots show the frame they name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/ScriptReplay.h"
#include "engine/input/Input.h"
#include "engine/input/InputStage.h"
#include "engine/input/TouchScriptText.h"
#include "engine/platform/Application.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

// One entry per noted event, in the order seen: frame number, what happened and, for touches, the
// whole-number position.
std::vector<std::string> seen;

// Notes the frame of every touch change and of the back key.
struct Watcher : Behaviour {
    // Reads the input as game code does, so an entry's number is the run's frame count and not the
    // script's own. Moved and stationary touches are left out.
    void Update() override {
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended)
                seen.push_back(std::to_string(Time::frameCount()) +
                               (t.phase == TouchPhase::Began ? " began " : " ended ") +
                               std::to_string(int(t.position.x)) + "," +
                               std::to_string(int(t.position.y)));
        if (Input::GetKeyDown(KeyCode::Escape))
            seen.push_back(std::to_string(Time::frameCount()) + " escape");
    }
};

class ScriptReplayTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Runs on both sides of a test. Besides the objects and stages it stops any script still
    // feeding the input and restarts the frame count, since the expected entries contain absolute
    // frame numbers.
    static void Reset() {
        Lifecycle::DestroyAll();
        FrameStages::Clear();
        SceneManager::Reset();
        Application::ResetForTests();
        Input::ResetForTests();
        InputStage::StopScript();
        Time::Reset();
        seen.clear();
    }
};

PngImage ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses stop this from being parsed as a function declaration. A file that
    // cannot be opened yields no bytes, which then shows up as a failed decode.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    PngImage image;
    std::string error;
    // A failed decode is recorded but does not stop the test, so callers assert on the image size
    // before they read a pixel.
    EXPECT_TRUE(PngCodec::Decode(bytes, image, /*bottomFirst=*/false, false, &error)) << error;
    return image;
}

}  // namespace

TEST_F(ScriptReplayTest, TheScriptsFramesAreTheRunsFramesAndShotsShowTheirFrame) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "replay-shots";
    // Shots left by an earlier run could otherwise pass for new ones.
    std::filesystem::remove_all(dir);
    HeadlessHost::Options o;
    o.width = 8;
    o.height = 4;
    HeadlessHost host(o);
    // The whole screen shows the frame number in red, drawn after the pipeline.
    FrameStages::AddOrReplace(FramePhase::EndOfFrame, "PaintFrameNumber", [&host] {
        std::span<uint8_t> px = host.backBuffer().colorBuffer();
        for (size_t i = 0; i < px.size(); i += 4) {
            // Four bytes per pixel, red first. The cast would wrap at 256, but this run stays far
            // below that.
            px[i] = uint8_t(Time::frameCount());
            px[i + 1] = px[i + 2] = 0;
            px[i + 3] = 255;
        }
    });
    GameObject::Create("Watcher")->AddComponent<Watcher>();
    host.RunFrames(3);  // the game ran before the replay starts: the script counts from its start

    LogCapture capture;
    // The 8 and 4 are the screen size. Each line starts with the script frame; a touch line goes
    // on with the finger, x and y counted from the top.
    auto parsed = TouchScriptText::Parse(
        "2 down 0 1 0\n4 up 0 7 3\n4 shot a.png\n5 key escape\n6 shot sub/b.png\n", "t", 8, 4);
    ScriptReplay replay(std::make_shared<TouchScript>(std::move(parsed.script)), dir);
    host.SetReplay(&replay);
    // One frame more than the script's last frame number.
    host.RunFrames(replay.lastFrame() + 1);
    // The host holds a plain pointer and outlives replay, which is declared later and so destroyed
    // first; it is detached before that can happen.
    host.SetReplay(nullptr);

    // Three frames ran before the script, so its frames 2, 4 and 5 become 5, 7 and 8. The y axis
    // flips on a screen 4 high: 0 becomes 4 - 0 = 4 and 3 becomes 4 - 3 = 1.
    const std::vector<std::string> want = {"5 began 1,4", "7 ended 7,1", "8 escape"};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(replay.shotsWritten(), 2);
    EXPECT_EQ(replay.shotsFailed(), 0);
    const PngImage a = ReadPng(dir / "a.png");
    // Nothing here creates the folder or its "sub" folder, so the replay has to make both.
    const PngImage b = ReadPng(dir / "sub" / "b.png");
    ASSERT_EQ(a.width, 8);
    ASSERT_EQ(b.height, 4);
    EXPECT_EQ(a.pixels[0], 3 + 4);  // the script's frame 4 is the run's frame 7
    // Script frame 6 is run frame 9, which is the red value painted at the end of that frame.
    EXPECT_EQ(b.pixels[0], 3 + 6);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    std::filesystem::remove_all(dir);
}

TEST_F(ScriptReplayTest, AShotThatCannotBeWrittenIsAnError) {
    // A regular file stands where the output folder should be, so no shot can be created beneath
    // it.
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "not-a-dir";
    { std::ofstream(file) << "x"; }
    HeadlessHost::Options o;
    o.width = 4;
    o.height = 4;
    HeadlessHost host(o);
    TouchScript script;
    // Script frame 1 is the first frame run under the replay, so the two frames below cover it.
    script.Shot(1, "x.png");
    ScriptReplay replay(std::make_shared<TouchScript>(script), file);  // a file, not a folder
    LogCapture capture;
    host.SetReplay(&replay);
    host.RunFrames(2);
    host.SetReplay(nullptr);
    // The failure is counted and logged, and the run carries on to its end.
    EXPECT_EQ(replay.shotsFailed(), 1);
    EXPECT_TRUE(capture.Contains("could not be written", LogLevel::Error));
    std::filesystem::remove(file);
}
