#include "services/events/QorBehaviorEventHandler.h"

#include "engine/platform/PlayerPrefs.h"

namespace QorEventSystem {

QorBehaviorEventHandler::QorBehaviorEventHandler(QorEventsSendHooks hooks,
                                                 std::shared_ptr<QorEventSender> sender) {
    if (!sender) sender = std::make_shared<QorBehaviorEventSender>();
    mSenderController = std::make_unique<QorEventsSendController<QorBehaviorEventModel>>(
        "QorEventSystem.QorBehaviorEventModel", std::move(sender), Events_Sending_Trigger_Count,
        std::move(hooks));
}

void QorBehaviorEventHandler::TrackBehaviorEvent(
    QorBehaviorEventModel model, const std::optional<std::string>& log_only_once_key) {
    if (log_only_once_key) {
        std::string key = "Qor_Behavior" + *log_only_once_key;
        if (engine::PlayerPrefs::GetInt(key, 0) == 1) return;
        // Saved together with the record by AddNewRecord: the key is never on disk without it.
        engine::PlayerPrefs::SetInt(key, 1);
    }
    mSenderController->AddNewRecord(std::move(model));
}

}  // namespace QorEventSystem
