#include "services/events/QorEventBaseData.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fmt/format.h>

namespace QorEventSystem {

void QorEventBaseData::PopulateData(const QorEventBaseData* other) {
    if (!other) return;
    std::string keepTime = time;
    std::string keepPlatform = platform;
    *this = *other;
    time = keepTime;
    if (other->platform.empty()) {
        platform = keepPlatform;
    } else {
        std::transform(platform.begin(), platform.end(), platform.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
}

#define LQ_EVENT_FIELDS(X)                                                                    \
    X(bundle_id) X(app_name) X(platform) X(app_version) X(os_version) X(session) X(init_time) \
    X(time) X(wifi) X(country_code) X(user_id) X(appsflyer_device_id) X(customer_user_id)     \
    X(user_group) X(device_type) X(android_id) X(gaid) X(ad_sdk_version)

void QorEventBaseData::WriteJson(QorEventJson::Json& j) const {
#define X(f) j[#f] = f;
    LQ_EVENT_FIELDS(X)
#undef X
}

void QorEventBaseData::ReadJson(const QorEventJson::Json& j) {
#define X(f) QorEventJson::Read(j, #f, f);
    LQ_EVENT_FIELDS(X)
#undef X
}

std::string QorEventBaseData::FormatTime(std::chrono::system_clock::time_point t) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    auto secs = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    auto frac = ((ms % 1000) + 1000) % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", tm.tm_year + 1900,
                       tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, frac);
}

}  // namespace QorEventSystem
