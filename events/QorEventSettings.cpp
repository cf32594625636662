/*
 * Loads the event settings on first use and keeps them in one process-wide value guarded by a
 * mutex. Load layers its sources: the defaults of Values, then the JSON file, then the key from
 * the environment.
 */
#include "events/QorEventSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace QorEventSystem {
namespace {

engine::Logger& log() {
    return engine::Log::Get("QorEventSettings");
}

std::mutex mutex;
std::optional<QorEventSettings::Values> current;

// A missing key or a non-string value leaves `out` as it was, so the default survives.
void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

QorEventSettings::Values Load() {
    QorEventSettings::Values v;
    std::filesystem::path file;
    // A variable that is set but empty counts as unset.
    if (const char* path = std::getenv("LACQUERLY_EVENT_SETTINGS"); path && *path)
        file = path;
    else
        file = std::filesystem::path(engine::Application::persistentDataPath()) /
               "event_settings.json";
    // With an error code a failed check reads as "no file" instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // `false` turns parse exceptions off; bad text gives a discarded value. Text such as [1]
        // parses, but fails the object test.
        nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            log().error("event settings file {} is not a JSON object; built-in addresses are used",
                        file.string());
        } else {
            ReadText(j, "event_host_development", v.event_host_development);
            ReadText(j, "event_host_production", v.event_host_production);
            if (auto it = j.find("event_key"); it != j.end() && it->is_string())
                v.event_key = it->get<std::string>();
        }
    }
    // Applied last, so it overrides the file's key and works without a file.
    if (const char* key = std::getenv("LACQUERLY_EVENT_KEY"); key && *key) v.event_key = key;
    if (!v.event_key) log().error("no event key is configured; event uploads will fail");
    return v;
}

}  // namespace

const QorEventSettings::Values& QorEventSettings::Current() {
    std::lock_guard lock(mutex);
    // Load runs under the lock, so it must not call Current or Reload.
    if (!current) current = Load();
    return *current;
}

void QorEventSettings::Reload() {
    std::lock_guard lock(mutex);
    current = Load();
}

void QorEventSettings::SetForTests(Values values) {
    std::lock_guard lock(mutex);
    current = std::move(values);
}

}  // namespace QorEventSystem
