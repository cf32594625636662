#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "services/analytics/EventParams.h"
#include "services/analytics/IEventLogger.h"

// The one entry through which the game reports named analytics events: every event goes to
// every registered sink in registration order. A once key lets an event through only the first
// time on this install (the marker is stored and saved before any sink runs). While A/B testing
// is on, events the remote white list names go out a second time with the group's suffix, to
// every sink but the mediation SDK's. Main thread.
class EventLogger : public Singleton<EventLogger> {
public:
    using OnceKey = std::optional<std::string>;

    std::vector<std::unique_ptr<IEventLogger>> EventLoggers;
    const std::map<std::string, std::string> utMap = {
        {"g", "good_user"}, {"m", "money_user"}, {"m2", "money_user"}, {"l", "lady_user"}};

    // Appends a new sink of type T; no duplicate check. Returns it.
    template <class T>
    T& AddEventLogger() {
        auto sink = std::make_unique<T>();
        T& ref = *sink;
        EventLoggers.push_back(std::move(sink));
        return ref;
    }

    void LogEvent(const std::string& eventName, const std::optional<std::string>& key,
                  const std::optional<std::string>& value, const OnceKey& logOnlyOnceKey = {});
    // Two pairs in this order; equal keys are an argument error (std::invalid_argument).
    void LogEvent(const std::string& eventName, const std::string& key1,
                  const std::optional<std::string>& value1, const std::string& key2,
                  const std::optional<std::string>& value2, const OnceKey& logOnlyOnceKey = {});
    // A null parameter set is an event without parameters.
    void LogEvent(const std::string& eventName, const EventParams* parameters,
                  const OnceKey& logOnlyOnceKey = {});
    void calEvent(const std::string& eventName, const std::optional<std::string>& key,
                  const std::optional<std::string>& value, int number,
                  const OnceKey& logOnlyOnceKey = {});
    void calEvent(const std::string& eventName, const EventParams* parameters, int number,
                  const OnceKey& logOnlyOnceKey = {});

    // The label of the current backend user's type; "unknown" when it has none we know.
    std::string UTString() const;

    // No sinks again (tests).
    void ResetForTests() { EventLoggers.clear(); }

private:
    // Once gate: false when the key is already marked; otherwise marks and saves it.
    static bool PassOnce(const OnceKey& logOnlyOnceKey);
    // The suffixed name when the event is white-listed for the A/B copy.
    static std::optional<std::string> ABCopyName(const std::string& eventName);
};
