/*
 * Loads the debug tools' settings on first use and keeps one copy for the whole process. A single
 * mutex covers loading, reloading and replacing that copy.
 */
#include "debug/DebugToolSettings.h"

#include <mutex>
#include <optional>

#include "foundation/SecretSettingsFile.h"

namespace {

std::mutex mutex;
// Empty until the first Current(), Reload() or SetForTests().
std::optional<DebugToolSettings::Values> current;

DebugToolSettings::Values Load() {
    DebugToolSettings::Values v;
    const nlohmann::json j = SecretSettingsFile::Load("LACQUERLY_DEBUG_SETTINGS",
                                                      "debug_settings.json", "DebugToolSettings");
    SecretSettingsFile::ReadText(j, "resource_base_url", v.resource_base_url);
    SecretSettingsFile::ReadText(j, "test_archive_password", v.test_archive_password);
    SecretSettingsFile::ReadText(j, "demo_client_name", v.demo_client_name);
    SecretSettingsFile::ReadText(j, "demo_api_development", v.demo_api_development);
    SecretSettingsFile::ReadText(j, "demo_api_production", v.demo_api_production);
    SecretSettingsFile::ReadText(j, "demo_sync_time_user", v.demo_sync_time_user);
    SecretSettingsFile::ReadText(j, "demo_event_id", v.demo_event_id);
    SecretSettingsFile::ReadText(j, "demo_login_event_id", v.demo_login_event_id);
    SecretSettingsFile::ReadText(j, "demo_social_app_id", v.demo_social_app_id);
    return v;
}

}  // namespace

// The reference points into the shared copy, which Reload and SetForTests overwrite in place, so a
// caller that keeps it sees the new values afterwards.
const DebugToolSettings::Values& DebugToolSettings::Current() {
    std::lock_guard lock(mutex);
    if (!current) current = Load();
    return *current;
}

// Loads again even if values are already present.
void DebugToolSettings::Reload() {
    std::lock_guard lock(mutex);
    current = Load();
}

// Filling the copy before the first Current() means the settings aren't loaded at all.
void DebugToolSettings::SetForTests(Values values) {
    std::lock_guard lock(mutex);
    current = std::move(values);
}
