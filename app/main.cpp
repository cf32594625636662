// The game executable: picks the host and the first scene, then runs.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "PlaceholderScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"

namespace {

// The first scene the game loads from content; the placeholder stands in while it is absent.
constexpr const char* kFirstScene = "Launch";
constexpr int kDefaultHeadlessFrames = 600;

struct Options {
    bool headless = false;
    int frames = -1;
    std::string dataDir;
};

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: lacquerly [--headless] [--frames N] [--data-dir DIR]\n"
                 "  --headless      run without a window (the only host so far)\n"
                 "  --frames N      stop after N frames (headless default %d)\n"
                 "  --data-dir DIR  keep the player's data in DIR\n",
                 kDefaultHeadlessFrames);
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
            std::string_view s = v;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), o.frames);
            if (ec != std::errc() || end != s.data() + s.size() || o.frames < 0) {
                std::fprintf(stderr, "lacquerly: --frames takes a whole number >= 0, not '%s'\n",
                             v);
                return false;
            }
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
        engine::Application::SetPersistentDataPath(opt.dataDir);
    }
    engine::Application::SetStreamingAssetsPath(LQ_CONTENT_DIR);
    engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});

    if (!opt.headless) log.info("no window host yet: running headless");
    engine::HeadlessHost host;
    app::RegisterPlaceholderScene();
    const char* first =
        engine::SceneManager::HasScene(kFirstScene) ? kFirstScene : app::kPlaceholderScene;
    engine::SceneManager::LoadScene(first);
    int frames = opt.frames >= 0 ? opt.frames : kDefaultHeadlessFrames;
    int ran = host.RunFrames(frames);
    host.Shutdown();
    log.info("ran {} frames of scene '{}'", ran, first);
    return 0;
}
