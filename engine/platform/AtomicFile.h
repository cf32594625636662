#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe writes for the small files the platform keeps
// (preferences, stores). A write goes to a temporary file beside the target that
// is flushed and then renamed over it, so a crash leaves either the old or the
// new content, never half of one. Files are created readable by the owner only:
// preference files hold personal data.
class AtomicFile {
public:
    // Writes `data` to `path`, creating missing parent folders. On failure the
    // target is untouched, `error` (when given) says why, and false is returned.
    static bool Write(const std::filesystem::path& path, std::string_view data,
                      std::string* error = nullptr);

    // The whole file, or nothing when it does not exist or cannot be read
    // (`error` tells the two apart: empty when the file is simply missing).
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           std::string* error = nullptr);

    // Moves a file that could not be understood out of the way, to
    // "<name>.corrupt-<UTC time>" beside it, so that a fresh file can be written
    // without losing what was there. Returns the new name, or empty on failure.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
};

}  // namespace engine
