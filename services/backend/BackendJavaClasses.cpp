/*
 * Makes the simulated device answer under the bridge class name DeviceCommonInfoAndroid uses, then
 * installs its advertising id.
 */
#include "services/backend/BackendJavaClasses.h"

#include "services/backend/DeviceCommonInfoAndroid.h"
#include "engine/plugins/SimulatedDevice.h"

void RegisterBackendJavaClasses() {
    engine::SimulatedDevice::RegisterInfoBridge(
        DeviceCommonInfoAndroid::androidDeviceInfoBridgeClassName);
    engine::SimulatedDevice::InstallAdvertisingId();
}
