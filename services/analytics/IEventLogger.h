#pragma once

#include <optional>
#include <string>

#include "services/analytics/EventParams.h"

// One outside analytics service as the fan-out sees it. A null parameter set is an event without
// parameters; null keys and values are passed on as they came.
class IEventLogger {
public:
    virtual ~IEventLogger() = default;
    virtual void LogEvent(const std::string& eventName, const std::optional<std::string>& key,
                          const std::optional<std::string>& value) = 0;
    virtual void LogEvent(const std::string& eventName, const EventParams* parameters) = 0;
    virtual void calEvent(const std::string& eventName, const std::optional<std::string>& key,
                          const std::optional<std::string>& value, int number) = 0;
    virtual void calEvent(const std::string& eventName, const EventParams* parameters,
                          int number) = 0;
};
