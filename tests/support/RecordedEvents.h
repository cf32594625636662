#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/nail/LogEventParams.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/IEventLogger.h"

// A sink on the real analytics fan-out that hands each event, as the game logged it, to a test's
// recorder: null values as empty texts, counted events as their plain form.
class RecordedEvents : public IEventLogger {
public:
    using Recorder = std::function<void(const std::string& name, const LogEventParams& params)>;

    // Adds a recording sink to the fan-out (made if needed); `Stop` takes every sink off again.
    static void Start(Recorder recorder) {
        EventLogger::Instance()->AddEventLogger<RecordedEvents>().recorder_ = std::move(recorder);
    }
    static void Stop() {
        if (EventLogger* logger = EventLogger::Existing()) logger->ResetForTests();
    }

    void LogEvent(const std::string& n, const std::optional<std::string>& k,
                  const std::optional<std::string>& v) override {
        Record(n, LogEventParams{{k.value_or(""), v.value_or("")}});
    }
    void LogEvent(const std::string& n, const EventParams* p) override { Record(n, Params(p)); }
    void calEvent(const std::string& n, const std::optional<std::string>& k,
                  const std::optional<std::string>& v, int) override {
        LogEvent(n, k, v);
    }
    void calEvent(const std::string& n, const EventParams* p, int) override { LogEvent(n, p); }

private:
    static LogEventParams Params(const EventParams* p) {
        LogEventParams out;
        if (p)
            for (const auto& [k, v] : *p) out[k] = v.value_or("");
        return out;
    }
    void Record(const std::string& n, const LogEventParams& p) {
        if (recorder_) recorder_(n, p);
    }
    Recorder recorder_;
};
