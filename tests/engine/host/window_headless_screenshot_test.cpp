// The headless host draws like the window and writes what it drew as a PNG file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FrameStages.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "window_scene.h"

using namespace engine;
using namespace hosttest;
namespace fs = std::filesystem;

namespace {

class HeadlessScreenshotTest : public hosttest::HostFixture {};

}  // namespace

TEST_F(HeadlessScreenshotTest, WritesTheLastFrameAsAnOpaquePngOfTheScreenSize) {
    HeadlessHost::Options o;
    o.width = 48;
    o.height = 96;
    HeadlessHost host(o);
    EXPECT_EQ(Screen::width(), 48);
    EXPECT_EQ(Screen::height(), 96);
    // Green with zero alpha, so the file check can tell a dropped alpha channel from one that
    // merely happens to be opaque.
    AddPixelCamera(96, Color{0, 1, 0, 0});
    // Red over x 0..15 and y 0..15 from the bottom-left corner.
    AddQuad("Quad", {-16, -40, 0}, 16, 16, Color::red);
    EXPECT_EQ(host.RunFrames(2), 2);

    // The test does not create the "shots" folder; writing the screenshot has to.
    const fs::path file = temp.path() / "shots" / "frame.png";
    ASSERT_TRUE(host.WriteScreenshot(file));
    PngImage image;
    std::string error;
    ASSERT_TRUE(ReadPng(file, image, error)) << error;
    EXPECT_EQ(image.width, 48);
    EXPECT_EQ(image.height, 96);
    EXPECT_EQ(image.channels, 3);  // the screen has no alpha, even where the clear had none
    struct Probe {
        int x, y;
        std::string rgb;
    };
    // The probes sit on both sides of the quad's edges: 15 is the last red pixel and 16 the first
    // green one. The last probe is the far top-right corner.
    const Probe probes[] = {{0, 0, "255,0,0"},
                            {15, 15, "255,0,0"},
                            {16, 0, "0,255,0"},
                            {0, 16, "0,255,0"},
                            {47, 95, "0,255,0"}};
    for (const Probe& p : probes) EXPECT_EQ(RgbAt(image, p.x, p.y), p.rgb) << p.x << "," << p.y;
    host.Shutdown();
}

TEST_F(HeadlessScreenshotTest, AnUnwritablePathIsLoggedAndReportedAsFailure) {
    HeadlessHost::Options o;
    o.width = 8;
    o.height = 8;
    HeadlessHost host(o);
    host.RunFrames(1);
    const fs::path blocker = temp.path() / "a-file";
    // The unnamed stream closes at the end of this statement, so the file is on disk before the
    // screenshot is tried.
    std::ofstream(blocker) << "not a folder";
    LogCapture capture;
    // A regular file cannot have children, so neither the folder nor the image can be made, and
    // the call must return false instead of throwing.
    EXPECT_FALSE(host.WriteScreenshot(blocker / "shot.png"));
    EXPECT_TRUE(capture.Contains("screenshot", LogLevel::Error));
    EXPECT_FALSE(fs::exists(blocker / "shot.png"));
}
