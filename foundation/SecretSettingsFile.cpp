/*
 * Loads a JSON object of settings from a file and offers lookups that report an absent or wrongly
 * typed value as nothing. Load finds its path through Environment, and ReadText builds on Text.
 */
#include "foundation/SecretSettingsFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace SecretSettingsFile {

nlohmann::json Load(const char* pathVariable, std::string_view defaultName, std::string_view owner) {
    std::filesystem::path file;
    // A variable that is set but empty counts as unset, so the default file is used then too.
    if (auto path = Environment(pathVariable))
        file = *path;
    else
        file = std::filesystem::path(engine::Application::persistentDataPath()) /
               std::string(defaultName);
    // With an error code a failing test does not throw; it reads as a missing file.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return nlohmann::json::object();
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Exceptions are off: bad JSON gives a discarded value, and so does the empty text left by a
    // file that cannot be read.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Get(owner).error(
            "settings file {} is not a JSON object; built-in values are used", file.string());
        return nlohmann::json::object();
    }
    return j;
}

std::optional<std::string> Text(const nlohmann::json& settings, const char* key) {
    auto it = settings.find(key);
    if (it != settings.end() && it->is_string()) return it->get<std::string>();
    return std::nullopt;
}

void ReadText(const nlohmann::json& settings, const char* key, std::string& out) {
    if (auto text = Text(settings, key)) out = *text;
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // Copied at once, because the pointer belongs to the environment, which a later change may
    // invalidate.
    if (value && *value) return std::string(value);
    return std::nullopt;
}

}  // namespace SecretSettingsFile
