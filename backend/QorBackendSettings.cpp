/*
 * Loads the backend settings on first use and keeps them for later callers, with one mutex
 * guarding the stored copy. A JSON file is laid over the built-in values, then an environment
 * variable may replace the salt.
 */
#include "backend/QorBackendSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("QorBackendSettings");
}

std::mutex mutex;
std::optional<QorBackendSettings::Values> current;

// A missing key or a value that is not a string leaves out untouched, so the built-in value stays.
void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

QorBackendSettings::Values Load() {
    QorBackendSettings::Values v;
    std::filesystem::path file;
    // A variable set to empty text counts as unset.
    if (const char* path = std::getenv("LACQUERLY_BACKEND_SETTINGS"); path && *path)
        file = path;
    else
        file = std::filesystem::path(engine::Application::persistentDataPath()) /
               "backend_settings.json";
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, malformed text yields a discarded value, which the check below
        // catches.
        nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            log().error("backend settings file {} is not a JSON object; built-in values are used",
                        file.string());
        } else {
            ReadText(j, "qor_domain_development", v.qor_domain_development);
            ReadText(j, "qor_domain_production", v.qor_domain_production);
            if (auto it = j.find("request_salt"); it != j.end() && it->is_string())
                v.request_salt = it->get<std::string>();
        }
    }
    // Comes after the file, so the environment wins.
    if (const char* salt = std::getenv("LACQUERLY_BACKEND_SALT"); salt && *salt)
        v.request_salt = salt;
    // An empty salt from the file still counts as configured: its size 0 gives the warning, not
    // the error. A wrong length is only reported; the value is kept.
    if (!v.request_salt)
        log().error("no request salt is configured; the backend will refuse signed requests");
    else if (v.request_salt->size() != 3)
        log().warning("the configured request salt is not 3 characters long");
    return v;
}

}  // namespace

const QorBackendSettings::Values& QorBackendSettings::Current() {
    std::lock_guard lock(mutex);
    // Load runs with the mutex held, so it must not call back into Current.
    if (!current) current = Load();
    return *current;
}

void QorBackendSettings::Reload() {
    std::lock_guard lock(mutex);
    current = Load();
}

// Fills the store directly, so Current reads neither file nor environment until Reload.
void QorBackendSettings::SetForTests(Values values) {
    std::lock_guard lock(mutex);
    current = std::move(values);
}
