#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class EngineSession;
class RenderTexture;
class ScriptReplay;

// Runs the game without a window: fixed 1/60 s frames on a simulated clock (real time advances
// by the frame time too, so runs are deterministic), as many as asked. Tests and the game's
// --headless mode use it. Frames stop early once Application::Quit was asked for. It renders
// like the window host, into a back buffer of the screen's size, which it can write as a
// screenshot.
class HeadlessHost {
public:
    struct Options {
        float frameDelta = 1.0f / 60.0f;
        bool setUpEngine = true;  // run SetUpEngine() on construction
        // The screen (back buffer) size; 0 keeps Screen's current size.
        int width = 0;
        int height = 0;
    };

    HeadlessHost();
    explicit HeadlessHost(Options options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    void RunFrame();
    // Returns the number of frames run.
    int RunFrames(int count);
    // Runs until `done` answers true (checked after each frame) or maxFrames ran; true if done.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    // Plays `replay` from the next frame (its screenshots after their frames); null stops it.
    // The host does not own it.
    void SetReplay(ScriptReplay* replay);

    int framesRun() const { return frames_; }
    double realtime() const { return realtime_; }
    float frameDelta() const { return options_.frameDelta; }

    // Application events, delivered to every active behaviour.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // OnApplicationQuit to everyone, the preferences saved, then every object destroyed.
    void Shutdown();

    // The last frame drawn, as a PNG file; false (logged) when it cannot be written.
    bool WriteScreenshot(const std::filesystem::path& file) const;
    RenderTexture& backBuffer();
    EngineSession& session() { return *session_; }

private:
    Options options_;
    std::unique_ptr<EngineSession> session_;
    double realtime_ = 0;
    int frames_ = 0;
    ScriptReplay* replay_ = nullptr;
};

}  // namespace engine
