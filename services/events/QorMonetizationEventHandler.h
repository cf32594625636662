/*
 * Fronts the monetization channel's send controller: the tracking methods add records to it, and
 * the others hand it a trigger count, an application state change or a request to send.
 */
#pragma once

#include <memory>
#include <string>

#include "services/events/QorEventAdPlatformEnum.h"
#include "services/events/QorEventsSendController.h"
#include "services/events/QorMonetizationEventEnum.h"
#include "services/events/QorMonetizationEventModel.h"

namespace QorEventSystem {

// The monetization channel: launch and ad revenue records, sent one by one.
class QorMonetizationEventHandler {
public:
    // The starting value only; ConfigSendingInterval overwrites the controller's copy.
    static constexpr int Events_Sending_Trigger_Count = 1;

    // A null sender makes the constructor create a QorMonetizationEventSender.
    explicit QorMonetizationEventHandler(QorEventsSendHooks hooks = {},
                                         std::shared_ptr<QorEventSender> sender = nullptr);

    void ConfigSendingInterval(int count);
    void AppEnterBackground() { mSenderController->HandleAppEnterBackground(); }
    void AppQuit() { mSenderController->HandleAppQuit(); }
    void SubmitRecords() { mSenderController->SendCurrentEvents(false); }

    void TrackAppFirstLaunchEvent();
    void TrackAppSessionLaunchEvent();
    void TrackAdEvent(QorMonetizationEventEnum adEvent, QorEventAdPlatformEnum ad_platform,
                      const std::string& placement_key, const std::string& placement_id,
                      const std::string& scenario, bool receivedReward);

    // Set in the constructor and used by the methods without a null check, so it must not be reset
    // or moved out. Being a unique_ptr, it also makes the handler non-copyable.
    std::unique_ptr<QorEventsSendController<QorMonetizationEventModel>> mSenderController;
};

}  // namespace QorEventSystem
