/*
 * Copies the ordered text parameters into the logger's own parameter object and sends the event,
 * passing null when there are no parameters.
 */
#include "game/nail/LogEventParams.h"

#include "services/analytics/EventLogger.h"

void LogGameplayEvent(const std::string& name, const LogEventParams& params,
                      const std::string& onceKey) {
    EventParams p;
    for (const auto& [k, v] : params) p.SetValue(k, v);
    EventLogger::Instance()->LogEvent(
        name, params.empty() ? nullptr : &p,
        onceKey.empty() ? EventLogger::OnceKey{} : EventLogger::OnceKey{onceKey});
}
