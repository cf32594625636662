#pragma once

#include <string_view>

namespace QorEventSystem {

// Member names are the wire values of the event server.
enum class QorEventAdSDKInternalEventEnum {
    launch = 0,
    request = 1,
    fill = 2,
    fill_failed = 3,
    impression = 4,
    click = 5,
    mediation_request = 6,
    mediation_fill = 7,
    ready = 8,
    not_ready = 9,
    try_play = 10,
    will_play = 11,
    close = 12,
    scan = 13,
};

inline std::string_view ToString(QorEventAdSDKInternalEventEnum v) {
    switch (v) {
        case QorEventAdSDKInternalEventEnum::launch: return "launch";
        case QorEventAdSDKInternalEventEnum::request: return "request";
        case QorEventAdSDKInternalEventEnum::fill: return "fill";
        case QorEventAdSDKInternalEventEnum::fill_failed: return "fill_failed";
        case QorEventAdSDKInternalEventEnum::impression: return "impression";
        case QorEventAdSDKInternalEventEnum::click: return "click";
        case QorEventAdSDKInternalEventEnum::mediation_request: return "mediation_request";
        case QorEventAdSDKInternalEventEnum::mediation_fill: return "mediation_fill";
        case QorEventAdSDKInternalEventEnum::ready: return "ready";
        case QorEventAdSDKInternalEventEnum::not_ready: return "not_ready";
        case QorEventAdSDKInternalEventEnum::try_play: return "try_play";
        case QorEventAdSDKInternalEventEnum::will_play: return "will_play";
        case QorEventAdSDKInternalEventEnum::close: return "close";
        case QorEventAdSDKInternalEventEnum::scan: return "scan";
    }
    return "";
}

}  // namespace QorEventSystem
