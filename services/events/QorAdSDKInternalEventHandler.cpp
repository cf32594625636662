#include "services/events/QorAdSDKInternalEventHandler.h"

#include <cmath>

namespace QorEventSystem {

QorAdSDKInternalEventHandler::QorAdSDKInternalEventHandler(QorEventsSendHooks hooks,
                                                           std::shared_ptr<QorEventSender> sender)
    : hooks_(hooks) {
    if (!sender) sender = std::make_shared<QorAdSDKInternalEventSender>();
    mSenderController = std::make_unique<QorEventsSendController<QorAdSDKInternalEventModel>>(
        "QorEventSystem.QorAdSDKInternalEventModel", std::move(sender),
        Events_Sending_Trigger_Count, std::move(hooks));
}

void QorAdSDKInternalEventHandler::Add(QorAdSDKInternalEventModel m, bool launch) {
    double now = hooks_.unscaledTime ? hooks_.unscaledTime() : 0.0;
    if (launch) {
        mGameTimeWhenSDKLaunched = static_cast<float>(now);
        m.ms_interval_since_sdk_launch = 0;
    } else {
        m.ms_interval_since_sdk_launch =
            static_cast<std::int64_t>(std::llround((now - mGameTimeWhenSDKLaunched) * 1000.0));
    }
    m.retention_time = hooks_.miliSecondsSinceFirstLaunch ? hooks_.miliSecondsSinceFirstLaunch() : 0;
    mSenderController->AddNewRecord(std::move(m));
}

void QorAdSDKInternalEventHandler::TrackAdSDKLaunchEvent(const std::string& ad_config) {
    QorAdSDKInternalEventModel m;
    m.event_name = "launch";
    m.ad_config = ad_config;
    Add(std::move(m), true);
}

void QorAdSDKInternalEventHandler::TrackAdEvent(QorEventAdSDKInternalEventEnum adEvent,
                                                QorAdFormatNameEnum ad_format,
                                                QorEventAdPlatformEnum ad_platform,
                                                const std::string& placement_key,
                                                const std::string& placement_id,
                                                int placement_order, bool receivedReward,
                                                const std::string& msg) {
    QorAdSDKInternalEventModel m;
    m.event_name = std::string(ToString(adEvent));
    m.ad_format = std::string(ToString(ad_format));
    m.ad_platform = std::string(ToString(ad_platform));
    m.placement_key = placement_key;
    m.placement_id = placement_id;
    m.placement_order = placement_order;
    m.received_reward = receivedReward;
    m.error_message = msg;
    Add(std::move(m));
}

void QorAdSDKInternalEventHandler::TrackAdFillEvent(QorAdFormatNameEnum ad_format,
                                                    QorEventAdPlatformEnum ad_platform,
                                                    const std::string& placement_key,
                                                    const std::string& placement_id,
                                                    int placement_order, int fillCountSinceLaunch,
                                                    int fillCountInPlatformSinceLaunch) {
    QorAdSDKInternalEventModel m;
    m.event_name = "fill";
    m.ad_format = std::string(ToString(ad_format));
    m.ad_platform = std::string(ToString(ad_platform));
    m.placement_key = placement_key;
    m.placement_id = placement_id;
    m.placement_order = placement_order;
    m.fillth_since_launch = fillCountSinceLaunch;
    m.fillth_in_platform_since_launch = fillCountInPlatformSinceLaunch;
    Add(std::move(m));
}

void QorAdSDKInternalEventHandler::TrackMediationEvent(QorEventAdSDKInternalEventEnum adEvent,
                                                       QorAdFormatNameEnum ad_format) {
    QorAdSDKInternalEventModel m;
    m.event_name = std::string(ToString(adEvent));
    m.ad_format = std::string(ToString(ad_format));
    Add(std::move(m));
}

void QorAdSDKInternalEventHandler::TrackAdSDKAdStatus(bool isReady, QorAdFormatNameEnum ad_format,
                                                      const std::string& place,
                                                      const std::string& top_ready_placement_id) {
    QorAdSDKInternalEventModel m;
    m.event_name = isReady ? "ready" : "not_ready";
    m.ad_format = std::string(ToString(ad_format));
    m.place = place;
    m.top_ready_placement_id = top_ready_placement_id;
    Add(std::move(m));
}

void QorAdSDKInternalEventHandler::TrackTryPlay(QorAdFormatNameEnum ad_format,
                                                const std::string& place,
                                                const std::string& result) {
    QorAdSDKInternalEventModel m;
    m.event_name = "try_play";
    m.ad_format = std::string(ToString(ad_format));
    m.place = place;
    m.try_play_result = result;
    Add(std::move(m));
}

void QorAdSDKInternalEventHandler::TrackScan(QorAdFormatNameEnum ad_format,
                                             const std::string& request_ids) {
    QorAdSDKInternalEventModel m;
    m.event_name = "scan";
    m.ad_format = std::string(ToString(ad_format));
    m.request_ids = request_ids;
    Add(std::move(m));
}

}  // namespace QorEventSystem
