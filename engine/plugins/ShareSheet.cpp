/*
 * Checks the source file, copies it under its bare name into one folder, and lists the share only
 * once the copy has succeeded. The list is shared by all threads behind a mutex.
 */
#include "engine/plugins/ShareSheet.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    std::mutex mutex;
    std::vector<ShareSheet::Shared> shares;
};

State& S() {
    static State s;
    return s;
}

Logger& log() {
    return Log::Get("ShareSheet");
}

}  // namespace

fs::path ShareSheet::SharedFolder() {
    return fs::path(Application::persistentDataPath()) / "Shared";
}

fs::path ShareSheet::ShareFile(const std::string& text, const fs::path& file) {
    std::error_code ec;
    // With an error_code a missing path yields false instead of throwing, so it is refused just
    // like a directory.
    if (!fs::is_regular_file(file, ec)) {
        log().error("cannot share {}: not a readable file", file.string());
        return {};
    }
    const fs::path name = file.filename();
    const fs::path folder = SharedFolder();
    fs::create_directories(folder, ec);
    const fs::path copy = folder / name;
    // Sources with the same file name share one copy: after "a/x.png" and then "b/x.png" the
    // second content remains, with both shares listed.
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        log().error("cannot share {}: {}", file.string(), ec.message());
        return {};
    }
    log().info("shared {} as {} with text \"{}\"", file.string(), copy.string(), text);
    std::lock_guard lock(S().mutex);
    S().shares.push_back({text, file, copy});
    return copy;
}

std::vector<ShareSheet::Shared> ShareSheet::shares() {
    std::lock_guard lock(S().mutex);
    return S().shares;
}

void ShareSheet::ResetForTests() {
    std::lock_guard lock(S().mutex);
    S().shares.clear();
}

}  // namespace engine
