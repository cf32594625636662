// The game executable: picks the host and the first scene, then runs.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/WindowHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "startup/GameComposition.h"

namespace {

// The first scene the game loads from content; it carries the launch component.
constexpr const char* kFirstScene = "Launch";
constexpr int kDefaultHeadlessFrames = 600;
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
};

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: lacquerly [--headless] [--frames N] [--size WxH] [--screenshot FILE]\n"
                 "                 [--data-dir DIR]\n"
                 "  --headless         run without a window (also when no display is found)\n"
                 "  --frames N         stop after N frames (headless default %d; window: until "
                 "closed)\n"
                 "  --size WxH         screen size in pixels (default %dx%d)\n"
                 "  --screenshot FILE  write the last frame as a PNG when the run ends\n"
                 "  --data-dir DIR     keep the player's data in DIR\n",
                 kDefaultHeadlessFrames, kDefaultWidth, kDefaultHeight);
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
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "lacquerly: unknown argument '%s'\n", argv[i]);
            return false;
        }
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

// After the engine's set-up (the host's construction): the game's own types, so content can
// place them, then the first scene.
const char* StartFirstScene() {
    ComposeGame();
    engine::SceneManager::LoadScene(kFirstScene);
    return kFirstScene;
}

// Runs whichever host, then writes the screenshot asked for and shuts the game down.
template <class Host>
int Play(Host& host, const Options& opt, int frames) {
    const char* first = StartFirstScene();
    const int ran = host.Run(frames);
    bool ok = true;
    if (!opt.screenshot.empty()) ok = host.WriteScreenshot(opt.screenshot);
    host.Shutdown();
    engine::Log::Get("Main").info("ran {} frames of scene '{}'", ran, first);
    return ok ? 0 : 1;
}

// The headless host runs a fixed number of frames; it has no real-time loop of its own.
struct HeadlessRun {
    engine::HeadlessHost& host;
    int Run(int frames) { return host.RunFrames(frames); }
    bool WriteScreenshot(const std::string& file) { return host.WriteScreenshot(file); }
    void Shutdown() { host.Shutdown(); }
};

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) {
        Usage(stderr);
        return 2;
    }
    engine::Logger& log = engine::Log::Get("Main");
    if (!opt.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(opt.dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "lacquerly: cannot use data folder '%s': %s\n",
                         opt.dataDir.c_str(), ec.message().c_str());
            return 2;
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
        return busy ? 3 : 2;
    }

    if (!opt.headless) {
        if (!engine::WindowHost::DisplayPresent()) {
            log.info("no display ($DISPLAY and $WAYLAND_DISPLAY are unset): running headless");
        } else {
            engine::WindowHost::Options wo;
            wo.width = opt.width;
            wo.height = opt.height;
            std::string why;
            if (auto window = engine::WindowHost::Open(wo, &why))
                return Play(*window, opt, opt.frames);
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
