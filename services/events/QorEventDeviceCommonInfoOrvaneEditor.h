#pragma once

#include "services/backend/DeviceCommonInfoOrvaneEditor.h"
#include "services/events/IQorEventDeviceCommonInfo.h"

namespace QorEventSystem {

// The event system's binding for running without a device; the facade never installs it.
class QorEventDeviceCommonInfoOrvaneEditor
    : public DeviceInfoFixedAnswers<IQorEventDeviceCommonInfo> {};

}  // namespace QorEventSystem
