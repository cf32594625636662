#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/TouchScript.h"

namespace engine {

// The text form of a touch script, as the game's --record writes it and --replay reads it. One
// event a line; blank lines and lines starting with '#' are comments:
//
//   <frame> down|move|up <finger> <x> <y>   a finger, in pixels from the screen's top-left
//   <frame> key escape                      the back button, pressed and released a frame later
//   <frame> shot <file.png>                 a screenshot of that frame once it is drawn
//
// Frames count from 1 (the first frame of the run) and never go back from one line to the next.
// Fingers are numbers from 0 to kMaxFinger. A coordinate off the screen but within kMaxCoordinate
// is moved to the screen's edge (a drag recorded past the window's border), counted and warned
// about once; every other fault (an unknown word, a number out of range, a move or lift of a
// finger that is not down, a second down of one that is, a frame going back, a shot path that is
// absolute, climbs out with "..", or is not a .png) refuses its line with an error naming the
// source and line number, and the rest of the script still plays. Shot paths are relative; the
// host puts them under the player's data folder.
class TouchScriptText {
public:
    static constexpr int kMaxFrame = 10'000'000;  // about 46 hours at 60 frames a second
    static constexpr long long kMaxFinger = 1'000'000;
    static constexpr double kMaxCoordinate = 100'000;
    static constexpr size_t kMaxLineLength = 4096;
    static constexpr uintmax_t kMaxFileSize = 64u << 20;

    struct Result {
        TouchScript script;
        int lines = 0;          // lines read
        int refusedLines = 0;   // lines refused with an error
        int clampedPoints = 0;  // points moved to the screen's edge
    };

    // `source` names the script in messages; the screen size turns top-left pixels into the
    // input's bottom-left ones and bounds the coordinates.
    static Result Parse(std::string_view text, std::string_view source, int screenWidth,
                        int screenHeight);
    // The file parsed, or nothing (logged) when it cannot be read or is too large.
    static std::optional<Result> Load(const std::filesystem::path& file, int screenWidth,
                                      int screenHeight);
};

// Writes a touch script as the player plays: each line is flushed as it is written, so a run
// that ends abruptly keeps what was recorded. Positions are top-left pixels, whole numbers.
class TouchScriptWriter {
public:
    TouchScriptWriter() = default;
    ~TouchScriptWriter();
    TouchScriptWriter(const TouchScriptWriter&) = delete;
    TouchScriptWriter& operator=(const TouchScriptWriter&) = delete;

    // False (logged) when the file cannot be made. The header names the screen size.
    bool Open(const std::filesystem::path& file, int screenWidth, int screenHeight);
    bool isOpen() const { return file_ != nullptr; }
    void Close(int lastFrame);

    void Down(int frame, long long finger, int x, int y) { Touch(frame, "down", finger, x, y); }
    void Move(int frame, long long finger, int x, int y) { Touch(frame, "move", finger, x, y); }
    void Up(int frame, long long finger, int x, int y) { Touch(frame, "up", finger, x, y); }
    void Escape(int frame);
    void Shot(int frame, const std::string& file);
    int eventsWritten() const { return events_; }

private:
    void Touch(int frame, const char* what, long long finger, int x, int y);
    void Line(const std::string& text);

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    int events_ = 0;
};

}  // namespace engine
