#pragma once

#include "services/backend/DeviceInfoBridgeBinding.h"
#include "services/events/IQorEventDeviceCommonInfo.h"

namespace QorEventSystem {

// The event system's Android binding: the backend binding's answers over the app's other Java
// bridge class. A failing bridge call (a missing class or method) raises the bridge's
// `engine::AndroidJavaException` to the caller, which decides what the value is worth without it.
class QorEventQorEventDeviceCommonInfoAndroid
    : public DeviceInfoBridgeBinding<IQorEventDeviceCommonInfo> {
public:
    static constexpr const char* androidDeviceInfoBridgeClassName =
        "com.pelko.bridge.androidfoundationhelper.DeviceInfoBridge";

    QorEventQorEventDeviceCommonInfoAndroid()
        : DeviceInfoBridgeBinding(androidDeviceInfoBridgeClassName,
                                  "QorEventQorEventDeviceCommonInfoAndroid",
                                  DeviceBridgeFailure::Raise) {}
};

}  // namespace QorEventSystem
