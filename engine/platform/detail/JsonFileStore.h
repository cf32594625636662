#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::platform_detail {

// One JSON object kept in memory and mirrored to one file: the shared body of
// `PlayerPrefs` and `PreferenceStore`. The file is read on first use and read
// again whenever its location changes (the data folder moved); unsaved changes
// are written to the old location first so they are not lost. A file that
// cannot be understood is logged, set aside and replaced by an empty object.
class JsonFileStore {
public:
    using Locator = std::function<std::filesystem::path()>;

    JsonFileStore(std::string owner, Locator locate);

    // Runs `f(values)` under the store's lock; `f` returns true when it changed them.
    template <class F>
    auto Read(F&& f) {
        std::lock_guard lock(mutex_);
        Bind();
        return f(static_cast<const nlohmann::ordered_json&>(values_));
    }
    void Change(const std::function<bool(nlohmann::ordered_json&)>& f);

    // Writes the values if they changed since the last save (or no file exists yet).
    bool Save();
    // Forgets what is in memory, unsaved changes included, and reads the file again.
    void Reload();
    // Reads the file if it has not been read yet.
    void Load();
    std::filesystem::path filePath();

private:
    void Bind();
    void LoadFrom(const std::filesystem::path& path);
    bool SaveLocked();

    std::mutex mutex_;
    std::string owner_;
    Locator locate_;
    std::filesystem::path bound_;
    bool loaded_ = false;
    bool dirty_ = false;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

// A JSON integer that fits an int; anything else (floats, texts, out of range) is nothing.
inline std::optional<int> JsonToInt(const nlohmann::ordered_json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(i);
}

}  // namespace engine::platform_detail
