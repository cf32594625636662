#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reads a settings file kept outside the content (server addresses and the secrets shared with
// servers). The file is named by an environment variable, else `defaultName` in the persistent
// data folder. A missing file gives an empty object; a file that is not a JSON object is logged
// (under `owner`) and also gives an empty object, so callers fall back to built-in values.
// Values are never logged.
namespace SecretSettingsFile {

nlohmann::json Load(const char* pathVariable, std::string_view defaultName, std::string_view owner);

// The text at `key`, when it is a string.
std::optional<std::string> Text(const nlohmann::json& settings, const char* key);

// `key` copied into `out` when it is a string; `out` kept otherwise.
void ReadText(const nlohmann::json& settings, const char* key, std::string& out);

// The value of an environment variable when it is set and not empty.
std::optional<std::string> Environment(const char* name);

}  // namespace SecretSettingsFile
