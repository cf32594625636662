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
class ScriptReplay;
class TouchScriptWriter;

// Runs the game in an SDL2 window in real time: a resizable window whose size is the Screen's,
// frames at most at Application::targetFrameRate() (60 when unset), each one the shared frame
// (engine/host/Frame) followed by presenting the back buffer. The mouse is finger 0 and touch
// screens add more fingers; Escape is the back key; F12 writes a screenshot into the data
// folder. Focus changes and minimising reach the behaviours as application focus and pause;
// closing the window asks the application to quit. Sound goes to SDL audio when an output can be
// opened, otherwise to the silent device. Only this file and the SDL audio device know SDL.
//
// In fixed-step mode (recording or replaying a touch script) every frame advances the game's
// clocks by exactly 1/60 s, whatever the wall clock did, the window keeps its size, and losing
// focus or being minimised neither holds the frames nor reaches the game: the game then sees only
// what the script holds, so a run recorded in the window replays headless to the same result.
// While recording, the mouse's left button is finger 0, touches keep their finger numbers,
// Escape is the only key passed on (as the back button, released a frame later), and F12's
// screenshot is written into the script too. While replaying, the player's own input is ignored.
class WindowHost {
public:
    struct Options {
        int width = 540;
        int height = 1080;
        std::string title = "Lacquerly";
        bool setUpEngine = true;  // run SetUpEngine() on construction
        bool openAudio = true;    // tests keep the silent device
        bool fixedStep = false;   // see above; recording and replaying need it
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

    // Plays `replay` from the next frame (see the class note); null stops it. Not owned.
    void SetReplay(ScriptReplay* replay);
    // Writes the player's input from the next frame on into `file` (needs fixed-step mode);
    // false (logged) when the file cannot be made.
    bool StartRecording(const std::filesystem::path& file);
    void StopRecording();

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
    void HandleRecordedEvent(const SDL_Event& event);
    bool IsPlayerInput(const SDL_Event& event) const;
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
    bool fixedStep_ = false;
    double fixedSeconds_ = 0;
    ScriptReplay* replay_ = nullptr;
    std::unique_ptr<TouchScriptWriter> recorder_;
    int recordBase_ = 0;                 // recording: the frames run before it started
    bool mouseDown_ = false;             // recording: the left button is finger 0
    int escapeUpFrame_ = 0;              // recording: the frame Escape's release goes in
    std::filesystem::path pendingShot_;  // recording: F12's screenshot, after the next frame
};

}  // namespace engine
