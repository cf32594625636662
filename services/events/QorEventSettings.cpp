#include "services/events/QorEventSettings.h"

#include <mutex>

#include "engine/core/Log.h"
#include "foundation/SecretSettingsFile.h"
#include "state/GameSetupConfig.h"

namespace QorEventSystem {
namespace {

engine::Logger& log() {
    return engine::Log::Get("QorEventSettings");
}

std::mutex mutex;
std::optional<QorEventSettings::Values> current;

QorEventSettings::Values Load() {
    QorEventSettings::Values v;
    const nlohmann::json j = SecretSettingsFile::Load("LACQUERLY_EVENT_SETTINGS",
                                                      "event_settings.json", "QorEventSettings");
    SecretSettingsFile::ReadText(j, "event_host_development", v.event_host_development);
    SecretSettingsFile::ReadText(j, "event_host_production", v.event_host_production);
    if (auto key = SecretSettingsFile::Text(j, "event_key")) v.event_key = key;
    if (auto key = SecretSettingsFile::Environment("LACQUERLY_EVENT_KEY")) v.event_key = key;
    v.configured = !j.empty() || v.event_key.has_value();
    if (!v.configured)
        log().debug("no event settings: events stay on the device");
    else if (!v.event_key)
        log().error("no event key is configured; event uploads will fail");
    return v;
}

}  // namespace

const QorEventSettings::Values& QorEventSettings::Current() {
    std::lock_guard lock(mutex);
    if (!current) current = Load();
    return *current;
}

void QorEventSettings::Reload() {
    std::lock_guard lock(mutex);
    current = Load();
}

bool QorEventSettings::InDebugMode() {
    return QorGameSetup::AppConfig().InDebugMode;
}

void QorEventSettings::SetForTests(Values values) {
    std::lock_guard lock(mutex);
    values.configured = true;  // values a test gives are settings
    current = std::move(values);
}

}  // namespace QorEventSystem
