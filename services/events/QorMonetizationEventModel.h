#pragma once

#include "services/events/QorEventModel.h"

namespace QorEventSystem {

// A record of the monetization channel: launches and ad revenue events.
class QorMonetizationEventModel : public QorEventModel {
public:
    std::string ad_platform;
    std::string placement_key;
    std::string placement_id;
    std::string place;
    bool received_reward = false;

    void WriteJson(QorEventJson::Json& j) const override;
    void ReadJson(const QorEventJson::Json& j) override;
};

}  // namespace QorEventSystem
