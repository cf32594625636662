#include "services/events/QorEventApiOperation.h"

#include "services/events/QorEventSettings.h"

namespace QorEventSystem {

std::string QorEventApiOperation::host() {
    const auto& s = QorEventSettings::Current();
    const bool debug = QorEventSettings::InDebugMode();
    std::string h = debug ? s.event_host_development : s.event_host_production;
    while (!h.empty() && h.back() == '/') h.pop_back();
    return h;
}

std::string QorEventApiOperation::Uri() const {
    return host() + "/v2" + route_;
}

std::string QorEventApiOperation::ToString() const {
    return "[" + method_ + "]:" + Uri();
}

}  // namespace QorEventSystem
