#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

namespace platform_detail {
class JsonFileStore;
}

// A file-backed set of preferences whose values are whole JSON values (objects,
// numbers, texts), kept in key order as written. Nothing reaches the disk
// before `Save`, which replaces the file atomically; a corrupt or truncated
// file is logged, kept aside and read as an empty set. `Global()` is the set
// the game shares, in "preferences.json" in the persistent data folder.
class PreferenceStore {
public:
    // A set kept in `file` (tests, tools).
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    static PreferenceStore& Global();

    bool HasKey(const std::string& key) const;
    // The value, or nothing when the key is absent.
    std::optional<nlohmann::ordered_json> Get(const std::string& key) const;
    void Set(const std::string& key, nlohmann::ordered_json value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Typed reads: the default when the key is absent or holds another kind of value.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, static_cast<double>(value)); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }

    // Reads the file if that has not happened yet (the game loads the global set
    // during its start-up; any access loads it too).
    void Load();
    // Drops unsaved changes and reads the file again.
    void Reload();
    bool Save();
    std::filesystem::path filePath() const;

private:
    PreferenceStore(std::unique_ptr<platform_detail::JsonFileStore> store);
    std::unique_ptr<platform_detail::JsonFileStore> store_;
};

}  // namespace engine
