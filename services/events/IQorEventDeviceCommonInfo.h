#pragma once

#include "services/backend/IDeviceCommonInfo.h"

namespace QorEventSystem {

// Reports whether the advertising-id fetch delivered its answer.
using QorEventDeviceFetchResult = QorDeviceFetchResult;

// Device facts the event system sends: the backend client's operations, one implementation per
// platform. Its own type, so the event system's facade holds only its own bindings, whose
// advertising id a fetch through the backend's facade never fills.
class IQorEventDeviceCommonInfo : public IDeviceCommonInfo {};

}  // namespace QorEventSystem
