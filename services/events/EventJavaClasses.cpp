#include "services/events/EventJavaClasses.h"

#include "engine/plugins/SimulatedDevice.h"
#include "services/events/QorEventQorEventDeviceCommonInfoAndroid.h"

namespace QorEventSystem {

void RegisterEventJavaClasses(const std::string& deviceId) {
    // The same simulated phone the backend client's bridge answers for.
    engine::SimulatedDevice::RegisterInfoBridge(
        QorEventQorEventDeviceCommonInfoAndroid::androidDeviceInfoBridgeClassName, deviceId);
}

}  // namespace QorEventSystem
