/*
 * Turns both event shapes into the social SDK's parameter list and sends it. BaseParameters starts
 * the list, the event's own pairs follow through ConvertValue, and a pair with an empty key is
 * left out while the event still goes.
 */
#include "services/analytics/FacebookEventLogger.h"

#include <charconv>

#include "engine/platform/Application.h"

namespace {

// Accepts "12.5" but not "12", ".5", "5." or "-1.5". In "1.2.3" the second point fails the digit
// test, because the loop skips just the first one.
bool IsDecimalNumber(const std::string& s) {
    size_t point = s.find('.');
    if (point == std::string::npos || point == 0 || point + 1 == s.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (i != point && (s[i] < '0' || s[i] > '9')) return false;
    return true;
}

}  // namespace

engine::SocialSdk::ParamValue FacebookEventLogger::ConvertValue(
    const std::optional<std::string>& value) {
    if (!value) return std::string();
    if (IsDecimalNumber(*value)) {
        float f = 0;
        auto [ptr, ec] = std::from_chars(value->data(), value->data() + value->size(), f);
        // A number too large for a float gives an error code here and falls through to be sent as
        // text.
        if (ec == std::errc() && ptr == value->data() + value->size()) return f;
    }
    return *value;
}

engine::SocialSdk::Params FacebookEventLogger::BaseParameters() {
    // The engine reports no device model or system version on this platform: empty texts.
    return {{"appVersion", engine::Application::version()},
            {"deviceModel", std::string()},
            {"systemVersion", std::string()}};
}

void FacebookEventLogger::LogEvent(const std::string& eventName,
                                   const std::optional<std::string>& key,
                                   const std::optional<std::string>& value) {
    auto params = BaseParameters();
    if (key && !key->empty()) params.emplace_back(*key, ConvertValue(value));
    engine::SocialSdk::LogAppEvent(eventName, std::nullopt, std::move(params));
}

void FacebookEventLogger::LogEvent(const std::string& eventName, const EventParams* parameters) {
    auto params = BaseParameters();
    // A null set still sends the event, with the base parameters alone.
    if (parameters)
        for (const auto& [k, v] : *parameters)
            if (!k.empty()) params.emplace_back(k, ConvertValue(v));
    engine::SocialSdk::LogAppEvent(eventName, std::nullopt, std::move(params));
}
