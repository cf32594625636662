/*
 * Loads the backend settings on first use and keeps them in one process-wide value, which Current,
 * Reload and SetForTests reach under the same mutex.
 */
#include "services/backend/QorBackendSettings.h"

#include <mutex>

#include "engine/core/Log.h"
#include "foundation/SecretSettingsFile.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("QorBackendSettings");
}

std::mutex mutex;
std::optional<QorBackendSettings::Values> current;

QorBackendSettings::Values Load() {
    QorBackendSettings::Values v;
    const nlohmann::json j = SecretSettingsFile::Load(
        "LACQUERLY_BACKEND_SETTINGS", "backend_settings.json", "QorBackendSettings");
    SecretSettingsFile::ReadText(j, "qor_domain_development", v.qor_domain_development);
    SecretSettingsFile::ReadText(j, "qor_domain_production", v.qor_domain_production);
    if (auto salt = SecretSettingsFile::Text(j, "request_salt")) v.request_salt = salt;
    // Comes after the file, so a salt from the environment replaces the one read there.
    if (auto salt = SecretSettingsFile::Environment("LACQUERLY_BACKEND_SALT"))
        v.request_salt = salt;
    // A non-empty file or a salt alone is enough; with neither, the missing salt is logged as a
    // debug line, not an error. A salt of 4 characters only brings a warning and is still kept.
    v.configured = !j.empty() || v.request_salt.has_value();
    if (!v.configured)
        log().debug("no backend settings: the backend is not used");
    else if (!v.request_salt)
        log().error("no request salt is configured; the backend will refuse signed requests");
    else if (v.request_salt->size() != 3)
        log().warning("the configured request salt is not 3 characters long");
    return v;
}

}  // namespace

const QorBackendSettings::Values& QorBackendSettings::Current() {
    std::lock_guard lock(mutex);
    if (!current) current = Load();
    return *current;
}

void QorBackendSettings::Reload() {
    std::lock_guard lock(mutex);
    // Loads even when nothing was read before, so the next Current does not load again.
    current = Load();
}

void QorBackendSettings::SetForTests(Values values) {
    std::lock_guard lock(mutex);
    values.configured = true;  // values a test gives are settings
    current = std::move(values);
}
