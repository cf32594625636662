#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Stand-in for the native share sheet: "sharing" a file copies it into the "Shared" folder of
// the persistent data folder (where a tester can look at what the player would have sent) and
// logs it. Only the file's own name is used for the copy, so a shared path never writes
// outside that folder. Safe from any thread.
class ShareSheet {
public:
    struct Shared {
        std::string text;
        std::filesystem::path source;
        std::filesystem::path copy;
    };

    // The path of the copy, or empty (logged) when the file cannot be read or copied.
    static std::filesystem::path ShareFile(const std::string& text,
                                           const std::filesystem::path& file);

    static std::filesystem::path SharedFolder();
    static std::vector<Shared> shares();

    static void ResetForTests();
};

}  // namespace engine
