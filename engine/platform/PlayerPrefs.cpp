/*
 * Typed reads and writes over one shared JSON object, held by a JsonFileStore that is built on
 * first use. Setters turn their argument into a JSON value and pass through one helper that skips
 * values already stored; getters look the key up and fall back to the caller's default when it is
 * missing or of another type. Set and delete calls edit the object in memory, and Save is the
 * separate step that writes it out.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/Application.h"
#include "engine/platform/detail/JsonFileStore.h"

namespace engine {

using nlohmann::ordered_json;
using platform_detail::JsonFileStore;

namespace {

JsonFileStore& Store() {
    static JsonFileStore store("PlayerPrefs", [] {
        return std::filesystem::path(Application::persistentDataPath()) / "playerprefs.json";
    });
    return store;
}

// Ints are stored as JSON integers, floats as JSON floats (always written with a
// fraction or exponent), texts as JSON strings: the file keeps the type.
const ordered_json* Find(const ordered_json& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Put(const std::string& key, ordered_json value) {
    Store().Change([&](ordered_json& values) {
        auto it = values.find(key);
        // The type check is needed because nlohmann compares numbers by value, so integer 2 equals
        // float 2.0. Without it, SetFloat(key, 2.0f) over a stored int 2 would count as no change,
        // and GetFloat would go on giving its default.
        if (it != values.end() && *it == value && it->type() == value.type()) return false;
        values[key] = std::move(value);
        return true;
    });
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, ordered_json(value));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().Read([&](const ordered_json& values) {
        const ordered_json* v = Find(values, key);
        return v ? platform_detail::JsonToInt(*v).value_or(defaultValue) : defaultValue;
    });
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Put(key, ordered_json(static_cast<double>(value)));
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().Read([&](const ordered_json& values) {
        const ordered_json* v = Find(values, key);
        // Integers are refused: after SetInt(key, 2), GetFloat(key, 1.5f) gives 1.5.
        if (!v || !v->is_number_float()) return defaultValue;
        return static_cast<float>(v->get<double>());
    });
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, ordered_json(value));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().Read([&](const ordered_json& values) {
        const ordered_json* v = Find(values, key);
        if (!v || !v->is_string()) return defaultValue;
        return v->get<std::string>();
    });
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().Read([&](const ordered_json& values) { return values.contains(key); });
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().Change([&](ordered_json& values) { return values.erase(key) > 0; });
}

void PlayerPrefs::DeleteAll() {
    Store().Change([](ordered_json& values) {
        if (values.empty()) return false;
        // An empty object rather than null, because erasing by key, as DeleteKey does, throws on a
        // JSON null.
        values = ordered_json::object();
        return true;
    });
}

bool PlayerPrefs::Save() {
    return Store().Save();
}
void PlayerPrefs::Reload() {
    Store().Reload();
}
std::filesystem::path PlayerPrefs::filePath() {
    return Store().filePath();
}

}  // namespace engine
