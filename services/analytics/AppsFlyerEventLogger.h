#pragma once

#include "services/analytics/IEventLogger.h"

// Sink for the attribution service: every event as the SDK's in-app event with text values.
// Counted events are not sent.
class AppsFlyerEventLogger : public IEventLogger {
public:
    void LogEvent(const std::string& eventName, const std::optional<std::string>& key,
                  const std::optional<std::string>& value) override;
    void LogEvent(const std::string& eventName, const EventParams* parameters) override;
    void calEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&, int) override {}
    void calEvent(const std::string&, const EventParams*, int) override {}
};
