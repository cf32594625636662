#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "services/analytics/IEventLogger.h"

// Sink for the maker's mediation SDK: every event as a behaviour event with an object of text
// values (null values become empty texts). It never gets the A/B copies. Counted events are not
// sent.
class MediationEventLogger : public IEventLogger {
public:
    void LogEvent(const std::string& eventName, const std::optional<std::string>& key,
                  const std::optional<std::string>& value) override;
    void LogEvent(const std::string& eventName, const EventParams* parameters) override;
    void calEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&, int) override {}
    void calEvent(const std::string&, const EventParams*, int) override {}

    // The mediation SDK's behaviour-event call (a null object goes as "{}"); the mediation layer
    // above connects it. Events are dropped while it is unset.
    static inline std::function<void(const std::string& eventName,
                                     const nlohmann::ordered_json* parameters)>
        TrackBehaviourEvent;
};
