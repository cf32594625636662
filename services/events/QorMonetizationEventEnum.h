/*
 * Gives each monetization event a fixed number and the text that is sent for it; the monetization
 * handler puts ToString's result into a record's event_name.
 */
#pragma once

#include <string_view>

namespace QorEventSystem {

// Member names are the wire values of the event server.
enum class QorMonetizationEventEnum {
    ad_imp = 0,
    ad_click = 1,
    banner_imp = 2,
    banner_click = 3,
    video_imp = 4,
    video_click = 5,
    interstitial_imp = 6,
    interstitial_click = 7,
};

inline std::string_view ToString(QorMonetizationEventEnum v) {
    switch (v) {
        case QorMonetizationEventEnum::ad_imp: return "ad_imp";
        case QorMonetizationEventEnum::ad_click: return "ad_click";
        case QorMonetizationEventEnum::banner_imp: return "banner_imp";
        case QorMonetizationEventEnum::banner_click: return "banner_click";
        case QorMonetizationEventEnum::video_imp: return "video_imp";
        case QorMonetizationEventEnum::video_click: return "video_click";
        case QorMonetizationEventEnum::interstitial_imp: return "interstitial_imp";
        case QorMonetizationEventEnum::interstitial_click: return "interstitial_click";
    }
    // Only a number outside 0 to 7 cast to the enum gets here, and it yields empty text. As the
    // switch has no default case, a compiler can warn when a new member is given no text.
    return "";
}

}  // namespace QorEventSystem
