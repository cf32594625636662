/*
 * Writes and reads the record's own five fields after the base class's, both from one field list
 * so that the two directions stay in step.
 */
#include "services/events/QorMonetizationEventModel.h"

namespace QorEventSystem {

// Each member name is also its JSON key: X(place) becomes j["place"] = place when writing.
// Renaming a member changes the key, and a field left off this list is neither written nor read.
#define LQ_FIELDS(X) X(ad_platform) X(placement_key) X(placement_id) X(place) X(received_reward)

void QorMonetizationEventModel::WriteJson(QorEventJson::Json& j) const {
    QorEventModel::WriteJson(j);
#define X(f) j[#f] = f;
    LQ_FIELDS(X)
#undef X
}

void QorMonetizationEventModel::ReadJson(const QorEventJson::Json& j) {
    QorEventModel::ReadJson(j);
#define X(f) QorEventJson::Read(j, #f, f);
    LQ_FIELDS(X)
#undef X
}

}  // namespace QorEventSystem
