#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/events/QorBehaviorEventModel.h"
#include "services/events/QorEventsSendController.h"

namespace QorEventSystem {

// The behaviour channel: the caller's named records, sent four at a time; a record with a once
// key is queued only the first time that key is seen on this install.
class QorBehaviorEventHandler {
public:
    static constexpr int Events_Sending_Trigger_Count = 4;

    explicit QorBehaviorEventHandler(QorEventsSendHooks hooks = {},
                                     std::shared_ptr<QorEventSender> sender = nullptr);

    void ConfigSendingInterval(int count) { mSenderController->EventSendingTriggerCount = count; }
    void AppEnterBackground() { mSenderController->HandleAppEnterBackground(); }
    void AppQuit() { mSenderController->HandleAppQuit(); }
    void SubmitRecords() { mSenderController->SendCurrentEvents(false); }

    void TrackBehaviorEvent(QorBehaviorEventModel model,
                            const std::optional<std::string>& log_only_once_key = std::nullopt);

    std::unique_ptr<QorEventsSendController<QorBehaviorEventModel>> mSenderController;
};

}  // namespace QorEventSystem
