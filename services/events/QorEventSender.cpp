#include "services/events/QorEventSender.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/events/QorEventApiInput.h"
#include "services/events/QorEventApiOperation.h"
#include "services/events/QorEventRequest.h"
#include "services/events/QorEventSettings.h"
#include "services/events/SimpleEncryption.h"

namespace QorEventSystem {
namespace {

template <class Op, class In, class Out>
void Upload(const std::string& json, std::function<void(bool)> done) {
    if (json.empty()) {
        if (done) done(true);
        return;
    }
    // Offline (no event settings at all): the records stay in their batch, quietly.
    if (!QorEventSettings::Current().configured) {
        if (done) done(false);
        return;
    }
    auto data = SimpleEncryption::EncryptString(json);
    if (!data) {
        // Nothing can be sent without the key; the records go back to their batch.
        if (done) done(false);
        return;
    }
    QorEventRequest<Op, In, Out> request;
    request.API.input.data = std::move(*data);
    request.Request(
        [done](const Out&) {
            if (done) done(true);
        },
        [done](const NetworkError&) {
            if (done) done(false);
        });
}

bool Keep(const nlohmann::ordered_json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string()) return !v.get_ref<const std::string&>().empty();
    if (v.is_number_integer() || v.is_number_unsigned()) return v.get<long long>() != 0;
    if (v.is_number_float()) return v.get<double>() != 0.0;
    return false;
}

}  // namespace

std::string QorBehaviorEventSender::TrimEmptyFields(const std::string& eventsData) {
    auto j = nlohmann::ordered_json::parse(eventsData, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Get("QorBehaviorEventSender").error("behaviour batch is not a JSON object");
        return eventsData;
    }
    auto it = j.find("events");
    if (it == j.end() || !it->is_array()) return j.dump();
    for (auto& rec : *it) {
        if (!rec.is_object()) continue;
        nlohmann::ordered_json kept = nlohmann::ordered_json::object();
        for (auto m = rec.begin(); m != rec.end(); ++m)
            if (Keep(m.value())) kept[m.key()] = m.value();
        rec = std::move(kept);
    }
    return j.dump();
}

void QorMonetizationEventSender::SendEventsData(const std::string& eventsData,
                                                std::function<void(bool)> done) {
    Upload<QorMonetizationEventOperation, QorMonetizationEventInput, QorMonetizationEventOutput>(
        eventsData, std::move(done));
}

void QorBehaviorEventSender::SendEventsData(const std::string& eventsData,
                                            std::function<void(bool)> done) {
    if (eventsData.empty()) {
        if (done) done(true);
        return;
    }
    Upload<QorBehaviorEventOperation, QorBehaviorEventInput, QorBehaviorEventOutput>(
        TrimEmptyFields(eventsData), std::move(done));
}

void QorAdSDKInternalEventSender::SendEventsData(const std::string& eventsData,
                                                 std::function<void(bool)> done) {
    Upload<QorAdSDKInternalEventOperation, QorAdSDKInternalEventInput, QorAdSDKInternalEventOutput>(
        eventsData, std::move(done));
}

}  // namespace QorEventSystem
