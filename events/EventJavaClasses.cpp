#include "events/EventJavaClasses.h"

#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "events/QorEventQorEventDeviceCommonInfoAndroid.h"
#include "foundation/Digest.h"

namespace QorEventSystem {

namespace {

// Like a phone's per-app device id: 16 hex digits, stable for this machine and app, and not the
// machine's own id (only a digest of it leaves this function). Empty when the machine has none.
std::string SimulatedDeviceId() {
    std::ifstream in("/etc/machine-id");
    std::string machine;
    if (!(in >> machine) || machine.empty()) return "";
    return Digest::Md5Hex(machine + "/" + engine::Application::identifier()).substr(0, 16);
}

}  // namespace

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
    bridge.methods["DeviceId"] = text(deviceId.empty() ? SimulatedDeviceId() : deviceId);
    bridge.methods["DeviceModel"] = text("Lacquerly Desktop");
    bridge.methods["OSTypeVersion"] = text("Android 13");
    bridge.methods["Carrier"] = text("");
    bridge.methods["DeviceSavedUserName"] = text("");
    bridge.methods["checkForVPNConnectivity"] = text("false");
    bridge.methods["CurrentNetworkMCCInfo"] = text("");
    engine::JavaBridge::RegisterClass(std::move(bridge));
}

}  // namespace QorEventSystem
