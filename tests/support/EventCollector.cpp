/*
 * Plays the event server for tests: each upload is either refused or unwrapped, decrypted and
 * reduced to records that the test reads back. Handlers run on the server's threads and the
 * accessors on the test's, so the counters and records are touched under one mutex.
 */
#include "support/EventCollector.h"

#include <nlohmann/json.hpp>

namespace lqtest {

EventCollector::EventCollector(std::string key) : key_(std::move(key)) {
    for (const char* route : {"in-app-liquidate", "in-app-behavior", "in-app-ad"}) {
        std::string name = route;
        server_.Post("/v2/" + name, [this, name](const httplib::Request& req,
                                                 httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // Checked before the body is read, so a refused upload is not judged readable or not.
            // The parity comes from the running total: RefuseNext(3) on a new collector gives HTTP
            // 500, a 200 with status 500, then HTTP 500.
            if (refuse_ > 0) {
                --refuse_;
                if (++refused_ % 2) {
                    res.status = 500;
                    res.set_content("outage", "text/plain");
                } else {
                    res.set_content(R"({"status":500,"msg":"outage"})", "application/json");
                }
                return;
            }
            // With exceptions off, bad JSON gives a discarded value that is no object, so it ends
            // in the 400 below.
            auto envelope = nlohmann::json::parse(req.body, nullptr, false);
            std::optional<std::string> plain;
            if (envelope.is_object() && envelope.size() == 1 && envelope.contains("data") &&
                envelope["data"].is_string())
                if (auto c = eventtest::DecodeBase64(envelope["data"].get<std::string>());
                    c && c->size() % 16 == 0)
                    plain = eventtest::Decrypt(*c, key_);
            auto batch = plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
            if (!batch.is_object() || !batch.contains("events") || !batch["events"].is_array()) {
                ++unreadable_;
                res.status = 400;
                return;
            }
            ++uploads_;
            const std::string user = batch.value("customer_user_id", std::string());
            for (const auto& e : batch["events"]) {
                if (!e.is_object()) continue;
                // A missing field is recorded as "" or 0.
                taken_.push_back({name, user, e.value("event_name", std::string()),
                                  e.value("custom_local_event_id", std::int64_t{0})});
            }
            res.set_content(R"({"status":0,"msg":"ok"})", "application/json");
        });
    }
}

// Sets the number left; it does not add to refusals still pending.
void EventCollector::RefuseNext(int uploads) {
    std::lock_guard lock(mutex_);
    refuse_ = uploads;
}

int EventCollector::refusalsLeft() const {
    std::lock_guard lock(mutex_);
    return refuse_;
}

std::vector<EventCollector::Record> EventCollector::taken() const {
    std::lock_guard lock(mutex_);
    return taken_;
}

int EventCollector::uploadsTaken() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}

int EventCollector::uploadsRefused() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

int EventCollector::unreadable() const {
    std::lock_guard lock(mutex_);
    return unreadable_;
}

}  // namespace lqtest
