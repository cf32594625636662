#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class RenderTexture;
class TweenManager;

// Start-up of the engine layers, called once by every host before the first frame: marks the
// calling thread as the main thread, registers every layer's types and asset loaders, makes
// Resources (which loads ".prefab" templates) the core's asset resolver, and adds the frame
// stages the layers do not add themselves (network and asset polling, tweens, rendering).
// Idempotent; after FrameStages::Clear a second call puts the stages back.
void SetUpEngine();

// Facts about the run the host knows before the first frame. Empty fields leave the current
// value as it is.
struct EngineSettings {
    std::filesystem::path contentDir;           // hand-written content (also the app's content)
    std::filesystem::path generatedContentDir;  // what the build generated
    std::filesystem::path dataDir;              // the player's data (--data-dir)
    std::string version;
    std::string identifier;
};

// Resources roots (content first, then generated content; folders that do not exist are left
// out with a warning), the app's content and data folders, version and identifier.
void ApplyEngineSettings(const EngineSettings& settings);

// What a host owns beside the frame itself while it runs, the same for the window and the
// headless host: the screen's back buffer (installed for the render pipeline, its size reported
// as the Screen's), the tween manager (made current for the Tw shortcuts), the application
// events with the preference saves they imply, and screenshots. Replaces the back buffer and
// tween manager that were current and puts them back when it goes.
class EngineSession {
public:
    EngineSession(int width, int height);
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    RenderTexture& backBuffer() { return *backBuffer_; }
    TweenManager& tweens() { return *tweens_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // New screen size (at least 1 x 1): a fresh back buffer, drawn on by the next frame.
    void Resize(int width, int height);

    // OnApplicationPause / OnApplicationFocus to every behaviour when the state changes; going to
    // the background saves the preferences, as a phone may end the app there without warning.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool paused() const { return paused_; }

    // OnApplicationQuit to everyone, the preferences saved, then every object destroyed. Once.
    void Quit();
    bool quit() const { return quit_; }

    // The back buffer as an opaque PNG (what the screen shows; top row first as PNG wants).
    // False, with the reason logged, when the file cannot be written.
    bool WriteScreenshot(const std::filesystem::path& file) const;
    // A fresh name in "Screenshots" in the data folder for a screenshot asked for by a key.
    static std::filesystem::path NextScreenshotPath();

private:
    static void SavePreferences();

    std::unique_ptr<RenderTexture> backBuffer_;
    std::unique_ptr<TweenManager> tweens_;
    RenderTexture* previousBackBuffer_ = nullptr;
    TweenManager* previousTweens_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace engine
