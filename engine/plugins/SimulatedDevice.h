#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The one phone the desktop pretends to be. The backend client and the event system each reach
// the device through a Java bridge class of their own; both classes answer from this description,
// so a server sees the same device id, model and advertising id from every service.
struct SimulatedDevice {
    // Like a phone's per-app device id: 16 hex digits, stable for this machine and app, derived
    // from (never equal to) the machine's id. Empty when the machine has none.
    std::string deviceId;
    // A stable advertising id in UUID form, derived the same way; the all-zero id without one.
    std::string advertisingId;
    std::string countryCode = "US";
    std::int32_t timeZone = 0;  // hours from UTC
    std::string model = "Lacquerly Desktop";
    std::string osVersion = "Android 13";
    std::string carrier = "Lacquerly Mobile";
    std::string savedUserName;
    std::string isVpn = "false";
    std::string mccmnc = "310260";

    // Computed on first use, then the same for the process.
    static const SimulatedDevice& Get();

    // Registers `className` as a device-information bridge answering the device's values (the
    // Java methods "CountryCode", "TimeZone", "DeviceId", "DeviceModel", "OSTypeVersion",
    // "Carrier", "DeviceSavedUserName", "checkForVPNConnectivity", "CurrentNetworkMCCInfo").
    // A non-empty `deviceId` replaces the device's own (tests). Calling again re-registers.
    static void RegisterInfoBridge(const std::string& className, const std::string& deviceId = "");

    // Makes the advertising-identifier stand-in answer the device's advertising id.
    static void InstallAdvertisingId();
};

}  // namespace engine
