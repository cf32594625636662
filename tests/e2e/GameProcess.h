#pragma once

// Runs the built game executable as a player's machine would, headless, and reads what it left:
// its exit, its log, its screenshots and the files in its data folder. End-to-end tests drive the
// game only through touch scripts (tests/e2e/scripts/) and check the results with these helpers.
//
//   e2e::GameProcess run;
//   run.script = e2e::ScriptPath("free-design-hand.touches");
//   e2e::GameExit r = e2e::RunGameProcess(run);
//   EXPECT_TRUE(r.Clean()) << r.Summary();
//   EXPECT_TRUE(e2e::Screenshot::Load(r.dataDir / "hand.png")->At(270, 500).IsPainted());

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

// A fresh, empty folder under the test's temporary folder (removed first if it exists).
std::filesystem::path FreshFolder(const std::string& name);

// A script kept with the tests: tests/e2e/scripts/<name>.
std::filesystem::path ScriptPath(const std::string& name);

struct GameProcess {
    // The touch script to replay (--replay); or its text, written beside the data folder.
    std::filesystem::path script;
    std::string scriptText;
    // The player's data folder; empty: a fresh one named after `name`. Reusing one continues a
    // player's game (a second start).
    std::filesystem::path dataDir;
    std::string name = "run";
    int width = 540;
    int height = 1080;
    // --frames: with a script, frames after its last (-1: the game's default of 60); without, the
    // whole run (-1: the game's headless default).
    int frames = -1;
    bool strict = true;
    std::vector<std::string> extraArgs;
    // Variables set for the game on top of the test's environment, from which every LACQUERLY_*
    // variable is removed (a first start knows no settings), and the display unless `window`.
    std::map<std::string, std::string> environment;
    // In a window on the test's display instead of headless (tests skip it without one).
    bool window = false;
    // Past this the game is taken as hung and killed (a guard, not a measure of speed).
    int hangSeconds = 900;
};

struct GameExit {
    int exitCode = -1;  // -1 when it did not exit by itself
    int signal = 0;     // the signal that ended it (a crash), or 0
    bool hung = false;  // killed by the hang guard
    std::string log;    // what it wrote to stdout and stderr
    std::filesystem::path dataDir;
    std::filesystem::path logFile;

    // Lines of the log at error or critical level.
    std::vector<std::string> ErrorLines() const;
    std::vector<std::string> LinesContaining(const std::string& text) const;
    // Exited by itself with 0 and logged no error line.
    bool Clean() const;
    // Exit, signal and the first error lines, for failure messages.
    std::string Summary() const;
    // The frames the game ran, from its --strict verdict (-1 when it printed none: a crash).
    int FramesRun() const;
};

// Writes a touch script in code, for tests that work out their touches (top-left pixels).
//   e2e::Script s;
//   s.Wait(600).Tap(270, 870).Wait(60).Shot("started.png");
class Script {
public:
    // Moves the clock on; the next event happens `frames` frames later.
    Script& Wait(int frames);
    // Down, then up `hold` frames later at the same place.
    Script& Tap(int x, int y, int hold = 2, int finger = 0);
    // Down at the first point, `steps` moves one frame apart, up at the last point.
    Script& Drag(int x0, int y0, int x1, int y1, int steps = 20, int finger = 0);
    Script& Escape();
    Script& Shot(const std::string& file);
    Script& Comment(const std::string& text);
    int frame() const { return frame_; }
    const std::string& text() const { return text_; }

private:
    Script& Line(const std::string& what);
    int frame_ = 1;
    std::string text_;
};

GameExit RunGameProcess(const GameProcess& run);

// Whether the tests have a display for window runs.
bool DisplayPresent();

// The bytes of a file (empty when missing).
std::string ReadFileBytes(const std::filesystem::path& file);

struct Pixel {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
    // The largest difference of one channel.
    int DistanceTo(const Pixel& other) const;
};
std::ostream& operator<<(std::ostream& out, const Pixel& p);

// A screenshot the game wrote, read with the engine's PNG reader.
class Screenshot {
public:
    // Nothing when the file is missing or not a PNG (the reason goes to the test's output).
    static std::optional<Screenshot> Load(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at (x, y) counted from the top-left, as touch scripts count.
    Pixel At(int x, int y) const;
    // The average of the square of side 2 * radius + 1 around (x, y), clipped to the image.
    Pixel Average(int x, int y, int radius) const;
    // How many pixels differ from `other`'s (every one when the sizes differ).
    long DifferingPixels(const Screenshot& other) const;

private:
    int width_ = 0;
    int height_ = 0;
    int channels_ = 3;
    std::vector<uint8_t> topFirst_;
};

// The player's preferences the game saved ("playerprefs.json"), or an empty object.
nlohmann::json ReadPlayerPrefs(const std::filesystem::path& dataDir);
// The game's preference store ("preferences.json"), or an empty object.
nlohmann::json ReadPreferences(const std::filesystem::path& dataDir);
// Any JSON file under the data folder, or nothing when missing or not JSON.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file);

// Files under `folder` (recursively) whose name ends with `suffix`.
std::vector<std::filesystem::path> FilesEndingWith(const std::filesystem::path& folder,
                                                   const std::string& suffix);

}  // namespace e2e
