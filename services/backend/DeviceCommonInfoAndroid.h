#pragma once

#include "services/backend/DeviceInfoBridgeBinding.h"

// The backend facade's Android binding: most values come from the app's Java bridge class, the
// advertising id from the engine. A bridge call that fails is logged and answered with an empty
// value, so a missing bridge never stops the sign-in.
class DeviceCommonInfoAndroid : public DeviceInfoBridgeBinding<IDeviceCommonInfo> {
public:
    static constexpr const char* androidDeviceInfoBridgeClassName =
        "com.bridge.pelko.nativebridge.DeviceInfoBridge";

    DeviceCommonInfoAndroid()
        : DeviceInfoBridgeBinding(androidDeviceInfoBridgeClassName, "DeviceCommonInfoAndroid",
                                  DeviceBridgeFailure::LogAndAnswerEmpty) {}
};
