#pragma once

#include "services/events/QorEventModel.h"

namespace QorEventSystem {

// A record of the behaviour channel: a named user action; the caller sets the name.
class QorBehaviorEventModel : public QorEventModel {};

}  // namespace QorEventSystem
