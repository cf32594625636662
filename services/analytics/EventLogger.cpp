/*
 * Passes a reported event through the once-key gate, writes a log line and then calls the
 * registered sinks in order. The LogEvent paths then ask ABCopyName for a suffixed name and, if
 * there is one, repeat the log line and the sink loop with it; the calEvent paths send no such
 * copy. The gate has to come first, since a stopped event must leave neither a log line nor a sink
 * call.
 */
#include "services/analytics/EventLogger.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "foundation/OrvaneSetting.h"
#include "services/analytics/MediationEventLogger.h"
#include "services/backend/QorUserInfoCache.h"
#include "state/Env.h"
#include "state/Global.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("EventLogger");
}

std::string Lower(std::string s) {
    // tolower needs a value in the unsigned char range; a plain char can be negative for non-ASCII
    // bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Null values join as empty text, so a = "1" and b = null give the keys "a_b" and the values "1_".
std::string Joined(const EventParams& p, bool keys) {
    std::string out;
    bool first = true;
    for (const auto& [k, v] : p) {
        if (!first) out += "_";
        first = false;
        out += keys ? k : v.value_or("");
    }
    return out;
}

void LogPairLine(const char* prefix, const std::string& name, const std::optional<std::string>& key,
                 const std::optional<std::string>& value) {
    log().info("{}{}, key:{}, value:{}", prefix, name, key.value_or(""), value.value_or(""));
}

void LogDictLine(const char* prefix, const std::string& name, const EventParams* p) {
    if (!p)
        log().info("{}{}", prefix, name);
    else
        log().info("{}{}, keys:{}, values:{}", prefix, name, Joined(*p, true), Joined(*p, false));
}

constexpr const char* kPrefix = "EventLogger: ";
constexpr const char* kCopyPrefix = ">>>>>>[EventLogger]: ";

}  // namespace

// The mark belongs to the key, not to the event name: two events with the same key share one pass.
// Only an unset key skips the gate; an empty text still counts as a key.
bool EventLogger::PassOnce(const OnceKey& logOnlyOnceKey) {
    if (!logOnlyOnceKey) return true;
    if (OrvaneSetting::GetInt(*logOnlyOnceKey, 0) == 1) return false;
    OrvaneSetting::SetInt(*logOnlyOnceKey, 1);
    OrvaneSetting::Save();
    return true;
}

// An unset list becomes empty text, which matches no named event. Case is ignored in the match,
// but the copy keeps the event's own casing before the suffix.
std::optional<std::string> EventLogger::ABCopyName(const std::string& eventName) {
    if (!Env::ABTestEnabled()) return std::nullopt;
    std::string list = Lower(Global::RemoteConfig().EventsNeedAddSuffixWhiteList.value_or(""));
    if (list.find(Lower(eventName)) == std::string::npos) return std::nullopt;
    return eventName + Global::GetABModeSuffix();
}

void EventLogger::LogEvent(const std::string& eventName, const std::optional<std::string>& key,
                           const std::optional<std::string>& value, const OnceKey& logOnlyOnceKey) {
    if (!PassOnce(logOnlyOnceKey)) return;
    LogPairLine(kPrefix, eventName, key, value);
    for (auto& sink : EventLoggers) sink->LogEvent(eventName, key, value);
    // The copy goes to the sinks directly; going back through LogEvent with the same once key
    // would stop at the mark just set.
    if (auto copy = ABCopyName(eventName)) {
        LogPairLine(kCopyPrefix, *copy, key, value);
        for (auto& sink : EventLoggers)
            if (!dynamic_cast<MediationEventLogger*>(sink.get())) sink->LogEvent(*copy, key, value);
    }
}

void EventLogger::LogEvent(const std::string& eventName, const std::string& key1,
                           const std::optional<std::string>& value1, const std::string& key2,
                           const std::optional<std::string>& value2,
                           const OnceKey& logOnlyOnceKey) {
    // Add throws on equal keys here, before the gate runs, so such a call does not use up the once
    // key.
    EventParams p;
    p.Add(key1, value1);
    p.Add(key2, value2);
    LogEvent(eventName, &p, logOnlyOnceKey);
}

void EventLogger::LogEvent(const std::string& eventName, const EventParams* parameters,
                           const OnceKey& logOnlyOnceKey) {
    if (!PassOnce(logOnlyOnceKey)) return;
    LogDictLine(kPrefix, eventName, parameters);
    for (auto& sink : EventLoggers) sink->LogEvent(eventName, parameters);
    if (auto copy = ABCopyName(eventName)) {
        LogDictLine(kCopyPrefix, *copy, parameters);
        for (auto& sink : EventLoggers)
            if (!dynamic_cast<MediationEventLogger*>(sink.get())) sink->LogEvent(*copy, parameters);
    }
}

void EventLogger::calEvent(const std::string& eventName, const std::optional<std::string>& key,
                           const std::optional<std::string>& value, int number,
                           const OnceKey& logOnlyOnceKey) {
    if (!PassOnce(logOnlyOnceKey)) return;
    log().info("EventLogger: {}, key:{}, value:{}, number:{}", eventName, key.value_or(""),
               value.value_or(""), number);
    for (auto& sink : EventLoggers) sink->calEvent(eventName, key, value, number);
}

void EventLogger::calEvent(const std::string& eventName, const EventParams* parameters, int number,
                           const OnceKey& logOnlyOnceKey) {
    if (!PassOnce(logOnlyOnceKey)) return;
    // A null set skips just the log line; the sinks are still called.
    if (parameters) LogDictLine(kPrefix, eventName, parameters);
    for (auto& sink : EventLoggers) sink->calEvent(eventName, parameters, number);
}

// Both "m" and "m2" give "money_user", so the label cannot be turned back into the type.
std::string EventLogger::UTString() const {
    const auto& ut = QorUserInfoCache::Instance().CurrentUser().ut;
    if (!ut || ut->empty()) return "unknown";
    auto it = utMap.find(*ut);
    return it == utMap.end() ? "unknown" : it->second;
}
