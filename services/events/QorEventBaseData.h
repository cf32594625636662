#pragma once

#include <chrono>
#include <string>

#include "services/events/QorEventJson.h"

namespace QorEventSystem {

// The event system's common data: filled once per run and copied into the head of every
// uploaded batch. Members are written in declaration order; that order is the wire format.
class QorEventBaseData {
public:
    static constexpr const char* qor_event_date_time_format =
        "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fff'Z'";

    std::string bundle_id;
    std::string app_name;
    std::string platform;
    std::string app_version;
    std::string os_version;
    std::string session;
    std::string init_time;
    std::string time;
    bool wifi = false;
    std::string country_code;
    std::string user_id;
    std::string appsflyer_device_id;
    std::string customer_user_id;
    std::string user_group;
    std::string device_type;
    std::string android_id;
    std::string gaid;
    std::string ad_sdk_version;

    virtual ~QorEventBaseData() = default;

    // Copies every member of `other` but `time`, the platform lower-cased; an empty platform in
    // `other` keeps this one's. Nothing when `other` is null.
    virtual void PopulateData(const QorEventBaseData* other);

    void WriteJson(QorEventJson::Json& j) const;
    void ReadJson(const QorEventJson::Json& j);

    // UTC as "2024-05-01T08:03:09.042Z".
    static std::string FormatTime(std::chrono::system_clock::time_point t);
};

}  // namespace QorEventSystem
