#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color32.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class EngineSession;
class RenderTexture;

// Runs the game in an SDL2 window in real time: a resizable window whose size is the Screen's,
// frames at most at Application::targetFrameRate() (60 when unset), each one the shared frame
// (engine/host/Frame) followed by presenting the back buffer. The mouse is finger 0 and touch
// screens add more fingers; Escape is the back key; F12 writes a screenshot into the data
// folder. Focus changes and minimising reach the behaviours as application focus and pause;
// closing the window asks the application to quit. Sound goes to SDL audio when an output can be
// opened, otherwise to the silent device. Only this file and the SDL audio device know SDL.
class WindowHost {
public:
    struct Options {
        int width = 540;
        int height = 1080;
        std::string title = "Lacquerly";
        bool setUpEngine = true;  // run SetUpEngine() on construction
        bool openAudio = true;    // tests keep the silent device
    };

    // Whether a display server is named ($DISPLAY or $WAYLAND_DISPLAY); Open can still fail.
    static bool DisplayPresent();
    // The host with its window shown, or null when SDL video or the window cannot start (`why`
    // says what failed).
    static std::unique_ptr<WindowHost> Open(const Options& options, std::string* why = nullptr);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Real-time frames until the window closes, Application::Quit is asked for, or `maxFrames`
    // ran (negative: no limit). Returns the frames run.
    int Run(int maxFrames = -1);
    // Handles the waiting window events, then runs one frame and presents it unless the game is
    // held (minimised or unfocused without run-in-background). False once the run should end.
    bool Step();

    int framesRun() const { return frames_; }
    int width() const;
    int height() const;
    uint32_t windowId() const { return windowId_; }

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // OnApplicationQuit to everyone, the preferences saved, every object destroyed.
    void Shutdown();

    bool WriteScreenshot(const std::filesystem::path& file) const;
    RenderTexture& backBuffer();
    EngineSession& session() { return *session_; }

    // What the window shows of the back buffer, read back from the renderer, bottom row first
    // like the back buffer (tests).
    std::vector<Color32> ReadPresentedPixels();

private:
    WindowHost() = default;
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void Resize(int width, int height);
    bool MakeTexture();
    void Present();
    void DrawBackBuffer();
    bool held() const;

    std::unique_ptr<EngineSession> session_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    uint32_t windowId_ = 0;
    int frames_ = 0;
    bool minimised_ = false;
    bool focused_ = true;
    bool closed_ = false;
    double startSeconds_ = 0;
    double lastFrameSeconds_ = -1;
    // SDL's (device, finger) pairs to the ids fed to Input.
    std::map<std::pair<int64_t, int64_t>, int64_t> fingers_;
    int64_t nextFingerId_ = 1;
};

}  // namespace engine
