#include "events/EventJavaClasses.h"

#include "engine/platform/JavaBridge.h"
#include "events/QorEventQorEventDeviceCommonInfoAndroid.h"

namespace QorEventSystem {

void RegisterEventJavaClasses(const std::string& deviceId) {
    engine::JavaClassDef bridge;
    bridge.name = QorEventQorEventDeviceCommonInfoAndroid::androidDeviceInfoBridgeClassName;
    auto text = [](std::string value) {
        return [value](engine::JavaInstance&, const engine::JavaArgs&) -> engine::JavaValue {
            return value;
        };
    };
    bridge.methods["CountryCode"] = text("US");
    bridge.methods["TimeZone"] = [](engine::JavaInstance&,
                                    const engine::JavaArgs&) -> engine::JavaValue { return 0; };
    bridge.methods["DeviceId"] = text(deviceId);
    bridge.methods["DeviceModel"] = text("Lacquerly Desktop");
    bridge.methods["OSTypeVersion"] = text("Android 13");
    bridge.methods["Carrier"] = text("");
    bridge.methods["DeviceSavedUserName"] = text("");
    bridge.methods["checkForVPNConnectivity"] = text("false");
    bridge.methods["CurrentNetworkMCCInfo"] = text("");
    engine::JavaBridge::RegisterClass(std::move(bridge));
}

}  // namespace QorEventSystem
