// Preference files as the game finds them at start: read, changed and saved again. A file that
// cannot be understood is set aside, so each input starts from a fresh folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

namespace {
std::filesystem::path folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    // Each input is written, read and saved (flushed to disk): memory-backed when there is such a
    // folder, so the flushes do not set the pace.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "lq-fuzz-prefs-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    engine::Application::SetPersistentDataPath(folder.string());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(e.path(), ec);
    std::ofstream(folder / "playerprefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    engine::PlayerPrefs::Reload();
    (void)engine::PlayerPrefs::GetInt("coins", 0);
    (void)engine::PlayerPrefs::GetString("name", "");
    (void)engine::PlayerPrefs::GetFloat("volume", 1);
    engine::PlayerPrefs::SetInt("fuzzed", int(size));
    (void)engine::PlayerPrefs::Save();
    return 0;
}
