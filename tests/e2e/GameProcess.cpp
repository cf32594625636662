/*
 * Starts the game executable as a child process and gathers what it leaves behind for the tests to
 * check. RunGameProcess builds the arguments, the environment and a folder for the run, sends the
 * child's output to a log file, waits under a time limit and returns a GameExit, whose methods
 * search that log. Script builds the touch text such a run can replay, numbering events with a
 * running frame count. Screenshot and the JSON and file readers then look at what was written, so
 * they are of use once the run has returned.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "engine/render/PngCodec.h"

// POSIX leaves the declaration of environ to the program that uses it.
extern char** environ;

namespace e2e {

namespace {

// A file that cannot be opened reads as an empty string, so callers cannot tell missing from
// empty.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The test's environment without the game's settings variables and the display.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& extra,
                                          bool keepDisplay) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        // An entry without '=' is its own key, as substr then takes the whole string.
        const std::string key = entry.substr(0, entry.find('='));
        if (key.rfind("LACQUERLY_", 0) == 0) continue;
        if (!keepDisplay && (key == "DISPLAY" || key == "WAYLAND_DISPLAY")) continue;
        // Left out here because it is added below; a name listed twice would leave open which
        // value the game reads.
        if (extra.count(key)) continue;
        env.push_back(entry);
    }
    // Added after the filters, so a test can still set a LACQUERLY_ variable or a display on
    // purpose.
    for (const auto& [k, v] : extra) env.push_back(k + "=" + v);
    return env;
}

}  // namespace

bool DisplayPresent() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    return ReadText(file);
}

// The process id keeps test programs running at the same time out of each other's folders.
static std::filesystem::path RunsFolder() {
    return std::filesystem::path(testing::TempDir()) / "lacquerly-e2e" / std::to_string(::getpid());
}

// The runs' folders stay for a look when a test failed and go when all passed.
static void RemoveRunsIfPassed() {
    // Asked at exit, so it covers the whole test program: one failed test keeps the folders of the
    // passed ones too.
    if (!::testing::UnitTest::GetInstance()->Passed()) return;
    std::error_code ec;
    std::filesystem::remove_all(RunsFolder(), ec);
}

std::filesystem::path FreshFolder(const std::string& name) {
    // The static's initialiser runs once, so the clean-up is registered with the first folder and
    // not again.
    static const bool registered = std::atexit(RemoveRunsIfPassed) == 0;
    (void)registered;
    const std::filesystem::path dir = RunsFolder() / name;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}

std::filesystem::path ScriptPath(const std::string& name) {
    return std::filesystem::path(LQ_E2E_SCRIPTS_DIR) / name;
}

GameExit RunGameProcess(const GameProcess& run) {
    GameExit result;
    // Emptied on each call, even when the data folder is a reused one. A second start on a first
    // run's default data folder therefore needs another name, or this line deletes that data
    // before the game sees it.
    const std::filesystem::path base = FreshFolder(run.name + "-run");
    result.dataDir = run.dataDir.empty() ? base / "data" : run.dataDir;
    result.logFile = base / "game.log";
    std::filesystem::create_directories(result.dataDir);

    std::vector<std::string> args = {LQ_GAME_EXECUTABLE, "--data-dir", result.dataDir.string(),
                                     "--size",
                                     std::to_string(run.width) + "x" + std::to_string(run.height)};
    // Goes in at position 1 because argv[0] must stay the executable's path.
    if (!run.window) args.insert(args.begin() + 1, "--headless");
    std::filesystem::path script = run.script;
    // The text wins when both a script file and a text are given.
    if (!run.scriptText.empty()) {
        script = base / "script.touches";
        std::ofstream(script) << run.scriptText;
    }
    if (!script.empty()) {
        args.push_back("--replay");
        args.push_back(script.string());
    }
    // Zero is passed on as a real count; a negative value leaves the choice to the game.
    if (run.frames >= 0) {
        args.push_back("--frames");
        args.push_back(std::to_string(run.frames));
    }
    if (run.strict) args.push_back("--strict");
    args.insert(args.end(), run.extraArgs.begin(), run.extraArgs.end());

    std::vector<std::string> env = ChildEnvironment(run.environment, run.window);
    // These point into the strings of args and env, so neither vector may change from here until
    // execve. Both lists end with the null pointer execve requires.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Standard output and standard error share this one descriptor and its file position, so
    // neither overwrites the other and the log keeps the order of the writes.
    const int logFd = ::open(result.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (logFd < 0) {
        ADD_FAILURE() << "cannot make " << result.logFile << ": " << std::strerror(errno);
        return result;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);  // its own group, so the hang guard ends whatever it started
        ::dup2(logFd, 1);
        ::dup2(logFd, 2);
        ::close(logFd);
        ::execve(argv[0], argv.data(), envp.data());
        // Reached when execve fails, as it does not return on success. Standard error is already
        // the log, so the reason shows up in Summary(), and exit code 127 keeps Clean() false.
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(logFd);
    if (pid < 0) {
        ADD_FAILURE() << "fork failed: " << std::strerror(errno);
        // The result still has exitCode -1 here, so Clean() is false on the early returns as well.
        return result;
    }
    // The steady clock does not jump when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.hangSeconds);
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 at once while the game runs, which lets the loop get to the deadline
        // check.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) {
            ADD_FAILURE() << "waitpid failed: " << std::strerror(errno);
            return result;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // The negative pid kills the whole group. The second kill reaches a child that has not
            // made its group yet, and the blocking wait collects the ended process so that no
            // zombie stays.
            result.hung = true;
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The game may exit by itself just before the kill arrives; a hung run keeps -1 even then.
    if (WIFEXITED(status) && !result.hung) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.log = ReadText(result.logFile);
    return result;
}

std::vector<std::string> GameExit::ErrorLines() const {
    std::vector<std::string> out;
    // The brackets tie the match to the level field, so a message that merely contains the word
    // "error" does not count.
    for (const std::string& line : Lines(log))
        if (line.find("] [error] ") != std::string::npos ||
            line.find("] [critical] ") != std::string::npos)
            out.push_back(line);
    return out;
}

std::vector<std::string> GameExit::LinesContaining(const std::string& text) const {
    std::vector<std::string> out;
    for (const std::string& line : Lines(log))
        if (line.find(text) != std::string::npos) out.push_back(line);
    return out;
}

bool GameExit::Clean() const {
    return exitCode == 0 && signal == 0 && !hung && ErrorLines().empty();
}

std::string GameExit::Summary() const {
    std::ostringstream s;
    s << "exit " << exitCode;
    if (signal) s << ", ended by signal " << signal << " (" << strsignal(signal) << ")";
    if (hung) s << ", killed as hung";
    const std::vector<std::string> errors = ErrorLines();
    s << ", " << errors.size() << " error line(s); log: " << logFile.string();
    for (size_t i = 0; i < errors.size() && i < 15; ++i) s << "\n  " << errors[i];
    // The game's own verdict and its last words (a crash's message).
    const std::vector<std::string> all = Lines(log);
    // With 20 lines this starts at index 12; with 5 it is 0, since the unsigned subtraction would
    // wrap round.
    const size_t from = all.size() > 8 ? all.size() - 8 : 0;
    s << "\n  ... the log ends:";
    for (size_t i = from; i < all.size(); ++i) s << "\n  " << all[i];
    return s.str();
}

// The casts matter: a uint8_t would be printed as a character.
std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "rgb(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
}

int GameExit::FramesRun() const {
    for (const std::string& line : LinesContaining("lacquerly: --strict: ")) {
        const size_t in = line.find(" in ");
        // Skips the four characters of " in "; atoi then stops at the first non-digit, so " in 660
        // " gives 660.
        if (in != std::string::npos) return std::atoi(line.c_str() + in + 4);
    }
    return -1;
}

Script& Script::Line(const std::string& what) {
    text_ += std::to_string(frame_) + " " + what + "\n";
    return *this;
}

// A negative count is taken as 0, so frame numbers never run backwards in the script.
Script& Script::Wait(int frames) {
    frame_ += std::max(frames, 0);
    return *this;
}

// From frame 601 with a hold of 2, Tap(270, 870) writes "601 down 0 270 870" and "603 up 0 270
// 870" and leaves the clock at 604. The hold is at least one frame, so down and up never share
// one.
Script& Script::Tap(int x, int y, int hold, int finger) {
    const std::string at =
        std::to_string(finger) + " " + std::to_string(x) + " " + std::to_string(y);
    Line("down " + at);
    Wait(std::max(hold, 1));
    Line("up " + at);
    return Wait(1);
}

// Multiplies before dividing, so rounding does not add up and the last move lands on the end
// point: 0 to 10 in 4 steps gives 2, 5, 7, 10. The clock moves on by steps + 2 frames.
Script& Script::Drag(int x0, int y0, int x1, int y1, int steps, int finger) {
    steps = std::max(steps, 1);
    const std::string f = std::to_string(finger) + " ";
    Line("down " + f + std::to_string(x0) + " " + std::to_string(y0));
    for (int i = 1; i <= steps; ++i) {
        Wait(1);
        Line("move " + f + std::to_string(x0 + (x1 - x0) * i / steps) + " " +
             std::to_string(y0 + (y1 - y0) * i / steps));
    }
    Wait(1);
    Line("up " + f + std::to_string(x1) + " " + std::to_string(y1));
    return Wait(1);
}

Script& Script::Escape() {
    Line("key escape");
    return Wait(2);
}

// Does not move the clock, so an event added next gets the same frame number.
Script& Script::Shot(const std::string& file) {
    return Line("shot " + file);
}

Script& Script::Comment(const std::string& text) {
    text_ += "# " + text + "\n";
    return *this;
}

int Pixel::DistanceTo(const Pixel& o) const {
    return std::max(
        {std::abs(int(r) - int(o.r)), std::abs(int(g) - int(o.g)), std::abs(int(b) - int(o.b))});
}

std::optional<Screenshot> Screenshot::Load(const std::filesystem::path& file) {
    const std::string bytes = ReadText(file);
    // An empty file is reported as no screenshot too. ADD_FAILURE fails the test but lets it run
    // on, so callers must check the result before using it.
    if (bytes.empty()) {
        ADD_FAILURE() << "no screenshot " << file;
        return std::nullopt;
    }
    engine::PngImage image;
    std::string error;
    if (!engine::PngCodec::Decode(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), image,
            /*bottomFirst=*/false, /*forceAlpha=*/false, &error)) {
        ADD_FAILURE() << "screenshot " << file << " is not a PNG: " << error;
        return std::nullopt;
    }
    Screenshot s;
    s.width_ = image.width;
    s.height_ = image.height;
    s.channels_ = image.channels;
    s.topFirst_ = std::move(image.pixels);
    return s;
}

// A point outside gives the nearest edge pixel. The image must not be empty, as clamp needs a
// range whose upper end is not below the lower.
Pixel Screenshot::At(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const size_t i = (size_t(y) * width_ + x) * channels_;
    return Pixel{topFirst_[i], topFirst_[i + 1], topFirst_[i + 2]};
}

// Clips the square instead of relying on At's clamping, which would count edge pixels repeatedly:
// radius 3 averages 49 pixels inside the image, but 16 at a corner.
Pixel Screenshot::Average(int x, int y, int radius) const {
    long sum[3] = {0, 0, 0};
    long n = 0;
    for (int yy = std::max(0, y - radius); yy <= std::min(height_ - 1, y + radius); ++yy)
        for (int xx = std::max(0, x - radius); xx <= std::min(width_ - 1, x + radius); ++xx) {
            const Pixel p = At(xx, yy);
            sum[0] += p.r;
            sum[1] += p.g;
            sum[2] += p.b;
            ++n;
        }
    // The square lies wholly outside the image; the result is then black.
    if (n == 0) return {};
    return Pixel{uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n)};
}

// Compares red, green and blue; a difference in alpha alone does not count.
long Screenshot::DifferingPixels(const Screenshot& other) const {
    if (width_ != other.width_ || height_ != other.height_) return long(width_) * height_;
    long n = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) n += !(At(x, y) == other.At(x, y));
    return n;
}

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    // With exceptions off, bad or empty text yields a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(ReadText(file), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

nlohmann::json ReadPlayerPrefs(const std::filesystem::path& dataDir) {
    auto j = ReadJson(dataDir / "playerprefs.json");
    // JSON of another kind, such as an array, also becomes an empty object, because value() with a
    // default throws on anything else.
    return j && j->is_object() ? *j : nlohmann::json::object();
}

nlohmann::json ReadPreferences(const std::filesystem::path& dataDir) {
    auto j = ReadJson(dataDir / "preferences.json");
    return j && j->is_object() ? *j : nlohmann::json::object();
}

std::vector<std::filesystem::path> FilesEndingWith(const std::filesystem::path& folder,
                                                   const std::string& suffix) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    // A missing folder sets ec and gives an empty list; an error on the way ends the walk with the
    // files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file() && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace e2e
