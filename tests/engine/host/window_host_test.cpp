// The SDL window host on a real display (Xvfb in scripts/test); skipped where there is none.
#include <gtest/gtest.h>

#include <SDL.h>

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
#include "engine/core/Transform.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "window_events.h"
#include "window_scene.h"

using namespace engine;
using namespace hosttest;
namespace fs = std::filesystem;

// SDL's session-bus connection (screen saver, input methods) keeps a buffer libdbus never
// frees; nothing of ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its exact C name, and leaks with a matching library in
    // their stack are then not reported.
    return "leak:libdbus-1.so\n";
}

namespace {

// Application events in the order they were delivered.
std::vector<std::string> journal;

struct AppEvents : Behaviour {
    void OnApplicationPause(bool paused) override {
        journal.push_back(paused ? "pause" : "resume");
    }
    void OnApplicationFocus(bool focused) override {
        journal.push_back(focused ? "focus" : "blur");
    }
};

// Leaves alpha out, so a transparent back-buffer pixel and the opaque one shown in the window
// compare equal. The call needs its qualifier: inside this namespace the plain name finds this
// one-argument function first.
std::string Rgb(Color32 c) {
    return hosttest::Rgb(c.r, c.g, c.b);
}

// Opens a real window for each test and drives it with SDL events pushed by the helpers below. An
// event takes effect at the next Step().
class WindowHostTest : public ::testing::Test {
protected:
    static constexpr int W = 64, H = 128;

    // Keeps SDL video up for the whole program: each host's shutdown would otherwise unload the
    // display libraries, and the leak checker cannot name what they leave behind at exit.
    static void SetUpTestSuite() {
        // A static local, so SDL video is started once and no matching quit is made here. The
        // display check comes first, so nothing is started on a machine without one.
        static const bool held =
            WindowHost::DisplayPresent() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        (void)held;
    }

    void SetUp() override {
        Reset();
        // A skip returns from SetUp at once, but TearDown still runs, so it has to cope with a
        // null host.
        if (!WindowHost::DisplayPresent()) GTEST_SKIP() << "no display";
        data = temp.path();
        // Preferences and screenshots go under this folder, which lets the tests look at the files
        // themselves.
        Application::SetPersistentDataPath(data.string());
        WindowHost::Options o;
        o.width = W;
        o.height = H;
        o.openAudio = false;
        std::string why;
        host = WindowHost::Open(o, &why);
        if (!host) GTEST_SKIP() << "no window: " << why;
        // This filter judges events as they are added to the queue; the next call applies the same
        // test to the queue as it stands.
        SDL_SetEventFilter(DropForeignEvents, nullptr);
        SDL_FilterEvents(DropForeignEvents, nullptr);
        // Whatever the display says about a new window (exposure, focus) is handled now.
        ASSERT_TRUE(host->Step());
        // The first Step() may have reported focus changes. It also counts as a frame, so
        // framesRun() is already 1 when a test body starts.
        journal.clear();
    }
    void TearDown() override {
        // The filter was installed only if a window opened.
        if (host) SDL_SetEventFilter(nullptr, nullptr);
        // The host shuts down before the engine state it uses is reset.
        host.reset();
        Reset();
    }
    static void Reset() {
        Lifecycle::DestroyAll();
        FrameStages::Clear();
        Input::ResetForTests();
        Application::ResetForTests();
        Screen::ResetForTests();
        journal.clear();
    }

    // SDL_PushEvent returns 1 when the event was queued and 0 when the filter dropped it, so a
    // pointer or focus event without the mark fails here instead of going missing.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // For focus and minimise events data2 carries the mark the filter looks for. A size event
    // needs data2 for its height, and the filter lets that kind through unmarked.
    void PushWindow(SDL_WindowEventID what, int data1 = 0, int data2 = kPushed) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = host->windowId();
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        Push(e);
    }
    void PushMouse(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = host->windowId();
        // Without this mark the filter would take the click for a foreign one.
        e.button.which = kPushed;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // Finger positions are fractions of the window, 0 to 1, with y counted from the top. The
    // filter passes finger events, so they carry no mark.
    void PushFinger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // Fixed ids make every pushed finger event belong to the same finger.
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = 3;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    void PushKey(bool down, SDL_Keycode key) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = host->windowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        Push(e);
    }

    TempDir temp;
    fs::path data;
    // Null when there is no display or the window could not be opened.
    std::unique_ptr<WindowHost> host;
};

}  // namespace

TEST_F(WindowHostTest, DrawsTheClearAndAQuadIntoTheBackBufferAndTheWindow) {
    ASSERT_EQ(host->width(), W);
    ASSERT_EQ(host->height(), H);
    EXPECT_EQ(Screen::width(), W);
    EXPECT_EQ(Screen::height(), H);

    // A transparent clear still shows as an opaque colour.
    AddPixelCamera(H, Color{0, 0, 1, 0});
    // A red 32 x 32 quad over pixels x 0..31, y 16..47 (from the bottom).
    AddQuad("Quad", {-16, -32, 0}, 32, 32, Color::red);

    ASSERT_TRUE(host->Step());
    const std::span<uint8_t> back = host->backBuffer().colorBuffer();
    auto backPixel = [&](int x, int y) {
        // Rows run from the bottom, W pixels of four bytes each: pixel (10, 20) starts at (20 * 64
        // + 10) * 4 = 5160.
        const uint8_t* p = &back[(size_t(y) * W + x) * 4];
        return Color32{p[0], p[1], p[2], p[3]};
    };
    // Read back from the window itself, in the same row order as the back buffer, so one set of
    // probes serves both.
    const std::vector<Color32> shown = host->ReadPresentedPixels();
    ASSERT_EQ(shown.size(), size_t(W) * H);
    struct Probe {
        int x, y;
        Color32 expected;
    };
    // The blue keeps the clear's zero alpha; the probes compare colour alone.
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 0};
    // Two corners and the inside of the quad, then the first pixel to its right, below and above
    // it, then background further out.
    const Probe probes[] = {{0, 16, red},   {31, 47, red},  {10, 20, red},   {32, 20, blue},
                            {10, 15, blue}, {10, 48, blue}, {50, 100, blue}, {63, 127, blue}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(Rgb(backPixel(p.x, p.y)), Rgb(p.expected));
        EXPECT_EQ(Rgb(shown[size_t(p.y) * W + p.x]), Rgb(p.expected));
    }
    // The back buffer keeps the clear's alpha of 0 even though the window shows the pixel as solid
    // blue.
    EXPECT_EQ(backPixel(50, 100).a, 0);
    // One frame from SetUp and one from this test.
    EXPECT_EQ(host->framesRun(), 2);
}

TEST_F(WindowHostTest, MouseIsFingerZeroTouchesAddFingersEscapeIsBack) {
    PushMouse(true, 10, 20);
    PushKey(true, SDLK_ESCAPE);
    ASSERT_TRUE(host->Step());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // SDL counts y from the top and the engine from the bottom, so 20 becomes 128 - 20 = 108.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, H - 20.0f}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    PushFinger(SDL_FINGERDOWN, 0.5f, 0.25f);
    // Released one Step() after the press, so key-down and key-up are seen in different frames.
    PushKey(false, SDLK_ESCAPE);
    ASSERT_TRUE(host->Step());
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL calls this finger 3; the host hands out its own ids, and 0 belongs to the mouse.
    const Touch* finger = Input::FindTouch(1);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->phase, TouchPhase::Began);
    // A quarter down from the top is three quarters up: (64 * 0.5, 128 * 0.75) = (32, 96).
    EXPECT_EQ(finger->position, (Vector2{W * 0.5f, H * 0.75f}));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

    PushFinger(SDL_FINGERMOTION, 0.25f, 0.25f);
    // The mouse button goes up in the same frame in which the finger moves, so the two must be
    // tracked apart.
    PushMouse(false, 12, 20);
    ASSERT_TRUE(host->Step());
    ASSERT_NE(Input::FindTouch(1), nullptr);
    EXPECT_EQ(Input::FindTouch(1)->position, (Vector2{W * 0.25f, H * 0.75f}));
    ASSERT_NE(Input::FindTouch(0), nullptr);
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);

    PushFinger(SDL_FINGERUP, 0.25f, 0.25f);
    ASSERT_TRUE(host->Step());
    ASSERT_NE(Input::FindTouch(1), nullptr);
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Ended);
    // An ended touch stays visible for the frame in which it ended and is gone in the next.
    ASSERT_TRUE(host->Step());
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowHostTest, FocusMinimiseResizeAndClose) {
    GameObject::Create("Listener")->AddComponent<AppEvents>();
    PlayerPrefs::SetInt("savedOnPause", 5);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Both events are handled within one Step(), and the behaviours hear of them in the order they
    // were pushed.
    ASSERT_TRUE(host->Step());
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_FALSE(Application::isFocused());
    {
        // Read while the host is still running, so the file must have been written by the pause
        // and not by the shutdown.
        std::ifstream in(data / "playerprefs.json");
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(text.find("savedOnPause"), std::string::npos) << text;
    }
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(host->Step());
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    // The window is not really resized: the new size comes with the event, 80 wide and 100 high.
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 80, 100);
    const int before = host->framesRun();
    ASSERT_TRUE(host->Step());
    // A resize does not cost a frame, and the back buffer already has the new size when that frame
    // is done.
    EXPECT_EQ(host->framesRun(), before + 1);
    EXPECT_EQ(Screen::width(), 80);
    EXPECT_EQ(Screen::height(), 100);
    EXPECT_EQ(host->backBuffer().width(), 80);
    EXPECT_EQ(host->backBuffer().height(), 100);

    PushWindow(SDL_WINDOWEVENT_CLOSE);
    // False tells the caller's loop to stop; a later Run() then returns 0 frames.
    EXPECT_FALSE(host->Step());
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(host->Run(5), 0);
}

TEST_F(WindowHostTest, F12WritesAScreenshotAndRunStopsAfterTheFramesAsked) {
    EXPECT_EQ(host->Run(3), 3);
    PushKey(true, SDLK_F12);
    ASSERT_TRUE(host->Step());
    const fs::path dir = data / "Screenshots";
    // The test creates no such folder, so the host makes it when F12 is pressed.
    ASSERT_TRUE(fs::is_directory(dir));
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(dir)) shots.push_back(entry.path());
    // One key press gives one file. Asserting this also protects the shots[0] reads below.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    PngImage image;
    std::string error;
    ASSERT_TRUE(ReadPng(shots[0], image, error)) << error;
    EXPECT_EQ(image.width, W);
    EXPECT_EQ(image.height, H);
}

TEST_F(WindowHostTest, WithoutRunInBackgroundAMinimisedWindowRunsNoFrames) {
    Application::SetRunInBackground(false);
    const int before = host->framesRun();
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Step() still returns true while minimised: no frame runs, but the loop must go on to receive
    // the restore event.
    ASSERT_TRUE(host->Step());
    // The second call has no new event to handle, which shows that the pause lasts.
    ASSERT_TRUE(host->Step());
    EXPECT_EQ(host->framesRun(), before);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(host->Step());
    // The Step() that handles the restore also runs a frame, so the game resumes without an extra
    // turn.
    EXPECT_EQ(host->framesRun(), before + 1);
    EXPECT_FALSE(host->session().paused());
}
