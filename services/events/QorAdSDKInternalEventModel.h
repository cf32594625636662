#pragma once

#include "services/events/QorEventModel.h"

namespace QorEventSystem {

// A record of the ad-SDK channel: the ad layer's own request, fill and display events.
class QorAdSDKInternalEventModel : public QorEventModel {
public:
    std::string ad_format;
    std::string ad_platform;
    std::string placement_key;
    std::string placement_id;
    std::int32_t placement_order = 0;
    std::string error_code;
    std::string error_message;
    std::string place;
    std::string top_ready_placement_id;
    std::int64_t ms_interval_since_sdk_launch = 0;
    std::string try_play_result;
    std::int32_t fillth_in_platform_since_launch = 0;
    std::int32_t fillth_since_launch = 0;
    std::string ad_config;
    std::string request_ids;
    std::int64_t retention_time = 0;
    bool received_reward = false;

    void WriteJson(QorEventJson::Json& j) const override;
    void ReadJson(const QorEventJson::Json& j) override;
};

}  // namespace QorEventSystem
