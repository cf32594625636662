#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The engine's key-value preference store: ints, floats and texts by key, kept
// in "playerprefs.json" in the persistent data folder. Changes live in memory
// until `Save` (the host also saves on pause and quit); `Save` replaces the file
// atomically. A corrupt or truncated file is logged, kept aside and read as an
// empty store. Reading a key as another type than it was stored gives the default.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes unsaved changes; false (and a log line) when the file cannot be written.
    static bool Save();

    // Drops what is in memory, unsaved changes included, and reads the file
    // again, as a restart of the game would.
    static void Reload();
    static std::filesystem::path filePath();
};

}  // namespace engine
