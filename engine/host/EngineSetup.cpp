/*
 * Brings the engine layers up and manages what a host holds during a run. SetUpEngine registers
 * types and frame stages, ApplyEngineSettings passes paths and facts to the platform layer, and an
 * EngineSession then installs its back buffer and tween manager as the global ones. The session
 * remembers those it displaced and, when destroyed, restores them if its own are still current.
 * Pause, focus and quit events pass through it so that each change is delivered once and
 * preferences are saved at the right point.
 */
#include "engine/host/EngineSetup.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string_view>
#include <vector>

#include "engine/audio/AudioTypes.h"
#include "engine/core/AssetResolver.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputStage.h"
#include "engine/paint/PaintTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebRequest.h"
#include "engine/plugins/PluginJavaClasses.h"
#include "engine/render/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSetup.h"

namespace engine {

namespace {

Logger& log() {
    static Logger& l = Log::Get("EngineSetup");
    return l;
}

}  // namespace

void SetUpEngine() {
    MainThread::MarkCurrent();
    TypeRegistry::RegisterCoreTypes();
    Resources::InstallAsCoreResolver();
    // An installed resolver is left alone; this one, which forwards to Resources::Load, only fills
    // a gap.
    if (!AssetResolver::IsInstalled())
        AssetResolver::Install([](std::string_view path, std::type_index type) {
            return Resources::Load(path, type);
        });

    RegisterRenderTypes();
    RegisterRenderAssetLoaders();
    RenderPipeline::InstallFrameStage();
    // Each of these adds its own frame stage too (animator, physics step, audio device).
    RegisterAnimationTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    InputStage::Install();
    RegisterUiTypes();
    InstallUiFrame();  // UI events, the gestures' over-UI answer, canvas drawing
    RegisterPaintTypes();
    RegisterPluginJavaClasses();

    // Finished downloads and asset loads are handed over before anything of the frame runs, so
    // this frame's Update sees them.
    FrameStages::AddOrReplace(FramePhase::BeginFrame, "WebRequest", [] { WebRequest::Poll(); });
    // Stages are entered under a name, so running the set-up again replaces them instead of
    // polling twice per frame.
    FrameStages::AddOrReplace(FramePhase::BeginFrame, "Resources", [] { Resources::Update(); });
    FrameStages::AddOrReplace(FramePhase::Tweens, "Tweens", [] {
        // The manager is looked up on each tick because sessions swap it; with none current the
        // stage does nothing.
        if (TweenManager* tweens = TweenManager::Current()) tweens->Tick();
    });
}

void ApplyEngineSettings(const EngineSettings& settings) {
    std::vector<std::filesystem::path> roots;
    for (const auto& dir : {settings.contentDir, settings.generatedContentDir}) {
        if (dir.empty()) continue;
        // The error_code overload reports a path that cannot be examined as false instead of
        // throwing, so such a folder is left out like a missing one.
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec))
            roots.push_back(dir);
        else
            log().warning("content folder {} does not exist; left out", dir.string());
    }
    // Tests the settings, not the list: if folders were named but none exists, the roots are set
    // to an empty list. With neither named, the current roots stay.
    if (!settings.contentDir.empty() || !settings.generatedContentDir.empty())
        Resources::SetRoots(roots);
    if (!settings.contentDir.empty())
        Application::SetStreamingAssetsPath(settings.contentDir.string());
    if (!settings.dataDir.empty()) Application::SetPersistentDataPath(settings.dataDir.string());
    if (!settings.version.empty()) Application::SetVersion(settings.version);
    if (!settings.identifier.empty()) Application::SetIdentifier(settings.identifier);
}

// The previous buffer and manager are read in the initialiser list, before the body installs the
// new ones. Both are borrowed, so they must outlive this session.
EngineSession::EngineSession(int width, int height)
    : tweens_(std::make_unique<TweenManager>()),
      previousBackBuffer_(Graphics::GetBackBuffer()),
      previousTweens_(TweenManager::Current()) {
    TweenManager::SetCurrent(tweens_.get());
    Resize(width, height);
}

// Runs before the members are freed, so the globals are not left pointing at them. Each is
// restored only while it is still this session's own; one installed later by someone else is left
// in place.
EngineSession::~EngineSession() {
    if (Graphics::GetBackBuffer() == backBuffer_.get())
        Graphics::SetBackBuffer(previousBackBuffer_);
    if (RenderTexture::active == backBuffer_.get()) RenderTexture::active = nullptr;
    if (TweenManager::Current() == tweens_.get()) TweenManager::SetCurrent(previousTweens_);
}

void EngineSession::Resize(int width, int height) {
    // A minimised window may report 0, so for example 0 x 720 becomes 1 x 720.
    width = std::clamp(width, 1, RenderTexture::kMaxSize);
    height = std::clamp(height, 1, RenderTexture::kMaxSize);
    // An unchanged size keeps the buffer and the picture in it.
    if (backBuffer_ && width == width_ && height == height_) return;
    auto fresh = std::make_unique<RenderTexture>(width, height, 24);
    fresh->name = "BackBuffer";
    fresh->Create();
    // The first call always installs the buffer. Later calls do so only while this session's
    // buffer is the current one, so a resize does not push out another's.
    if (!backBuffer_ || Graphics::GetBackBuffer() == backBuffer_.get())
        Graphics::SetBackBuffer(fresh.get());
    // Has to come before the move below, which frees the old buffer.
    if (backBuffer_ && RenderTexture::active == backBuffer_.get()) RenderTexture::active = nullptr;
    backBuffer_ = std::move(fresh);
    width_ = width;
    height_ = height;
    Screen::SetSize(width, height);
    // A square screen counts as portrait.
    Screen::SetOrientation(height >= width ? ScreenOrientation::Portrait
                                           : ScreenOrientation::LandscapeLeft);
}

void EngineSession::SetPaused(bool paused) {
    if (paused == paused_ || quit_) return;
    paused_ = paused;
    Lifecycle::ApplicationPause(paused);
    // Saved after the pause callbacks, so preferences they set are included.
    if (paused) SavePreferences();
}

void EngineSession::SetFocused(bool focused) {
    if (focused == focused_ || quit_) return;
    focused_ = focused;
    Application::SetFocused(focused);
    Lifecycle::ApplicationFocus(focused);
}

void EngineSession::Quit() {
    if (quit_) return;
    // Set before the callbacks, so a handler that calls Quit again returns at once, and later
    // pause or focus changes are ignored.
    quit_ = true;
    Lifecycle::ApplicationQuit();
    // Comes after the quit handlers, which may still set preferences, and before the objects are
    // destroyed.
    SavePreferences();
    Lifecycle::DestroyAll();
}

void EngineSession::SavePreferences() {
    PlayerPrefs::Save();
    PreferenceStore::Global().Save();
}

bool EngineSession::WriteScreenshot(const std::filesystem::path& file) const {
    const std::span<const uint8_t> rgba = backBuffer_->colorPixels();
    // Needs four bytes per pixel, 3,686,400 for 1280 x 720. The size_t cast keeps the product from
    // being worked out in int.
    if (rgba.size() < size_t(width_) * height_ * 4) {
        log().error("screenshot {}: no frame has been drawn yet", file.string());
        return false;
    }
    // The screen shows no alpha: cameras may clear to a transparent colour, the window does not.
    std::vector<uint8_t> rgb(size_t(width_) * height_ * 3);
    // Packs four bytes into three: pixel 2 is read from bytes 8 to 10 and written to bytes 6 to 8.
    for (size_t i = 0, n = size_t(width_) * height_; i < n; ++i) {
        rgb[i * 3 + 0] = rgba[i * 4 + 0];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }
    // The rows are passed on bottom row first; the flag tells the encoder so.
    const std::vector<uint8_t> png =
        PngCodec::Encode(rgb.data(), width_, height_, 3, /*bottomFirst=*/true);
    std::string error;
    if (png.empty() ||
        !AtomicFile::Write(file,
                           std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                           &error)) {
        // An empty image skips the write and leaves error empty, which is how the two failures are
        // told apart.
        log().error("screenshot {} not written: {}", file.string(),
                    error.empty() ? "the image could not be encoded" : error);
        return false;
    }
    log().info("screenshot written to {} ({} x {})", file.string(), width_, height_);
    return true;
}

std::filesystem::path EngineSession::NextScreenshotPath() {
    const std::filesystem::path dir =
        std::filesystem::path(Application::persistentDataPath()) / "Screenshots";
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path file = dir / ("screenshot-" + std::string(stamp) + ".png");
    std::error_code ec;
    // The stamp counts whole seconds, so further shots in the same second get "-2", "-3" and so
    // on. The name is not reserved: asking twice without writing a file can give the same path. If
    // exists fails it answers false, which ends the search.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = dir / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace engine
