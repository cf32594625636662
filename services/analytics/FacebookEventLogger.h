#pragma once

#include "services/analytics/IEventLogger.h"
#include "engine/plugins/SocialSdk.h"

// Sink for the social network: every event as an app event carrying the app's version, the
// device model and the system version first, then the event's pairs; a value written as digits,
// one point, digits goes as a number, everything else as text. Counted events are not sent.
class FacebookEventLogger : public IEventLogger {
public:
    void LogEvent(const std::string& eventName, const std::optional<std::string>& key,
                  const std::optional<std::string>& value) override;
    void LogEvent(const std::string& eventName, const EventParams* parameters) override;
    void calEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&, int) override {}
    void calEvent(const std::string&, const EventParams*, int) override {}

    // The social SDK's form of one value.
    static engine::SocialSdk::ParamValue ConvertValue(const std::optional<std::string>& value);

private:
    static engine::SocialSdk::Params BaseParameters();
};
