#include "engine/platform/detail/JsonFileStore.h"

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine::platform_detail {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// A store far beyond what the game keeps, or nested deeper, is damage (or an attack): it is set
// aside like any file that cannot be understood.
constexpr JsonLimits kStoreLimits{64u << 20, 128};

}  // namespace

JsonFileStore::JsonFileStore(std::string owner, Locator locate)
    : owner_(std::move(owner)), locate_(std::move(locate)) {}

void JsonFileStore::Change(const std::function<bool(ordered_json&)>& f) {
    std::lock_guard lock(mutex_);
    Bind();
    if (f(values_)) dirty_ = true;
}

bool JsonFileStore::Save() {
    std::lock_guard lock(mutex_);
    Bind();
    return SaveLocked();
}

void JsonFileStore::Reload() {
    std::lock_guard lock(mutex_);
    loaded_ = false;
    dirty_ = false;
    LoadFrom(locate_());
}

void JsonFileStore::Load() {
    std::lock_guard lock(mutex_);
    Bind();
}

fs::path JsonFileStore::filePath() {
    std::lock_guard lock(mutex_);
    Bind();
    return bound_;
}

void JsonFileStore::Bind() {
    fs::path path = locate_();
    if (loaded_ && path == bound_) return;
    if (loaded_ && dirty_) SaveLocked();
    LoadFrom(path);
}

void JsonFileStore::LoadFrom(const fs::path& path) {
    bound_ = path;
    loaded_ = true;
    dirty_ = false;
    values_ = ordered_json::object();

    std::string error;
    std::optional<std::string> text = AtomicFile::Read(path, kStoreLimits.maxBytes, &error);
    if (!text) {
        if (error.empty()) return;  // no file yet: a first run
        Log::Get(owner_).error("{}; starting empty", error);
        fs::path aside = AtomicFile::SetAside(path);
        if (!aside.empty()) Log::Get(owner_).error("unreadable file kept as {}", aside.string());
        return;
    }
    std::string why;
    ordered_json parsed = ParseJsonWithin<ordered_json>(*text, kStoreLimits, &why);
    if (parsed.is_object()) {
        values_ = std::move(parsed);
        return;
    }
    if (why.empty()) why = "not an object";
    fs::path aside = AtomicFile::SetAside(path);
    if (aside.empty())
        Log::Get(owner_).error(
            "{} is corrupt or truncated ({}); starting empty (no copy could be kept)",
            path.string(), why);
    else
        Log::Get(owner_).error(
            "{} is corrupt or truncated ({}); starting empty; the old file is kept as {}",
            path.string(), why, aside.string());
}

bool JsonFileStore::SaveLocked() {
    std::error_code ec;
    if (!dirty_ && fs::exists(bound_, ec)) return true;
    // Text that is not valid UTF-8 cannot go into JSON as it is; replacing the bad
    // bytes keeps everything else saved rather than failing the whole store.
    const std::string text =
        values_.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
    std::string error;
    if (!AtomicFile::Write(bound_, text, &error)) {
        Log::Get(owner_).error("save failed: {}", error);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine::platform_detail
