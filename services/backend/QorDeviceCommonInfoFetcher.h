#pragma once

#include "services/backend/DeviceCommonInfoFacade.h"

// Static facade over the backend's device binding (always the Android one), plus the device's
// test-group text kept under "Umeng_first_launch_time1".
class QorDeviceCommonInfoFetcher : public DeviceCommonInfoFacade<QorDeviceCommonInfoFetcher> {
public:
    static IDeviceCommonInfo& commonInfo();
};
