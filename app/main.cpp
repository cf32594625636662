// The game executable: picks the host and the first scene, then runs.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "services/backend/QorBackendSettings.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/ScriptReplay.h"
#include "engine/host/WindowHost.h"
#include "engine/input/TouchScriptText.h"
#include "engine/math/Entropy.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/EventSystem.h"
#include "services/events/QorEventSettings.h"
#include "foundation/WorkerPool.h"
#include "startup/GameComposition.h"

namespace {

// The first scene the game loads from content; it carries the launch component.
constexpr const char* kFirstScene = "Launch";
constexpr int kDefaultHeadlessFrames = 600;
// A replay runs this many frames past the script's last one unless --frames says otherwise.
constexpr int kDefaultFramesAfterScript = 60;
// Exit codes beside 0 and 1 (a screenshot at the end could not be written).
constexpr int kExitUsage = 2;
constexpr int kExitStrict = 3;
constexpr int kExitBusy = 4;  // another game runs on the same data folder
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 1080;
constexpr int kMaxSide = 8192;

struct Options {
    bool headless = false;
    int frames = -1;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::string dataDir;
    std::string screenshot;
    std::string record;
    std::string replay;
    bool strict = false;
    int renderThreads = 0;  // 0: every hardware thread
    bool redrawAll = false;
};

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: lacquerly [--headless] [--frames N] [--size WxH] [--screenshot FILE]\n"
                 "                 [--data-dir DIR] [--record FILE | --replay FILE] [--strict]\n"
                 "                 [--render-threads N] [--redraw-all]\n"
                 "  --headless         run without a window (also when no display is found)\n"
                 "  --frames N         stop after N frames (headless default %d; window: until "
                 "closed;\n"
                 "                     with --replay: N frames after the script's last, default "
                 "%d)\n"
                 "  --size WxH         screen size in pixels (default %dx%d)\n"
                 "  --screenshot FILE  write the last frame as a PNG when the run ends\n"
                 "  --data-dir DIR     keep the player's data in DIR\n"
                 "  --record FILE      (window) write the player's touches and back key into FILE\n"
                 "  --replay FILE      play the touch script FILE in fixed 1/60 s frames; its "
                 "shots\n"
                 "                     go under the data folder\n"
                 "  --strict           exit with %d when the game logged an error\n"
                 "  --render-threads N draw the 3-D scene on N threads (default: all; the picture\n"
                 "                     is the same on any number)\n"
                 "  --redraw-all       draw every frame whole (default: a camera redraws only\n"
                 "                     the rows that changed; the picture is the same)\n",
                 kDefaultHeadlessFrames, kDefaultFramesAfterScript, kDefaultWidth, kDefaultHeight,
                 kExitStrict);
}

bool ParseInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseSize(std::string_view s, int& w, int& h) {
    const size_t x = s.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    return ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w >= 1 && h >= 1 &&
           w <= kMaxSide && h <= kMaxSide;
}

// Returns false (after printing why) for arguments it does not understand.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view flag) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "lacquerly: %.*s needs a value\n", int(flag.size()),
                             flag.data());
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = value(a);
            if (!v) return false;
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                std::fprintf(stderr, "lacquerly: --frames takes a whole number >= 0, not '%s'\n",
                             v);
                return false;
            }
        } else if (a == "--size") {
            const char* v = value(a);
            if (!v) return false;
            if (!ParseSize(v, o.width, o.height)) {
                std::fprintf(stderr,
                             "lacquerly: --size takes WxH with sides from 1 to %d, not '%s'\n",
                             kMaxSide, v);
                return false;
            }
        } else if (a == "--screenshot") {
            const char* v = value(a);
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--data-dir") {
            const char* v = value(a);
            if (!v) return false;
            o.dataDir = v;
        } else if (a == "--record" || a == "--replay") {
            const char* v = value(a);
            if (!v) return false;
            (a == "--record" ? o.record : o.replay) = v;
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--render-threads") {
            const char* v = value(a);
            if (!v) return false;
            if (!ParseInt(v, o.renderThreads) || o.renderThreads < 1 || o.renderThreads > 256) {
                std::fprintf(stderr, "lacquerly: --render-threads takes 1 to 256, not '%s'\n", v);
                return false;
            }
        } else if (a == "--redraw-all") {
            o.redrawAll = true;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "lacquerly: unknown argument '%s'\n", argv[i]);
            return false;
        }
    }
    if (!o.record.empty() && !o.replay.empty()) {
        std::fprintf(stderr, "lacquerly: --record and --replay cannot be used together\n");
        return false;
    }
    if (!o.record.empty() && o.headless) {
        std::fprintf(stderr, "lacquerly: --record needs the window (not --headless)\n");
        return false;
    }
    return true;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// The build's content folders, or a "content" folder beside the executable when the game was
// moved away from its build.
engine::EngineSettings Settings(const Options& opt) {
    engine::EngineSettings s;
    s.contentDir = LQ_CONTENT_DIR;
    s.generatedContentDir = LQ_GENERATED_CONTENT_DIR;
    std::error_code ec;
    if (!std::filesystem::is_directory(s.contentDir, ec) &&
        !std::filesystem::is_directory(s.generatedContentDir, ec)) {
        const std::filesystem::path beside = ExecutableFolder() / "content";
        if (std::filesystem::is_directory(beside, ec)) {
            s.contentDir = beside;
            s.generatedContentDir.clear();
        }
    }
    s.dataDir = opt.dataDir;
    s.version = LQ_VERSION;
    return s;
}

// A machine without server settings is a player offline, not a fault: one line says so.
void AnnounceOfflinePlay() {
    if (QorBackendSettings::Current().configured ||
        QorEventSystem::QorEventSettings::Current().configured)
        return;
    engine::Log::Get("Main").info(
        "offline: no server settings (backend_settings.json, event_settings.json in the data "
        "folder, or LACQUERLY_BACKEND_SETTINGS, LACQUERLY_EVENT_SETTINGS); playing without "
        "servers");
}

// The one event system of the run, kept across scene loads: without it no control can be pressed.
void CreateEventSystem() {
    engine::GameObject* go = engine::GameObject::Create("EventSystem");
    go->AddComponent<engine::EventSystem>();
    engine::DontDestroyOnLoad(go);
}

// After the engine's set-up (the host's construction): the game's own types, so content can
// place them, then the first scene.
const char* StartFirstScene() {
    AnnounceOfflinePlay();
    ComposeGame();
    CreateEventSystem();
    engine::SceneManager::LoadScene(kFirstScene);
    return kFirstScene;
}

// A script's frames must come out the same on every run: work the frame handed to a background
// thread (a worker, the simulated Java side) is finished before the frame takes what came back,
// instead of whenever the threads happen to get to it.
void SettleBackgroundWorkEachFrame() {
    engine::FrameStages::AddOrReplace(engine::FramePhase::EndOfFrame, "SettleBackgroundWork", [] {
        for (int pass = 0; pass < 2; ++pass) {  // either side may hand the other more work
            WorkerPool::WaitIdle();
            engine::JavaBridge::WaitForJavaThread();
        }
    });
}

// With --strict: how many error lines the run logged, and the first of them.
int StrictVerdict(const Options& opt, int code, int framesRun = 0) {
    if (!opt.strict) return code;
    const size_t errors = engine::Log::ErrorCount();
    if (errors == 0) {
        std::fprintf(stderr, "lacquerly: --strict: no error logged in %d frame(s)\n", framesRun);
        return code;
    }
    std::fprintf(stderr,
                 "lacquerly: --strict: %zu error line(s) logged in %d frame(s); the first:\n",
                 errors, framesRun);
    for (const std::string& line : engine::Log::FirstErrors())
        std::fprintf(stderr, "  %s\n", line.c_str());
    return kExitStrict;
}

// Runs whichever host (a replay's script played from the first frame, a recording written as
// the player plays), then writes the screenshot asked for and shuts the game down.
template <class Host>
int Play(Host& host, const Options& opt, int frames) {
    engine::Logger& log = engine::Log::Get("Main");
    std::unique_ptr<engine::ScriptReplay> replay;
    if (!opt.replay.empty()) {
        auto script = engine::TouchScriptText::Load(opt.replay, host.width(), host.height());
        if (!script) return StrictVerdict(opt, kExitUsage);
        log.info("replaying {}: {} event line(s) to frame {}, {} refused", opt.replay,
                 script->lines, script->script.lastFrame(), script->refusedLines);
        replay = std::make_unique<engine::ScriptReplay>(
            std::make_shared<engine::TouchScript>(std::move(script->script)),
            engine::Application::persistentDataPath());
        frames = replay->lastFrame() + (opt.frames >= 0 ? opt.frames : kDefaultFramesAfterScript);
    }
    // A recording that cannot be written ends the run before the game starts.
    if constexpr (std::is_same_v<Host, engine::WindowHost>) {
        if (!opt.record.empty() && !host.StartRecording(opt.record))
            return StrictVerdict(opt, kExitUsage);
    }
    // A recorded run and its replays draw the same "random" values.
    if (replay || !opt.record.empty()) engine::Entropy::MakeDeterministic(engine::Entropy::kScriptSeed);
    const char* first = StartFirstScene();
    if (replay || !opt.record.empty()) SettleBackgroundWorkEachFrame();
    if (replay) host.SetReplay(replay.get());
    const int ran = host.Run(frames);
    bool ok = true;
    if (!opt.screenshot.empty()) ok = host.WriteScreenshot(opt.screenshot);
    if constexpr (std::is_same_v<Host, engine::WindowHost>) host.StopRecording();
    host.SetReplay(nullptr);
    host.Shutdown();
    log.info("ran {} frames of scene '{}'", ran, first);
    return StrictVerdict(opt, ok ? 0 : 1, ran);
}

// The headless host runs a fixed number of frames; it has no real-time loop of its own.
struct HeadlessRun {
    engine::HeadlessHost& host;
    int width() const { return host.session().width(); }
    int height() const { return host.session().height(); }
    void SetReplay(engine::ScriptReplay* replay) { host.SetReplay(replay); }
    int Run(int frames) { return host.RunFrames(frames); }
    bool WriteScreenshot(const std::string& file) { return host.WriteScreenshot(file); }
    void Shutdown() { host.Shutdown(); }
};

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) {
        Usage(stderr);
        return kExitUsage;
    }
    engine::RenderPipeline::SetThreadCount(opt.renderThreads);
    engine::RasterReuse::SetEnabled(!opt.redrawAll);
    engine::Logger& log = engine::Log::Get("Main");
    if (!opt.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(opt.dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "lacquerly: cannot use data folder '%s': %s\n",
                         opt.dataDir.c_str(), ec.message().c_str());
            return kExitUsage;
        }
    }
    engine::ApplyEngineSettings(Settings(opt));
    // One game per data folder: a second one would break the first one's saves.
    std::string lockError;
    bool busy = false;
    const auto dataLock = engine::DataFolderLock::Acquire(engine::Application::persistentDataPath(),
                                                          &lockError, &busy);
    if (!dataLock) {
        std::fprintf(stderr, "lacquerly: %s%s\n", lockError.c_str(),
                     busy ? "; close it first" : "");
        log.error("{}", lockError);
        return busy ? kExitBusy : kExitUsage;
    }

    if (!opt.headless) {
        const bool recording = !opt.record.empty();
        if (!engine::WindowHost::DisplayPresent()) {
            if (recording) {
                std::fprintf(stderr, "lacquerly: --record needs a display; none is set\n");
                return kExitUsage;
            }
            log.info("no display ($DISPLAY and $WAYLAND_DISPLAY are unset): running headless");
        } else {
            engine::WindowHost::Options wo;
            wo.width = opt.width;
            wo.height = opt.height;
            wo.fixedStep = recording || !opt.replay.empty();
            std::string why;
            if (auto window = engine::WindowHost::Open(wo, &why))
                return Play(*window, opt, opt.frames);
            if (recording) {
                std::fprintf(stderr, "lacquerly: --record needs a window: %s\n", why.c_str());
                return kExitUsage;
            }
            log.info("no window ({}): running headless", why);
        }
    }
    engine::HeadlessHost::Options ho;
    ho.width = opt.width;
    ho.height = opt.height;
    engine::HeadlessHost host(ho);
    HeadlessRun run{host};
    return Play(run, opt, opt.frames >= 0 ? opt.frames : kDefaultHeadlessFrames);
}
