#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "services/analytics/EventParams.h"

// A reusable holder of one event's name and parameters, taken from a process-wide pool so that
// building an event allocates no new dictionaries. Take one with Create, fill it, hand it on and
// give it back with Release; after the release nothing may use it (the pool clears it).
class EventReferenceArgs {
public:
    std::string EventName;
    nlohmann::ordered_json EventObjs = nlohmann::ordered_json::object();
    EventParams EventStrs;

    static EventReferenceArgs* Create(const std::string& eventName);
    // Clears the holder and returns it to the pool; null is ignored.
    static void Release(EventReferenceArgs* args);
    static size_t PooledCount();

    // Takes a holder for the scope and gives it back at its end, also when the fan-out throws.
    class Lease {
    public:
        explicit Lease(const std::string& eventName) : args_(Create(eventName)) {}
        ~Lease() { Release(args_); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        EventReferenceArgs* operator->() const { return args_; }
        EventReferenceArgs& operator*() const { return *args_; }

    private:
        EventReferenceArgs* args_;
    };

    void Clear() {
        EventName.clear();
        EventObjs = nlohmann::ordered_json::object();
        EventStrs.Clear();
    }
};
