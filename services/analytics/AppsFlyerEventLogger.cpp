/*
 * Turns an event into a list of text pairs and hands it to the attribution SDK, once per call.
 */
#include "services/analytics/AppsFlyerEventLogger.h"

#include "engine/plugins/AttributionSdk.h"

void AppsFlyerEventLogger::LogEvent(const std::string& eventName,
                                    const std::optional<std::string>& key,
                                    const std::optional<std::string>& value) {
    std::vector<std::pair<std::string, std::string>> values;
    // A pair with a null or empty half is dropped; the event still goes out, without values.
    if (key && !key->empty() && value && !value->empty()) values.emplace_back(*key, *value);
    engine::AttributionSdk::SendEvent(eventName, std::move(values));
}

void AppsFlyerEventLogger::LogEvent(const std::string& eventName, const EventParams* parameters) {
    std::vector<std::pair<std::string, std::string>> values;
    // Unlike the single pair above, a null value is kept here as empty text.
    if (parameters)
        for (const auto& [k, v] : *parameters) values.emplace_back(k, v.value_or(""));
    engine::AttributionSdk::SendEvent(eventName, std::move(values));
}
