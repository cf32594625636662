#pragma once

#include <string>

#include "services/events/IQorEventDeviceCommonInfo.h"

namespace QorEventSystem {

// The Android binding: most values come from the app's Java bridge class, the advertising id
// from the platform's asynchronous request. A failing bridge call (a missing class or method)
// raises the bridge's `engine::AndroidJavaException` to the caller, which decides what the value
// is worth without it.
class QorEventQorEventDeviceCommonInfoAndroid : public IQorEventDeviceCommonInfo {
public:
    static constexpr const char* androidDeviceInfoBridgeClassName =
        "com.pelko.bridge.androidfoundationhelper.DeviceInfoBridge";

    void StartFetch(QorEventDeviceFetchResult resultHanlder) override;
    std::optional<std::string> CountryCode() override { return CallText("CountryCode"); }
    std::int32_t TimeZone() override;
    std::optional<std::string> DeviceId() override { return CallText("DeviceId"); }
    std::optional<std::string> AdvertiseId() override { return advertiseId; }
    std::optional<std::string> OriginalDeviceId() override { return DeviceId(); }
    std::optional<std::string> OriginalAdvertiseId() override { return advertiseId; }
    std::optional<std::string> LocalizedModel() override { return ""; }
    std::optional<std::string> DeviceModel() override { return CallText("DeviceModel"); }
    std::optional<std::string> OSTypeVersion() override { return CallText("OSTypeVersion"); }
    std::optional<std::string> Platform() override { return "Android"; }
    std::optional<std::string> NewtworkConfig() override { return ""; }
    std::optional<std::string> Carrier() override { return CallText("Carrier"); }
    std::optional<std::string> DeviceSavedUserName() override {
        return CallText("DeviceSavedUserName");
    }
    std::optional<std::string> LocalLanguageCode() override { return "CN"; }
    void DeleteUserFromDevice() override {}
    std::optional<std::string> IsVPN() override { return CallText("checkForVPNConnectivity"); }
    std::optional<std::string> MCCMNC() override { return CallText("CurrentNetworkMCCInfo"); }

    // Back to no advertising id (tests).
    void ResetForTests() { advertiseId.clear(); }

private:
    std::optional<std::string> CallText(const char* method);

    std::string advertiseId;
};

}  // namespace QorEventSystem
