/*
 * Fills one class definition with fixed replies, under the name DeviceCommonInfoAndroid holds, and
 * hands it to the Java bridge.
 */
#include "backend/BackendJavaClasses.h"

#include <string>

#include "backend/DeviceCommonInfoAndroid.h"
#include "engine/platform/JavaBridge.h"

void RegisterBackendJavaClasses() {
    engine::JavaClassDef bridge;
    bridge.name = DeviceCommonInfoAndroid::androidDeviceInfoBridgeClassName;
    // Builds a method that ignores its instance and arguments. The string is captured by value,
    // since the reply is given long after this function has returned.
    auto text = [](std::string value) {
        return [value](engine::JavaInstance&, const engine::JavaArgs&) -> engine::JavaValue {
            return value;
        };
    };
    bridge.methods["CountryCode"] = text("US");
    // Replies with the integer 0, so it cannot use the text helper.
    bridge.methods["TimeZone"] = [](engine::JavaInstance&,
                                    const engine::JavaArgs&) -> engine::JavaValue { return 0; };
    bridge.methods["DeviceId"] = text("");
    bridge.methods["DeviceModel"] = text("");
    bridge.methods["OSTypeVersion"] = text("");
    bridge.methods["Carrier"] = text("");
    bridge.methods["DeviceSavedUserName"] = text("");
    bridge.methods["checkForVPNConnectivity"] = text("false");
    bridge.methods["CurrentNetworkMCCInfo"] = text("");
    engine::JavaBridge::RegisterClass(std::move(bridge));
}
