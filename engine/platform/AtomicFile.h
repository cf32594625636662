#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and crash-safe writes: every file the game writes (preferences,
// stores, pictures) goes through `Write`. A write goes to a temporary file of its
// own beside the target ("<name>.tmp-XXXXXX") that is flushed and then renamed
// over it, and the folder is flushed after, so a crash or a power cut leaves either
// the old or the new content, never half of one, and two writers of one file never
// share a temporary. Files are created readable by the owner only and folders
// usable by the owner only: they hold personal data.
class AtomicFile {
public:
    // Writes `data` to `path`, creating missing parent folders (0700). On failure
    // the target is untouched, `error` (when given) says why, and false is returned.
    // When true is returned the new content is durable.
    static bool Write(const std::filesystem::path& path, std::string_view data,
                      std::string* error = nullptr);
    static bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& data,
                      std::string* error = nullptr);

    // Moves a file over another in the same folder, durably (the folder is flushed).
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string* error = nullptr);

    // Creates `folder` and its missing parents with owner-only access. True when
    // the folder exists afterwards.
    static bool CreateFolders(const std::filesystem::path& folder, std::string* error = nullptr);

    // True for the name of a temporary `Write` uses; what a crash left of them may
    // be removed while no write runs (at start).
    static bool IsTemporaryName(const std::string& fileName);

    // The whole file, or nothing when it does not exist or cannot be read
    // (`error` tells the two apart: empty when the file is simply missing).
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           std::string* error = nullptr);
    // The same, refusing (with an error) a file larger than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes,
                                           std::string* error);

    // Moves a file that could not be understood out of the way, to
    // "<name>.corrupt-<UTC time>" beside it, so that a fresh file can be written
    // without losing what was there. Returns the new name, or empty on failure.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
};

}  // namespace engine
