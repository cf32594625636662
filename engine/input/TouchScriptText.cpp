/*
 * Turns the text form of a touch script into a TouchScript, and writes that form out during a
 * recording. Load checks the file's size, reads it whole and hands it to Parse, which goes line by
 * line and remembers which fingers are down and the last accepted frame. TouchScriptWriter puts
 * out one line per event; Open has to come first, since Line drops its text while no file is open.
 */
#include "engine/input/TouchScriptText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

Logger& log() {
    static Logger& l = Log::Get("TouchScript");
    return l;
}

// The words are views into `line`, so they last only as long as the text behind it. A '#' starts a
// comment only where a word would begin: `5 shot a#b.png` keeps its third word whole.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (line[i] == '#') break;  // the rest of the line is a comment
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool WholeNumber(std::string_view s, long long& out) {
    if (s.empty() || s.size() > 20) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character that doesn't fit, so the end check is what refuses
    // `12x`. A value too large for long long comes back as an error code.
    return ec == std::errc() && end == s.data() + s.size();
}

bool Number(std::string_view s, double& out) {
    if (s.empty() || s.size() > 32) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads `inf` and `nan`. A NaN would slip through Parse's range check, because
    // fabs(NaN) > limit is false, so it has to be turned away here.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, and char may be signed, hence the
    // step through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A screenshot name that stays inside the folder it is put in.
bool SafeShotPath(std::string_view file, std::string& why) {
    if (file.size() > 255) {
        why = "is longer than 255 characters";
        return false;
    }
    for (char c : file)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\') {
            why = "holds a control character or a backslash";
            return false;
        }
    const std::filesystem::path p(file);
    // front() needs a non-empty name, which holds because Words never yields an empty word. The
    // leading '/' is tested separately since on Windows a path without a drive doesn't count as
    // absolute.
    if (p.is_absolute() || file.front() == '/') {
        why = "is absolute (shots go under the data folder)";
        return false;
    }
    // Compares whole path components, so `a..b.png` passes while `a/../b.png` is refused.
    for (const auto& part : p)
        if (part == "..") {
            why = "climbs out of the data folder with '..'";
            return false;
        }
    // `a.PNG` passes through Lower. A bare `.png` is refused because the library takes it as a
    // stem without an extension.
    if (Lower(p.extension().string()) != ".png" || p.stem().empty()) {
        why = "is not a .png file name";
        return false;
    }
    return true;
}

}  // namespace

TouchScriptText::Result TouchScriptText::Parse(std::string_view text, std::string_view source,
                                               int screenWidth, int screenHeight) {
    Result r;
    // A size below 1 is raised to 1, so that the upper bounds w - 1 and h - 1 given to clamp are
    // never below 0.
    const int w = std::max(screenWidth, 1);
    const int h = std::max(screenHeight, 1);
    std::map<long long, int> down;  // finger -> line it went down on
    int lastFrame = 0;
    int firstClampLine = 0;
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Without a final newline this ends up at size() + 1, with one at size(); both end the
        // loop, so a trailing newline adds no extra line.
        pos = end + 1;
        ++lineNo;
        // Load reads in binary mode, so the '\r' of a Windows line ending is still here and would
        // otherwise stick to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto refuse = [&](const std::string& why) {
            ++r.refusedLines;
            log().error("{}:{}: {}; line refused", source, lineNo, why);
        };
        if (line.size() > kMaxLineLength) {
            refuse(fmt::format("a line longer than {} characters", kMaxLineLength));
            continue;
        }
        // The header the recorder writes: a replay on another screen size lands elsewhere.
        if (line.rfind("# screen ", 0) == 0) {
            // substr(9) skips `# screen `, and the copy gives sscanf the terminated string it
            // needs. A size that can't be read is passed over like any comment.
            int rw = 0, rh = 0;
            if (std::sscanf(std::string(line.substr(9)).c_str(), "%dx%d", &rw, &rh) == 2 &&
                (rw != w || rh != h))
                log().warning("{}: recorded on a {}x{} screen, replayed on {}x{}", source, rw, rh,
                              w, h);
            continue;
        }
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        ++r.lines;

        long long frame = 0;
        if (!WholeNumber(words[0], frame) || frame < 1 || frame > kMaxFrame) {
            refuse(fmt::format("'{}' is not a frame number from 1 to {}", words[0], kMaxFrame));
            continue;
        }
        // Equal frames are accepted, so several events can share one. lastFrame moves only at the
        // end of an accepted line: a refused `900 jump` between frames 10 and 11 doesn't block 11.
        if (frame < lastFrame) {
            refuse(fmt::format("frame {} comes after frame {}", frame, lastFrame));
            continue;
        }
        if (words.size() < 2) {
            refuse("no event after the frame number");
            continue;
        }
        const std::string what = Lower(words[1]);
        // The range check above keeps frame within kMaxFrame, which fits an int, so nothing is
        // lost here.
        const int f = static_cast<int>(frame);
        if (what == "down" || what == "move" || what == "up") {
            if (words.size() != 5) {
                refuse(fmt::format("'{}' takes a finger, x and y", what));
                continue;
            }
            long long finger = 0;
            double x = 0, y = 0;
            if (!WholeNumber(words[2], finger) || finger < 0 || finger > kMaxFinger) {
                refuse(
                    fmt::format("'{}' is not a finger number from 0 to {}", words[2], kMaxFinger));
                continue;
            }
            if (!Number(words[3], x) || !Number(words[4], y) || std::fabs(x) > kMaxCoordinate ||
                std::fabs(y) > kMaxCoordinate) {
                refuse(fmt::format("'{} {}' is not a point (numbers within {})", words[3], words[4],
                                   kMaxCoordinate));
                continue;
            }
            const bool isDown = down.count(finger) > 0;
            if (what == "down" && isDown) {
                refuse(
                    fmt::format("finger {} is already down (since line {})", finger, down[finger]));
                continue;
            }
            if (what != "down" && !isDown) {
                refuse(fmt::format("finger {} is not down", finger));
                continue;
            }
            const double cx = std::clamp(x, 0.0, double(w - 1));
            // The clamp works on top-left pixels, before y is flipped. With h = 1920, y 2000 is
            // moved to 1919 and flips to 1, while y 0 flips to 1920.
            const double cy = std::clamp(y, 0.0, double(h - 1));
            if (cx != x || cy != y) {
                ++r.clampedPoints;
                if (!firstClampLine) firstClampLine = lineNo;
            }
            // Input counts from the bottom-left, as the window host converts its mouse.
            const Vector2 at{static_cast<float>(cx), static_cast<float>(h - cy)};
            if (what == "down") {
                // Recorded only once the line has passed its checks, so a refused down doesn't let
                // a later move or up through. The line number serves the messages about a second
                // down and a missing lift.
                down[finger] = lineNo;
                r.script.Down(f, finger, at);
            } else if (what == "move") {
                r.script.Move(f, finger, at);
            } else {
                down.erase(finger);
                r.script.Up(f, finger, at);
            }
        } else if (what == "key") {
            if (words.size() != 3 || Lower(words[2]) != "escape") {
                refuse("'key' takes 'escape' (the back button)");
                continue;
            }
            // Press also adds the release at f + 1. Later lines may still name frame f, because
            // the script sorts its steps as they are added.
            r.script.Press(f, KeyCode::Escape);
        } else if (what == "shot") {
            if (words.size() != 3) {
                refuse("'shot' takes one file name without spaces");
                continue;
            }
            std::string why;
            if (!SafeShotPath(words[2], why)) {
                refuse(fmt::format("the shot '{}' {}", words[2], why));
                continue;
            }
            r.script.Shot(f, std::string(words[2]));
        } else {
            refuse(fmt::format("unknown event '{}' (down, move, up, key, shot)", words[1]));
            continue;
        }
        lastFrame = f;
    }
    if (r.clampedPoints > 0)
        log().warning(
            "{}: {} point(s) off the {}x{} screen moved to its edge (the first on line {})", source,
            r.clampedPoints, w, h, firstClampLine);
    // The script gets no lift for these fingers; they are only reported.
    for (const auto& [finger, line] : down)
        log().warning("{}: finger {} (down on line {}) is never lifted", source, finger, line);
    return r;
}

std::optional<TouchScriptText::Result> TouchScriptText::Load(const std::filesystem::path& file,
                                                             int screenWidth, int screenHeight) {
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing, so the caller
    // gets nullopt. Checking the size first keeps an oversized file from being read into memory.
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        log().error("cannot read the touch script {}: {}", file.string(), ec.message());
        return std::nullopt;
    }
    if (size > kMaxFileSize) {
        log().error("the touch script {} is {} bytes, more than the {} a script may have",
                    file.string(), size, kMaxFileSize);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log().error("cannot open the touch script {}", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Parse works on views into this temporary string, which lives until the call returns; the
    // Result keeps its own copies of the shot names.
    return Parse(text.str(), file.string(), screenWidth, screenHeight);
}

TouchScriptWriter::~TouchScriptWriter() {
    // A file still open is closed without the end line that Close writes.
    if (file_) std::fclose(file_);
}

bool TouchScriptWriter::Open(const std::filesystem::path& file, int screenWidth, int screenHeight) {
    // Opening again drops the previous file without its end line and starts the event count over.
    // Mode "w" then empties a file that already exists at the new path.
    if (file_) std::fclose(file_);
    path_ = file;
    events_ = 0;
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) {
        log().error("cannot write the touch script {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    Line("# lacquerly touch script: <frame> down|move|up <finger> <x> <y> | key escape | shot F");
    // Parse recognises this line by its exact `# screen ` prefix and WxH form, so the two have to
    // change together.
    Line(fmt::format("# screen {}x{}", screenWidth, screenHeight));
    return true;
}

void TouchScriptWriter::Close(int lastFrame) {
    if (!file_) return;
    Line(fmt::format("# ended after frame {}", lastFrame));
    if (std::fclose(file_) != 0)
        log().error("the touch script {} was not written whole", path_.string());
    file_ = nullptr;
    log().info("recorded {} event(s) into {}", events_, path_.string());
}

void TouchScriptWriter::Touch(int frame, const char* what, long long finger, int x, int y) {
    ++events_;
    Line(fmt::format("{} {} {} {} {}", frame, what, finger, x, y));
}

void TouchScriptWriter::Escape(int frame) {
    ++events_;
    Line(fmt::format("{} key escape", frame));
}

void TouchScriptWriter::Shot(int frame, const std::string& file) {
    ++events_;
    Line(fmt::format("{} shot {}", frame, file));
}

// A failed write closes the file and clears file_, so isOpen turns false, later lines return at
// once and the error is logged a single time.
void TouchScriptWriter::Line(const std::string& text) {
    if (!file_) return;
    if (std::fputs(text.c_str(), file_) < 0 || std::fputc('\n', file_) < 0 ||
        std::fflush(file_) != 0) {
        log().error("the touch script {} could not be written: {}", path_.string(),
                    std::strerror(errno));
        std::fclose(file_);
        file_ = nullptr;
    }
}

}  // namespace engine
