/*
 * Keeps arbitrary JSON values by key in a JsonFileStore, one per instance, with a lazily built
 * instance shared through Global. Reads and edits are passed to the store as functions that
 * receive the whole JSON object; an edit function returns whether it altered anything. The typed
 * getters check the stored kind themselves and give the caller's default on a mismatch.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/platform/Application.h"
#include "engine/platform/detail/JsonFileStore.h"

namespace engine {

using nlohmann::ordered_json;
using platform_detail::JsonFileStore;

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : store_(std::make_unique<JsonFileStore>("PreferenceStore",
                                             [file = std::move(file)] { return file; })) {}

PreferenceStore::PreferenceStore(std::unique_ptr<JsonFileStore> store) : store_(std::move(store)) {}

// Defined here, where JsonFileStore is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
PreferenceStore::~PreferenceStore() = default;

PreferenceStore& PreferenceStore::Global() {
    static PreferenceStore global(std::make_unique<JsonFileStore>("PreferenceStore", [] {
        return std::filesystem::path(Application::persistentDataPath()) / "preferences.json";
    }));
    return global;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return store_->Read([&](const ordered_json& values) { return values.contains(key); });
}

std::optional<ordered_json> PreferenceStore::Get(const std::string& key) const {
    // The result is a copy, so later changes to the set do not reach it. A key that holds JSON
    // null gives a filled optional containing null, which differs from the empty optional of an
    // absent key.
    return store_->Read([&](const ordered_json& values) -> std::optional<ordered_json> {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return *it;
    });
}

void PreferenceStore::Set(const std::string& key, ordered_json value) {
    store_->Change([&](ordered_json& values) {
        auto it = values.find(key);
        // Compared before the move below empties `value`. Integer 2 and float 2.0 compare equal,
        // so the type check lets one replace the other.
        if (it != values.end() && *it == value && it->type() == value.type()) return false;
        // A replaced key keeps its place in the order; a new one goes to the end.
        values[key] = std::move(value);
        return true;
    });
}

void PreferenceStore::DeleteKey(const std::string& key) {
    store_->Change([&](ordered_json& values) { return values.erase(key) > 0; });
}

void PreferenceStore::DeleteAll() {
    store_->Change([](ordered_json& values) {
        if (values.empty()) return false;
        values = ordered_json::object();
        return true;
    });
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return store_->Read([&](const ordered_json& values) {
        auto it = values.find(key);
        return it == values.end() ? defaultValue
                                  : platform_detail::JsonToInt(*it).value_or(defaultValue);
    });
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    // Whole numbers are accepted too: a hand-edited or foreign-written file
    // may write 2 where 2.0 was meant.
    return store_->Read([&](const ordered_json& values) {
        auto it = values.find(key);
        // A stored 2 reads as 2.0f, while the text "2" or a boolean gives the default.
        if (it == values.end() || !it->is_number()) return defaultValue;
        return static_cast<float>(it->get<double>());
    });
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    return store_->Read([&](const ordered_json& values) {
        auto it = values.find(key);
        if (it == values.end() || !it->is_string()) return defaultValue;
        return it->get<std::string>();
    });
}

void PreferenceStore::Load() {
    store_->Load();
}
void PreferenceStore::Reload() {
    store_->Reload();
}
bool PreferenceStore::Save() {
    return store_->Save();
}
std::filesystem::path PreferenceStore::filePath() const {
    return store_->filePath();
}

}  // namespace engine
