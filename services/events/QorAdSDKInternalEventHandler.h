#pragma once

#include <memory>
#include <string>

#include "services/events/QorAdFormatNameEnum.h"
#include "services/events/QorAdSDKInternalEventModel.h"
#include "services/events/QorEventAdPlatformEnum.h"
#include "services/events/QorEventAdSDKInternalEventEnum.h"
#include "services/events/QorEventsSendController.h"

namespace QorEventSystem {

// The ad-SDK channel: the ad layer's own request, fill and display records, sent six at a time,
// each stamped with the time since the SDK launched and since the first launch.
class QorAdSDKInternalEventHandler {
public:
    static constexpr int Events_Sending_Trigger_Count = 6;

    explicit QorAdSDKInternalEventHandler(QorEventsSendHooks hooks = {},
                                          std::shared_ptr<QorEventSender> sender = nullptr);

    void ConfigSendingInterval(int count) { mSenderController->EventSendingTriggerCount = count; }
    void AppEnterBackground() { mSenderController->HandleAppEnterBackground(); }
    void AppQuit() { mSenderController->HandleAppQuit(); }
    void SubmitRecords() { mSenderController->SendCurrentEvents(false); }

    void TrackAdSDKLaunchEvent(const std::string& ad_config);
    void TrackAdEvent(QorEventAdSDKInternalEventEnum adEvent, QorAdFormatNameEnum ad_format,
                      QorEventAdPlatformEnum ad_platform, const std::string& placement_key,
                      const std::string& placement_id, int placement_order, bool receivedReward,
                      const std::string& msg);
    void TrackAdFillEvent(QorAdFormatNameEnum ad_format, QorEventAdPlatformEnum ad_platform,
                          const std::string& placement_key, const std::string& placement_id,
                          int placement_order, int fillCountSinceLaunch,
                          int fillCountInPlatformSinceLaunch);
    void TrackMediationEvent(QorEventAdSDKInternalEventEnum adEvent, QorAdFormatNameEnum ad_format);
    void TrackAdSDKAdStatus(bool isReady, QorAdFormatNameEnum ad_format, const std::string& place,
                            const std::string& top_ready_placement_id);
    void TrackTryPlay(QorAdFormatNameEnum ad_format, const std::string& place,
                      const std::string& result);
    void TrackScan(QorAdFormatNameEnum ad_format, const std::string& request_ids);

    std::unique_ptr<QorEventsSendController<QorAdSDKInternalEventModel>> mSenderController;
    float mGameTimeWhenSDKLaunched = 0;

private:
    void Add(QorAdSDKInternalEventModel m, bool launch = false);
    QorEventsSendHooks hooks_;
};

}  // namespace QorEventSystem
