#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "services/events/QorEventBaseData.h"

namespace QorEventSystem {

// One channel's batch: the common data as its head, then the records, oldest first. Its JSON
// text (no whitespace, members in declaration order) is what is saved and uploaded.
template <class T>
class QorEventBatchedEventsModel : public QorEventBaseData {
public:
    std::vector<T> events;

    std::string ToJson() const {
        QorEventJson::Json j = QorEventJson::Json::object();
        WriteJson(j);
        auto& list = j["events"] = QorEventJson::Json::array();
        for (const auto& e : events) {
            QorEventJson::Json r = QorEventJson::Json::object();
            e.WriteJson(r);
            list.push_back(std::move(r));
        }
        return j.dump();
    }

    // Nothing (logged) for text that is not a batch object; records that are not objects are
    // skipped, and missing members keep their defaults.
    static std::optional<QorEventBatchedEventsModel> FromJson(std::string_view text) {
        // A saved batch may be damaged on disk: bounded like any outside input.
        auto j =
            engine::ParseJsonWithin<QorEventJson::Json>(text, engine::JsonLimits{64u << 20, 64});
        if (j.is_discarded() || !j.is_object()) {
            engine::Log::Get("QorEventBatchedEventsModel")
                .error("a batch text is not a JSON object");
            return std::nullopt;
        }
        QorEventBatchedEventsModel batch;
        batch.ReadJson(j);
        if (auto it = j.find("events"); it != j.end() && it->is_array()) {
            for (const auto& r : *it) {
                if (!r.is_object()) continue;
                T rec;
                rec.ReadJson(r);
                batch.events.push_back(std::move(rec));
            }
        }
        return batch;
    }
};

}  // namespace QorEventSystem
