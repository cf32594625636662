#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/analytics/IEventLogger.h"

// A sink that writes "tag:slot:name[:k=v,...]" lines into a shared list, so tests can read the
// fan-out order across sinks; it can be told to throw.
struct RecordingSink : IEventLogger {
    static inline std::vector<std::string>* lines = nullptr;
    std::string tag = "sink";
    bool throws = false;

    static std::string Params(const EventParams* p) {
        if (!p) return ":null";
        std::string s = ":";
        for (const auto& [k, v] : *p)
            s += (s.size() > 1 ? "," : "") + k + "=" + v.value_or("<null>");
        return s;
    }
    void Add(std::string line) {
        if (lines) lines->push_back(tag + ":" + line);
        if (throws) throw std::runtime_error("sink failed");
    }
    void LogEvent(const std::string& n, const std::optional<std::string>& k,
                  const std::optional<std::string>& v) override {
        Add("1:" + n + ":" + k.value_or("<null>") + "=" + v.value_or("<null>"));
    }
    void LogEvent(const std::string& n, const EventParams* p) override {
        Add("2:" + n + Params(p));
    }
    void calEvent(const std::string& n, const std::optional<std::string>& k,
                  const std::optional<std::string>& v, int num) override {
        Add("3:" + n + ":" + k.value_or("<null>") + "=" + v.value_or("<null>") + "#" +
            std::to_string(num));
    }
    void calEvent(const std::string& n, const EventParams* p, int num) override {
        Add("4:" + n + Params(p) + "#" + std::to_string(num));
    }
};
