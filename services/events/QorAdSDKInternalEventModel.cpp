#include "services/events/QorAdSDKInternalEventModel.h"

namespace QorEventSystem {

#define LQ_FIELDS(X)                                                                            \
    X(ad_format) X(ad_platform) X(placement_key) X(placement_id) X(placement_order)             \
    X(error_code) X(error_message) X(place) X(top_ready_placement_id)                           \
    X(ms_interval_since_sdk_launch) X(try_play_result) X(fillth_in_platform_since_launch)       \
    X(fillth_since_launch) X(ad_config) X(request_ids) X(retention_time) X(received_reward)

void QorAdSDKInternalEventModel::WriteJson(QorEventJson::Json& j) const {
    QorEventModel::WriteJson(j);
#define X(f) j[#f] = f;
    LQ_FIELDS(X)
#undef X
}

void QorAdSDKInternalEventModel::ReadJson(const QorEventJson::Json& j) {
    QorEventModel::ReadJson(j);
#define X(f) QorEventJson::Read(j, #f, f);
    LQ_FIELDS(X)
#undef X
}

}  // namespace QorEventSystem
