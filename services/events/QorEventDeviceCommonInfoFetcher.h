#pragma once

#include "services/backend/DeviceCommonInfoFacade.h"
#include "services/events/QorEventQorEventDeviceCommonInfoAndroid.h"

namespace QorEventSystem {

// Static facade over the event system's device binding (always the Android one), plus the
// device's test-group text, under the same preference as the backend's facade.
class QorEventDeviceCommonInfoFetcher
    : public DeviceCommonInfoFacade<QorEventDeviceCommonInfoFetcher> {
public:
    static QorEventQorEventDeviceCommonInfoAndroid& commonInfo();
};

}  // namespace QorEventSystem
