#pragma once

#include <cstdint>
#include <string>

#include "services/events/QorEventJson.h"

namespace QorEventSystem {

// Base of every event record: what, when and its local number within the run.
class QorEventModel {
public:
    std::string event_name;
    std::string time;
    std::int32_t custom_local_event_id = 0;
    std::int64_t milisecs_in_session = 0;

    virtual ~QorEventModel() = default;
    virtual void WriteJson(QorEventJson::Json& j) const;
    virtual void ReadJson(const QorEventJson::Json& j);
};

}  // namespace QorEventSystem
