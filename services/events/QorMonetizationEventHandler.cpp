/*
 * Fills one QorMonetizationEventModel per tracking call and moves it into the send controller,
 * which holds the record from there on. The constructor builds that controller with its sender,
 * trigger count and hooks. The handler itself keeps no records.
 */
#include "services/events/QorMonetizationEventHandler.h"

namespace QorEventSystem {

QorMonetizationEventHandler::QorMonetizationEventHandler(QorEventsSendHooks hooks,
                                                         std::shared_ptr<QorEventSender> sender) {
    // Must come before the controller is built, since the pointer is moved into it below.
    if (!sender) sender = std::make_shared<QorMonetizationEventSender>();
    mSenderController = std::make_unique<QorEventsSendController<QorMonetizationEventModel>>(
        "QorEventSystem.QorMonetizationEventModel", std::move(sender),
        Events_Sending_Trigger_Count, std::move(hooks));
}

void QorMonetizationEventHandler::ConfigSendingInterval(int count) {
    // A count, not a time, despite the method's name; it is stored unchecked and replaces the one
    // given at construction.
    mSenderController->EventSendingTriggerCount = count;
}

void QorMonetizationEventHandler::TrackAppFirstLaunchEvent() {
    // The ad fields keep their defaults, four empty strings and a false reward flag, and WriteJson
    // still writes them.
    QorMonetizationEventModel m;
    m.event_name = "first_launch";
    mSenderController->AddNewRecord(std::move(m));
}

void QorMonetizationEventHandler::TrackAppSessionLaunchEvent() {
    QorMonetizationEventModel m;
    m.event_name = "launch";
    mSenderController->AddNewRecord(std::move(m));
}

void QorMonetizationEventHandler::TrackAdEvent(QorMonetizationEventEnum adEvent,
                                               QorEventAdPlatformEnum ad_platform,
                                               const std::string& placement_key,
                                               const std::string& placement_id,
                                               const std::string& scenario, bool receivedReward) {
    QorMonetizationEventModel m;
    m.event_name = std::string(ToString(adEvent));
    m.ad_platform = std::string(ToString(ad_platform));
    m.placement_key = placement_key;
    m.placement_id = placement_id;
    // The scenario argument is recorded under the field name place.
    m.place = scenario;
    m.received_reward = receivedReward;
    mSenderController->AddNewRecord(std::move(m));
}

}  // namespace QorEventSystem
