#pragma once

#include <string_view>

namespace QorEventSystem {

// Member names are the wire values of the event server.
enum class QorAdFormatNameEnum {
    native = 0,
    video = 1,
    interstitials = 2,
    banner = 3,
};

inline std::string_view ToString(QorAdFormatNameEnum v) {
    switch (v) {
        case QorAdFormatNameEnum::native: return "native";
        case QorAdFormatNameEnum::video: return "video";
        case QorAdFormatNameEnum::interstitials: return "interstitials";
        case QorAdFormatNameEnum::banner: return "banner";
    }
    return "";
}

}  // namespace QorEventSystem
