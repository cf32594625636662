/*
 * Opens an SDL window and drives the engine's frames in it. Open builds the window, renderer,
 * session and texture in that order and hooks up the engine's clock, sound and link opener; the
 * destructor takes these down again. Run paces calls to Step, which drains SDL's events into Input
 * and the session, runs one frame, takes a due screenshot and presents the back buffer.
 * HandleEvent diverts the player's input while a recorder or a replay is attached. The frame
 * counter serves both Run's limit and the recorder's frame numbers.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/Frame.h"
#include "engine/host/ScriptReplay.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchScriptText.h"
#include "engine/platform/Application.h"
#include "engine/plugins/UrlOpener.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

static_assert(sizeof(Color32) == 4, "the read-back writes Color32 as packed RGBA");

Logger& log() {
    static Logger& l = Log::Get("WindowHost");
    return l;
}

// Differences between two results are what counts, as the steady clock's zero is arbitrary; in
// return, a change of the system's date or time cannot make a frame's delta jump.
double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Zero or a negative rate counts as unset and gives 60, so Run and Step can divide by the result.
int FrameRate() {
    const int fps = Application::targetFrameRate();
    return fps > 0 ? fps : 60;
}

// Letters and digits are mapped by their distance from the first of their range, which needs the
// codes on both sides to be consecutive there: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2.
// Unmapped keys give None, which HandleEvent does not feed.
KeyCode KeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_F1:
            return KeyCode::F1;
        default:
            return KeyCode::None;
    }
}

constexpr float kFixedDelta = 1.0f / 60.0f;

// The result is the button index fed to Input; -1 marks a button that HandleEvent drops, such as a
// mouse's side buttons.
int MouseButtonFor(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// A variable that is set but empty counts as absent.
bool WindowHost::DisplayPresent() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Each failure leaves through `fail`, which logs the reason, copies it to `why` if the caller gave
// one and returns null. Once the host exists, a failing step destroys it first, so the destructor
// has to cope with a host that lacks its session, texture, renderer or window.
std::unique_ptr<WindowHost> WindowHost::Open(const Options& options, std::string* why) {
    auto fail = [why](std::string reason) -> std::unique_ptr<WindowHost> {
        log().warning("no window: {}", reason);
        if (why) *why = std::move(reason);
        return nullptr;
    };
    if (options.setUpEngine) SetUpEngine();
    // Touch screens feed fingers of their own; mouse events made up from them would add a second
    // finger for each.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("SDL video could not start: ") + SDL_GetError());
    // One more hold on video for the rest of the process: quitting it unloads the display and GL
    // libraries, and whatever they keep until exit could then not be named by a leak check.
    static const bool videoKept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)videoKept;

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<WindowHost> host(new WindowHost());
    host->fixedStep_ = options.fixedStep;
    const int w = std::clamp(options.width, 1, RenderTexture::kMaxSize);
    const int h = std::clamp(options.height, 1, RenderTexture::kMaxSize);
    // A script's pixels only mean the same on the same screen size.
    const Uint32 flags = SDL_WINDOW_SHOWN | (options.fixedStep ? 0u : Uint32(SDL_WINDOW_RESIZABLE));
    host->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, w, h, flags);
    // The reason is put together before the host goes, because the destructor calls SDL again and
    // could change what SDL_GetError returns. The renderer and texture failures below keep the
    // same order.
    if (!host->window_) {
        std::string reason = std::string("the window could not be made: ") + SDL_GetError();
        host.reset();
        return fail(reason);
    }
    host->windowId_ = SDL_GetWindowID(host->window_);
    // Without flags SDL picks the driver itself; the software renderer is asked for explicitly if
    // that yields nothing.
    host->renderer_ = SDL_CreateRenderer(host->window_, -1, 0);
    if (!host->renderer_)
        host->renderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!host->renderer_) {
        std::string reason = std::string("no renderer for the window: ") + SDL_GetError();
        host.reset();
        return fail(reason);
    }
    // The window manager may not give the size asked for (a screen smaller than the window).
    int actualW = w, actualH = h;
    SDL_GetWindowSize(host->window_, &actualW, &actualH);
    // The session takes the window's real size, not the requested one, because SDL reports the
    // mouse in window coordinates and HandleEvent feeds them on without scaling.
    host->session_ = std::make_unique<EngineSession>(actualW, actualH);
    if (!host->MakeTexture()) {
        std::string reason = std::string("no texture for the back buffer: ") + SDL_GetError();
        host.reset();
        return fail(reason);
    }

    // A missing sound output does not fail Open; the device that was current before stays in
    // place.
    if (options.openAudio) {
        if (auto device = SdlAudioDevice::Open())
            AudioDevice::Install(std::move(device));
        else
            log().info("no sound output: playing silently");
    }
    // Links the game opens (already limited to http and https) go to the desktop's browser.
    UrlOpener::SetSystemOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            log().warning("could not open a link: {}", SDL_GetError());
    });
    host->startSeconds_ = Seconds();
    // Copied into the lambda below, so that the real-time source does not depend on the host.
    const double start = host->startSeconds_;
    if (options.fixedStep) {
        // As the headless host: the game's real time moves with the frames.
        WindowHost* raw = host.get();
        // This source reads the host through a raw pointer, so the destructor has to clear it
        // before the host's memory goes.
        Time::SetRealtimeSource([raw] { return raw->fixedSeconds_; });
    } else {
        Time::SetRealtimeSource([start] { return Seconds() - start; });
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(host->renderer_, &info);
    log().info("window {} x {} ({} renderer)", actualW, actualH, info.name ? info.name : "?");
    return host;
}

// The recording is closed first, then the hooks that Open installed are withdrawn. The SDL objects
// go in the reverse order of their creation: destroying a renderer also frees its textures, so
// texture_ would dangle if it were destroyed after that.
WindowHost::~WindowHost() {
    StopRecording();
    UrlOpener::SetSystemOpener(nullptr);
    if (session_) Time::SetRealtimeSource(nullptr);
    if (AudioDevice::Current().name() == "sdl") AudioDevice::Install(nullptr);
    session_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Gives back the one reference Open took. The extra hold on video taken there normally
    // outlives it, so SDL_Quit runs only when no subsystem is left.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

int WindowHost::width() const {
    return session_->width();
}

int WindowHost::height() const {
    return session_->height();
}

bool WindowHost::held() const {
    if (fixedStep_) return false;
    return (minimised_ || !focused_) && !Application::runInBackground();
}

// Start runs on attaching, so the script's frame 1 is the next frame Step runs. The caller has to
// keep the replay alive until it passes null here or stops stepping the host.
void WindowHost::SetReplay(ScriptReplay* replay) {
    replay_ = replay;
    if (replay_) replay_->Start();
}

bool WindowHost::StartRecording(const std::filesystem::path& file) {
    if (!fixedStep_) {
        log().error("recording {} needs the window in fixed-step mode", file.string());
        return false;
    }
    // The new writer becomes recorder_ only after its file has opened, so a failure leaves the
    // host as it was.
    auto writer = std::make_unique<TouchScriptWriter>();
    if (!writer->Open(file, width(), height())) return false;
    recorder_ = std::move(writer);
    // With 120 frames already run the base is 120, and the next frame is number 120 - 120 + 1 = 1
    // in the script.
    recordBase_ = frames_;
    // A button already held when recording starts does not count as finger 0: its motion and
    // release are ignored until a fresh press.
    mouseDown_ = false;
    log().info("recording the input into {}", file.string());
    return true;
}

// Close receives the number of frames recorded: started at 120 and stopped at 300 gives 180.
// Without a recorder nothing happens, so the destructor can call this after an explicit stop.
void WindowHost::StopRecording() {
    if (!recorder_) return;
    recorder_->Close(frames_ - recordBase_);
    recorder_.reset();
}

// Each deadline is the previous one plus a period, not the current time plus a period, so a
// slightly late frame is made up by a shorter wait after the next. At 60 frames a second the
// period is about 16.7 ms; a frame 5 ms late keeps the rhythm, one 40 ms late restarts it from
// now. Passes spent held do not count towards `maxFrames`.
int WindowHost::Run(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    const int first = frames_;
    while (maxFrames < 0 || frames_ - first < maxFrames) {
        if (!Step()) break;
        // Waiting with a null event leaves what arrives in the queue for the next Step. The 100 ms
        // limit lets the loop look again at conditions that come without an event, and the
        // deadline restarts so that time asleep is not taken for lag.
        if (held()) {
            // Nothing to draw: sleep until something happens to the window.
            SDL_WaitEventTimeout(nullptr, 100);
            next = Clock::now();
            continue;
        }
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(fixedStep_ ? double(kFixedDelta) : 1.0 / FrameRate()));
        next += period;
        const Clock::time_point now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > period)
            next = now;  // far behind (a slow frame, a debugger): no burst of frames to catch up
    }
    return frames_ - first;
}

// Events are handled before the frame, so input reaches the frame run in this same call and a
// close request stops the run before another one is drawn.
bool WindowHost::Step() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (closed_ || Application::isQuitRequested() || session_->quit()) return false;
    if (held()) {
        lastFrameSeconds_ = -1;  // the first frame after a hold is an ordinary one
        return true;
    }
    const double now = Seconds();
    // A negative time means there is no previous frame to measure from. The delta is then one
    // nominal frame, 1/60 s at the default rate, so a minute spent minimised does not reach the
    // game as a 60-second step.
    float delta =
        lastFrameSeconds_ < 0 ? 1.0f / FrameRate() : static_cast<float>(now - lastFrameSeconds_);
    lastFrameSeconds_ = now;
    if (fixedStep_) {
        delta = kFixedDelta;
        // Advanced before the frame runs: during the first frame the real-time source already
        // reads 1/60 s.
        fixedSeconds_ += delta;
    }
    // An Escape recorded for frame 5 sets escapeUpFrame_ to 6, and this test is met just before
    // frame 6 runs, so the game has the key down for the whole of frame 5. Zero means no release
    // is due, as script frames count from 1.
    if (recorder_ && escapeUpFrame_ == frames_ - recordBase_ + 1) {
        Input::FeedKey(KeyCode::Escape, false);
        escapeUpFrame_ = 0;
    }
    Frame::Run(delta);
    // Counted before the replay and the screenshot are served, so frames_ - recordBase_ now equals
    // the number HandleRecordedEvent gave this frame's input.
    ++frames_;
    if (replay_) replay_->AfterFrame(*session_);
    if (!pendingShot_.empty()) {
        // The script gets its line only if the image was written, with a path relative to the data
        // folder. The pending path is cleared either way, so a failed shot is not tried again.
        if (WriteScreenshot(pendingShot_) && recorder_) {
            const std::filesystem::path data(Application::persistentDataPath());
            recorder_->Shot(frames_ - recordBase_,
                            pendingShot_.lexically_relative(data).generic_string());
        }
        pendingShot_.clear();
    }
    Present();
    return !closed_ && !Application::isQuitRequested();
}

// Picks out events HandleEvent may hand to the recorder or drop during a replay. Window and quit
// events are not among them, so the window can be closed in both modes.
bool WindowHost::IsPlayerInput(const SDL_Event& e) const {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return true;
        default:
            return false;
    }
}

// Feeds what a replay of the recorded line would feed: whole top-left pixels on the screen, the
// mouse as a touch of finger 0.
void WindowHost::HandleRecordedEvent(const SDL_Event& e) {
    const int w = width();
    const int h = height();
    // What is fed now is applied by the next frame; the script counts from the recording's start.
    const int frame = frames_ - recordBase_ + 1;
    // Clamping keeps a drag that leaves the window at its edge: in a window 540 wide, x = 700
    // becomes 539.
    auto at = [&](float x, float y) {
        const int px = std::clamp(static_cast<int>(std::lround(x)), 0, w - 1);
        const int py = std::clamp(static_cast<int>(std::lround(y)), 0, h - 1);
        return std::make_pair(px, py);
    };
    // Turns a row counted from the top into Input's upward y: at height 1080, row 0 gives 1080 and
    // row 1079 gives 1.
    auto input = [h](std::pair<int, int> p) {
        return Vector2{static_cast<float>(p.first), static_cast<float>(h - p.second)};
    };
    switch (e.type) {
        case SDL_KEYDOWN: {
            if (e.key.windowID != windowId_ && e.key.windowID != 0) break;
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F12) {
                // The shot waits for the frame about to run, since the script has to name the
                // frame it belongs to; Step writes it after drawing.
                pendingShot_ = EngineSession::NextScreenshotPath();
                break;
            }
            if (KeyFor(e.key.keysym.sym) != KeyCode::Escape) break;  // only the back button
            recorder_->Escape(frame);
            Input::FeedKey(KeyCode::Escape, true);
            // The physical key's release is ignored while recording; this planned one takes its
            // place.
            escapeUpFrame_ = frame + 1;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const auto p = at(float(e.button.x), float(e.button.y));
            // mouseDown_ keeps finger 0's presses and releases paired: a second press without a
            // release, or a release without a press, is neither recorded nor fed.
            if (e.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
                mouseDown_ = true;
                recorder_->Down(frame, 0, p.first, p.second);
                Input::FeedTouchDown(0, input(p));
            } else if (e.type == SDL_MOUSEBUTTONUP && mouseDown_) {
                mouseDown_ = false;
                recorder_->Up(frame, 0, p.first, p.second);
                Input::FeedTouchUp(0, input(p));
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            const auto p = at(float(e.motion.x), float(e.motion.y));
            recorder_->Move(frame, 0, p.first, p.second);
            Input::FeedTouchMove(0, input(p));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The device is part of the key because two touch devices may use the same finger id.
            // Positions arrive as fractions of the window: x = 0.5 at width 540 is pixel 270.
            const auto key =
                std::make_pair(int64_t(e.tfinger.touchId), int64_t(e.tfinger.fingerId));
            const auto p = at(e.tfinger.x * float(w), e.tfinger.y * float(h));
            auto it = fingers_.find(key);
            if (e.type == SDL_FINGERDOWN) {
                if (it != fingers_.end()) {  // a lost lift: lift it where it went down last
                    recorder_->Up(frame, it->second, p.first, p.second);
                    Input::FeedTouchUp(it->second, input(p));
                }
                // Ids count up from 1, which leaves 0 to the mouse.
                const int64_t id = nextFingerId_++;
                fingers_[key] = id;
                recorder_->Down(frame, id, p.first, p.second);
                Input::FeedTouchDown(id, input(p));
            } else if (it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    recorder_->Move(frame, it->second, p.first, p.second);
                    Input::FeedTouchMove(it->second, input(p));
                } else {
                    recorder_->Up(frame, it->second, p.first, p.second);
                    Input::FeedTouchUp(it->second, input(p));
                    fingers_.erase(it);
                }
            }
            break;
        }
        default:
            break;
    }
}

void WindowHost::HandleEvent(const SDL_Event& e) {
    const float h = static_cast<float>(height());
    if (IsPlayerInput(e)) {
        if (recorder_) return HandleRecordedEvent(e);
        // A replay plays only the script; F12 still takes a screenshot.
        if (replay_ && !(e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12)) return;
    }
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID == windowId_) HandleWindowEvent(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.windowID != windowId_ && e.key.windowID != 0) break;
            // SDL repeats key-down events while a key is held; passing them on would feed the same
            // press again.
            if (e.key.repeat) break;
            const bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_F12) {
                // Outside a recording the shot is taken at once, from the back buffer as it
                // stands.
                if (down) WriteScreenshot(EngineSession::NextScreenshotPath());
                break;
            }
            const KeyCode key = KeyFor(e.key.keysym.sym);
            if (key != KeyCode::None) Input::FeedKey(key, down);
            break;
        }
        case SDL_TEXTINPUT:
            // Typed text, as the keyboard layout makes it (SDL starts text input on desktops).
            if (e.text.windowID == windowId_ || e.text.windowID == 0) Input::FeedText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButtonFor(e.button.button);
            if (button < 0) break;
            // SDL counts y downwards and Input upwards: y = 80 in a window 1080 high is fed as
            // 1000.
            Input::FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                   Vector2{static_cast<float>(e.button.x), h - e.button.y});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::FeedMouseMove(Vector2{static_cast<float>(e.motion.x), h - e.motion.y});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto key =
                std::make_pair(int64_t(e.tfinger.touchId), int64_t(e.tfinger.fingerId));
            const Vector2 at{e.tfinger.x * static_cast<float>(width()), h - e.tfinger.y * h};
            auto it = fingers_.find(key);
            if (e.type == SDL_FINGERDOWN) {
                if (it != fingers_.end()) Input::FeedTouchCancel(it->second);  // a lost lift
                const int64_t id = nextFingerId_++;
                fingers_[key] = id;
                Input::FeedTouchDown(id, at);
            } else if (it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    Input::FeedTouchMove(it->second, at);
                } else {
                    Input::FeedTouchUp(it->second, at);
                    fingers_.erase(it);
                }
            }
            break;
        }
        default:
            break;
    }
}

void WindowHost::HandleWindowEvent(const SDL_Event& e) {
    // In fixed-step mode the game sees only the script: no focus or pause from the desktop.
    if (fixedStep_ && e.window.event != SDL_WINDOWEVENT_CLOSE) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Resize(e.window.data1, e.window.data2);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // The flag drives held(), while the call tells the session; both have to change
            // together.
            focused_ = true;
            SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // SDL also sends these events when a window that was not minimised changes its state,
            // and the game must not get a resume without a pause before it.
            if (minimised_) {
                minimised_ = false;
                SetPaused(false);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            Application::Quit();
            break;
        default:
            break;
    }
}

// Empty sizes are ignored, so the session keeps its last usable one. The session is resized before
// the texture is made, because MakeTexture reads its size.
void WindowHost::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width == session_->width() && height == session_->height()) return;
    session_->Resize(width, height);
    if (!MakeTexture()) log().error("no texture for the resized back buffer: {}", SDL_GetError());
}

// The old texture goes first, so after a failure texture_ is null; Present and ReadPresentedPixels
// check for that and do nothing until a later call succeeds.
bool WindowHost::MakeTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                 session_->width(), session_->height());
    if (!texture_) return false;
    // The screen is opaque whatever alpha the cameras cleared to.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return true;
}

void WindowHost::DrawBackBuffer() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The back buffer's row 0 is the bottom; the window's is the top.
    SDL_RenderCopyEx(renderer_, texture_, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_VERTICAL);
}

void WindowHost::Present() {
    if (!texture_) return;
    const std::span<const uint8_t> pixels = session_->backBuffer().colorPixels();
    // SDL_UpdateTexture reads height times pitch bytes, 540 x 1080 x 4 = 2,332,800 for the default
    // size, and would run past the end of a shorter span.
    if (pixels.size() < size_t(session_->width()) * session_->height() * 4)
        return;  // nothing drawn
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), session_->width() * 4);
    DrawBackBuffer();
    SDL_RenderPresent(renderer_);
}

std::vector<Color32> WindowHost::ReadPresentedPixels() {
    int w = 0, h = 0;
    if (!texture_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return {};
    // Drawn again because a renderer's contents are undefined once they have been presented.
    DrawBackBuffer();
    std::vector<Color32> topFirst(size_t(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, topFirst.data(), w * 4) !=
        0) {
        log().error("the window could not be read back: {}", SDL_GetError());
        return {};
    }
    std::vector<Color32> bottomFirst(topFirst.size());
    // The rows are reversed to match the back buffer: with h = 3, row 0 goes to 2, row 1 stays and
    // row 2 goes to 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(topFirst.begin() + ptrdiff_t(y) * w, w,
                    bottomFirst.begin() + ptrdiff_t(h - 1 - y) * w);
    return bottomFirst;
}

void WindowHost::SetPaused(bool paused) {
    session_->SetPaused(paused);
}

void WindowHost::SetFocused(bool focused) {
    session_->SetFocused(focused);
}

// A session that has already quit is left alone, so a second call has no effect.
void WindowHost::Shutdown() {
    if (session_->quit()) return;
    session_->Quit();
    log().info("stopped after {} frames", frames_);
}

bool WindowHost::WriteScreenshot(const std::filesystem::path& file) const {
    return session_->WriteScreenshot(file);
}

RenderTexture& WindowHost::backBuffer() {
    return session_->backBuffer();
}

}  // namespace engine
