/*
 * Builds the JSON object for a behaviour event in a pooled holder and passes it to the
 * TrackBehaviourEvent hook.
 */
#include "services/analytics/MediationEventLogger.h"

#include "services/analytics/EventReferenceArgs.h"

namespace {

void Track(const std::string& name, const nlohmann::ordered_json* parameters) {
    if (MediationEventLogger::TrackBehaviourEvent)
        MediationEventLogger::TrackBehaviourEvent(name, parameters);
}

}  // namespace

void MediationEventLogger::LogEvent(const std::string& eventName,
                                    const std::optional<std::string>& key,
                                    const std::optional<std::string>& value) {
    // The hook gets a pointer into the leased holder, which is cleared when this method returns,
    // so it must copy what it wants to keep.
    EventReferenceArgs::Lease args(eventName);
    // An empty value drops the pair here, whereas the set form below keeps it as "".
    if (key && !key->empty() && value && !value->empty()) args->EventObjs[*key] = *value;
    Track(eventName, &args->EventObjs);
}

void MediationEventLogger::LogEvent(const std::string& eventName, const EventParams* parameters) {
    if (!parameters) {
        Track(eventName, nullptr);
        return;
    }
    EventReferenceArgs::Lease args(eventName);
    for (const auto& [k, v] : *parameters) args->EventObjs[k] = v.value_or("");
    Track(eventName, &args->EventObjs);
}
