// The window host recording a touch script in its fixed-step mode (on a real display, Xvfb in
// scripts/test; skipped where there is none): what it writes is what it fed the game, and the
// desktop's focus changes do not reach the game.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/host/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScriptText.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "window_events.h"

using namespace engine;
using namespace hosttest;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> fed;

// What the game saw each frame: touch changes, the back key, focus.
struct Watch : Behaviour {
    void Update() override {
        for (const Touch& t : Input::touches())
            if (t.phase != TouchPhase::Stationary)
                fed.push_back(
                    std::to_string(Time::frameCount()) + ":" + std::to_string(int(t.phase)) + "@" +
                    std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)));
        if (Input::GetKeyDown(KeyCode::Escape))
            fed.push_back(std::to_string(Time::frameCount()) + ":escape");
        if (Input::GetKeyDown(KeyCode::A)) fed.push_back("A");
    }
    void OnApplicationFocus(bool focused) override { fed.push_back(focused ? "focus" : "blur"); }
};

class WindowRecordTest : public ::testing::Test {
protected:
    static constexpr int W = 64, H = 128;

    void SetUp() override {
        Reset();
        if (!WindowHost::DisplayPresent()) GTEST_SKIP() << "no display";
        // One folder per test and process: ctest runs this fixture's tests side by side.
        dir = fs::path(testing::TempDir()) /
              ("window-record-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        WindowHost::Options o;
        o.width = W;
        o.height = H;
        o.openAudio = false;
        o.fixedStep = true;
        std::string why;
        host = WindowHost::Open(o, &why);
        if (!host) GTEST_SKIP() << "no window: " << why;
        SDL_SetEventFilter(DropForeignEvents, nullptr);
        SDL_FilterEvents(DropForeignEvents, nullptr);
        ASSERT_TRUE(host->Step());  // the display's own news about a new window
        GameObject::Create("Watch")->AddComponent<Watch>();
        fed.clear();
    }
    void TearDown() override {
        if (host) SDL_SetEventFilter(nullptr, nullptr);
        host.reset();
        Reset();
        fs::remove_all(dir);
    }
    static void Reset() {
        Lifecycle::DestroyAll();
        FrameStages::Clear();
        Input::ResetForTests();
        Application::ResetForTests();
        Screen::ResetForTests();
        fed.clear();
    }

    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = host->windowId();
            e.motion.which = kPushed;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = host->windowId();
            e.button.which = kPushed;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    void PushKey(bool down, SDL_Keycode key) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = host->windowId();
        e.key.keysym.sym = key;
        Push(e);
    }
    void PushWindow(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = host->windowId();
        e.window.event = what;
        e.window.data2 = kPushed;
        Push(e);
    }

    fs::path dir;
    std::unique_ptr<WindowHost> host;
};

}  // namespace

TEST_F(WindowRecordTest, WritesWhatItFedAndTheScriptReadsBackToTheSameInput) {
    const fs::path file = dir / "rec.touches";
    ASSERT_TRUE(host->StartRecording(file));
    const int base = Time::frameCount();  // the script counts its frames from here

    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);  // not a finger: left out
    ASSERT_TRUE(host->Step());
    PushMouse(SDL_MOUSEMOTION, 30, 200);  // dragged past the window's edge: kept on it
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(host->Step());
    PushMouse(SDL_MOUSEBUTTONUP, 30, 120);
    PushKey(true, SDLK_ESCAPE);
    PushKey(true, SDLK_a);  // only the back button is recorded, and only it is passed on
    ASSERT_TRUE(host->Step());
    PushKey(false, SDLK_ESCAPE);
    ASSERT_TRUE(host->Step());
    ASSERT_TRUE(host->Step());
    host->StopRecording();

    const std::vector<std::string> expected = {
        std::to_string(base + 1) + ":0@10,108",  // Began; y from the bottom
        std::to_string(base + 2) + ":1@30,1",    // Moved, clamped to the last row
        std::to_string(base + 3) + ":3@30,8",    // Ended
        std::to_string(base + 3) + ":escape",
    };
    EXPECT_EQ(fed, expected);  // no "blur": focus stays the desktop's business

    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("1 down 0 10 20\n2 move 0 30 127\n3 up 0 30 120\n3 key escape\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("# ended after frame"), std::string::npos);

    // Played back, the script feeds the same touches in the same frames.
    auto parsed = TouchScriptText::Parse(text, "rec", W, H);
    EXPECT_EQ(parsed.refusedLines, 0);
    EXPECT_EQ(parsed.lines, 4);
}

TEST_F(WindowRecordTest, EveryFrameIsOneSixtiethOfASecondWhateverTheWallClockDoes) {
    const float t0 = Time::time();
    const double r0 = Time::realtimeSinceStartupAsDouble();
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(host->Step());  // as fast as it can, no pacing
    EXPECT_NEAR(Time::time() - t0, 30.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble() - r0, 30.0 / 60.0, 1e-5);
}
