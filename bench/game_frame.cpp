// Whole frames of the game as it ships, through the headless host, at three phone sizes
// (540 x 1080, 720 x 1440, 1080 x 2160):
// - Lobby: the launch's main menu standing still (both cameras, the UI overlay).
// - Manicure: the first finger's filing step with the filer held down on the nail, so the tool
//   paints the nail layer every frame; reached by touches as a player does (START, the clipper's
//   taps, then holding the filer).
// Each frame is host.RunFrame() plus waiting for the worker jobs it started. The peer is the floor:
// a memcpy of one frame's colour (4 bytes a pixel). Each case runs with the renderer's tiles on
// one thread, on 4 and on every hardware thread ("threads:1", "threads:4", "threads:all"); pin
// each to as many cores (scripts/bench does, running one count at a time with --threads=1|4|all).
// The game's start-up holds process-wide state, so one process runs one game: without --size the
// program runs itself once per size (benchmark flags passed on), each printing its own ratios.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiOverlayCache.h"
#include "foundation/WorkerPool.h"
#include "foundation/ui/ViewController.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/tools/NailController.h"
#include "state/Env.h"
#include "tests/support/InProcessGame.h"

namespace {

using Big = PorcessControllerFreeMode::Big;

std::filesystem::path gDataFolder;
int kAbDraw = 99;  // B; LQ_BENCH_AB=A draws A

const std::vector<std::pair<int, int>> kSizes = {{540, 1080}, {720, 1440}, {1080, 2160}};

// One run of the game from its launch, in a private data folder.
class Game {
public:
    Game(int w, int h) : w_(w), h_(h) {
        data_ = lqtest::InProcessGame::FreshFolder("lq_bench_frame_" + std::to_string(w));
        gDataFolder = data_;
        game_ = std::make_unique<lqtest::InProcessGame>(data_, w, h);
        game_->Compose();
        // The same side of the A/B draw every run, so runs compare.
        Env::drawABNumber = [] { return kAbDraw; };
        lqtest::InProcessGame::EnsureEventSystem();
        ok_ = game_->Launch();
    }
    ~Game() {
        game_.reset();
        std::filesystem::remove_all(data_);
    }

    void Frame() { game_->Frame(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    template <class Fn>
    bool RunUntil(Fn done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    // Touches in bottom-left pixel coordinates, as the input takes them.
    void Down(engine::Vector2 p) {
        engine::Input::FeedTouchDown(1, p);
        Frame();
    }
    void Up(engine::Vector2 p) {
        engine::Input::FeedTouchUp(1, p);
        Frame();
    }
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
        Frames(2);
    }
    engine::Vector2 Middle() const { return {w_ / 2.0f, h_ / 2.0f}; }

    bool ReachLobby() {
        if (!ok_) return Fail("the launch scene did not load");
        if (!RunUntil([] { return ViewController::GetView<View>("MainView") != nullptr; }, 60 * 20))
            return Fail("the launch never opened the main menu");
        return true;
    }
    // From the lobby: START, the clipper's taps, then the filer held on the nail.
    bool HoldTheFiler() {
        engine::GameObject* start = nullptr;
        if (!RunUntil(
                [&] {
                    start = Find("StartBtn", "MainView");
                    return start != nullptr;
                },
                600))
            return Fail("no START button in the lobby");
        // A tap during the menu's entrance does nothing (a lobby reached without the lobby
        // benchmark's frames is still settling), so tap again until the step comes.
        PorcessControllerFreeMode* c = nullptr;
        const auto fixing = [&] {
            c = ProcessSingleton::Instance().FreeMode();
            return c && c->bigStepType == Big::FreeModeFixNail && c->fixNailController;
        };
        for (int i = 0; i < 5 && !fixing(); ++i) {
            Tap(ScreenMiddle(start));
            RunUntil(fixing, 60 * 3);
        }
        if (!fixing()) return Fail("START did not bring the nail fixing step");
        auto* nails = c->fixNailController->GetComponent<NailController>();
        if (!nails) return Fail("no nail controller");
        if (ViewController::GetView<View>("FixFingerGuide")) Tap(Middle());
        Frames(60);
        for (int i = 0; i < 6 && !nails->afterNailObject; ++i) {
            Tap(Middle());
            Frames(78);
        }
        if (!nails->afterNailObject) return Fail("the clipper's taps did not cut the nail");
        Frames(60);
        Down(Middle());
        Frames(10);
        controller_ = c;
        return true;
    }
    bool Filing() const { return controller_ && controller_->bigStepType == Big::FreeModeFixNail; }

    engine::HeadlessHost& host() { return game_->host(); }
    const std::string& why() const { return why_; }

private:
    bool Fail(const std::string& why) {
        why_ = why;
        return false;
    }
    static engine::GameObject* Find(const std::string& name, const std::string& parent) {
        for (engine::GameObject* go : engine::GameObject::All()) {
            if (!go->activeInHierarchy() || go->name != name) continue;
            for (engine::Transform* t = go->transform()->parent(); t; t = t->parent())
                if (t->gameObject()->name == parent) return go;
        }
        return nullptr;
    }
    static engine::Vector2 ScreenMiddle(engine::GameObject* go) {
        auto* rect = go->GetComponent<engine::RectTransform>();
        if (!rect) return {-1, -1};
        const auto c = rect->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    int w_, h_;
    bool ok_ = false;
    std::filesystem::path data_;
    std::unique_ptr<lqtest::InProcessGame> game_;
    PorcessControllerFreeMode* controller_ = nullptr;
    std::string why_;
};

void SetPixels(benchmark::State& state, int w, int h) {
    state.counters["pixels"] = double(w) * h;
    state.SetItemsProcessed(int64_t(state.iterations()) * w * h);
}

int gW = 540, gH = 1080;

// The process's one game, from its launch; its lobby is reached on first use.
Game& TheGame(bool& lobby) {
    static Game* game = [] {
        auto* g = new Game(gW, gH);
        if (g->ReachLobby()) g->Frames(120);  // let the menu's entrance settle
        return g;
    }();
    lobby = game->why().empty();
    return *game;
}
enum class Stage { Lobby, Filing };
Stage gStage = Stage::Lobby;

// The renderer's threads, 0 for every hardware thread.
void UseThreads(benchmark::State& state, int threads) {
    engine::RenderPipeline::SetThreadCount(threads);
    state.counters["threads"] = engine::RenderPipeline::threadCount();
}

void BM_Lobby(benchmark::State& state, int threads) {
    UseThreads(state, threads);
    bool lobby = false;
    Game& game = TheGame(lobby);
    if (!lobby || gStage != Stage::Lobby) {
        state.SkipWithError(lobby ? "the game has left the lobby" : game.why().c_str());
        return;
    }
    for (auto _ : state) game.Frame();
    SetPixels(state, gW, gH);
}

void BM_ManicureFiling(benchmark::State& state, int threads) {
    UseThreads(state, threads);
    bool lobby = false;
    Game& game = TheGame(lobby);
    if (!lobby) {
        state.SkipWithError(game.why().c_str());
        return;
    }
    if (gStage == Stage::Lobby) {
        gStage = Stage::Filing;
        if (!game.HoldTheFiler()) {
            state.SkipWithError(game.why().c_str());
            return;
        }
    } else if (!game.why().empty()) {
        state.SkipWithError(game.why().c_str());
        return;
    }
    int filingFrames = 0;
    for (auto _ : state) {
        game.Frame();
        filingFrames += game.Filing();
    }
    // Below 1 when the nail was done before the timing ended (the later frames show the plates).
    state.counters["filing_share"] = double(filingFrames) / double(state.iterations());
    SetPixels(state, gW, gH);
}

// The floor: copying one frame's colour.
void BM_FrameMemcpy(benchmark::State& state) {
    const int w = gW, h = gH;
    std::vector<uint32_t> from(size_t(w) * h, 0x80402010u), to(size_t(w) * h);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    SetPixels(state, w, h);
}

std::string SizeName() {
    return std::to_string(gW) + "x" + std::to_string(gH);
}

const std::pair<const char*, int> kThreads[] = {{"1", 1}, {"4", 4}, {"all", 0}};
std::string gOnlyThreads;  // --threads: run only that count

bool Wanted(const char* threads) {
    return gOnlyThreads.empty() || gOnlyThreads == threads;
}

std::string ThreadsName(const char* t) {
    return std::string("/threads:") + t;
}

void Register() {
    const std::string n = "/" + SizeName();
    benchmark::RegisterBenchmark(("BM_FrameMemcpy" + n).c_str(), BM_FrameMemcpy)
        ->Unit(benchmark::kMillisecond);
    // Fixed counts: each call of a case runs on the same game, which moves on. Real time, so
    // the tiles' other threads count.
    for (auto [name, threads] : kThreads)
        if (Wanted(name))
            benchmark::RegisterBenchmark(("BM_Lobby" + n + ThreadsName(name)).c_str(), BM_Lobby,
                                         threads)
                ->Iterations(300)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    // Held for a fixed number of frames so the filing does not run out during the timing: the
    // filer lasts about 130 frames, so five repetitions of 20 fit in it (one thread count per
    // process, as --threads gives).
    for (auto [name, threads] : kThreads)
        if (Wanted(name))
            benchmark::RegisterBenchmark(("BM_ManicureFiling" + n + ThreadsName(name)).c_str(),
                                         BM_ManicureFiling, threads)
                ->Iterations(20)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
}

// Runs this program once per size, passing the other arguments on; the first failure's code.
int RunEachSize(int argc, char** argv) {
    int code = 0;
    for (auto [w, h] : kSizes) {
        std::fflush(stdout);
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::vector<std::string> args(argv, argv + argc);
            args.push_back("--size=" + std::to_string(w) + "x" + std::to_string(h));
            std::vector<char*> av;
            for (auto& a : args) av.push_back(a.data());
            av.push_back(nullptr);
            ::execv("/proc/self/exe", av.data());
            std::perror("game_frame: exec");
            ::_exit(127);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) < 0) {
            std::perror("game_frame: fork");
            return 1;
        }
        const int rc = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        if (rc != 0 && code == 0) code = rc;
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // The UI's share: LQ_BENCH_UI_FULL=1 draws the overlay from scratch every frame, and
    // LQ_BENCH_SCALAR_BLEND=1 draws blended spans pixel by pixel.
    if (std::getenv("LQ_BENCH_UI_FULL")) engine::UiOverlayCache::SetEnabled(false);
    if (std::getenv("LQ_BENCH_SCALAR_BLEND")) engine::Rasterizer::SetVectorBlend(false);
    if (const char* ab = std::getenv("LQ_BENCH_AB"); ab && ab[0] == 'A') kAbDraw = 0;
    // Our own flags, taken out before the benchmark library sees the rest (--threads stays for
    // the runs per size, which take it out themselves).
    bool sized = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--threads=", 10) == 0) {
            gOnlyThreads = argv[i] + 10;
            if (!Wanted("1") && !Wanted("4") && !Wanted("all")) {
                std::fprintf(stderr, "game_frame: --threads takes 1, 4 or all, not '%s'\n",
                             argv[i] + 10);
                return 2;
            }
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--size=", 7) != 0) continue;
        if (std::sscanf(argv[i] + 7, "%dx%d", &gW, &gH) != 2 || gW < 1 || gH < 1 || gW > 8192 ||
            gH > 8192) {
            std::fprintf(stderr, "game_frame: --size takes WxH, not '%s'\n", argv[i] + 7);
            return 2;
        }
        sized = true;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        --i;
    }
    if (!sized) return RunEachSize(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--threads=", 10) != 0) continue;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        --i;
    }
    Register();
    const int code = benchratio::Main(argc, argv, [] {
        const std::string n = "/" + SizeName();
        std::vector<benchratio::Ratio> r;
        for (const char* what : {"lobby", "manicure"})
            for (auto [name, threads] : kThreads) {
                if (!Wanted(name)) continue;
                const std::string c =
                    std::string(what) == "lobby" ? "BM_Lobby" : "BM_ManicureFiling";
                const std::string t = ThreadsName(name);
                r.push_back(
                    {std::string(what) + "_" + SizeName() + "_threads_" + name + "_vs_memcpy",
                     c + n + t, "BM_FrameMemcpy" + n});
            }
        return r;
    });
    std::fflush(stdout);
    // The game is left running (its objects end with the process); only its data folder goes.
    std::error_code ec;
    std::filesystem::remove_all(gDataFolder, ec);
    std::_Exit(code);
}
