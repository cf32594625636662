#include "services/events/QorEventModel.h"

namespace QorEventSystem {

void QorEventModel::WriteJson(QorEventJson::Json& j) const {
    j["event_name"] = event_name;
    j["time"] = time;
    j["custom_local_event_id"] = custom_local_event_id;
    j["milisecs_in_session"] = milisecs_in_session;
}

void QorEventModel::ReadJson(const QorEventJson::Json& j) {
    QorEventJson::Read(j, "event_name", event_name);
    QorEventJson::Read(j, "time", time);
    QorEventJson::Read(j, "custom_local_event_id", custom_local_event_id);
    QorEventJson::Read(j, "milisecs_in_session", milisecs_in_session);
}

}  // namespace QorEventSystem
