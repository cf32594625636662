#pragma once

#include "services/events/QorEventQorEventDeviceCommonInfoAndroid.h"

namespace QorEventSystem {

// Static facade over the event system's device binding (always the Android one), plus the
// device's test-group text, shared with the backend's facade.
class QorEventDeviceCommonInfoFetcher {
public:
    static QorEventQorEventDeviceCommonInfoAndroid& commonInfo();

    static void StartFetch(QorEventDeviceFetchResult resultHanlder) {
        commonInfo().StartFetch(std::move(resultHanlder));
    }
    static std::optional<std::string> CountryCode() { return commonInfo().CountryCode(); }
    static std::int32_t TimeZone() { return commonInfo().TimeZone(); }
    static std::optional<std::string> DeviceId() { return commonInfo().DeviceId(); }
    static std::optional<std::string> AdvertiseId() { return commonInfo().AdvertiseId(); }
    static std::optional<std::string> OriginalDeviceId() { return commonInfo().OriginalDeviceId(); }
    static std::optional<std::string> OriginalAdvertiseId() {
        return commonInfo().OriginalAdvertiseId();
    }
    static std::optional<std::string> LocalizedModel() { return commonInfo().LocalizedModel(); }
    static std::optional<std::string> DeviceModel() { return commonInfo().DeviceModel(); }
    static std::optional<std::string> OSTypeVersion() { return commonInfo().OSTypeVersion(); }
    static std::optional<std::string> Platform() { return commonInfo().Platform(); }
    static std::optional<std::string> NewtworkConfig() { return commonInfo().NewtworkConfig(); }
    static std::optional<std::string> Carrier() { return commonInfo().Carrier(); }
    static std::optional<std::string> DeviceSavedUserName() {
        return commonInfo().DeviceSavedUserName();
    }
    static std::optional<std::string> LocalLanguageCode() {
        return commonInfo().LocalLanguageCode();
    }
    static void DeleteUserFromDevice() { commonInfo().DeleteUserFromDevice(); }
    static std::optional<std::string> IsVPN() { return commonInfo().IsVPN(); }
    static std::optional<std::string> MCCMNC() { return commonInfo().MCCMNC(); }

    // The same group text and preference as the backend's facade.
    static std::string UmengChannelString();
    static void SetUmengChannelString(const std::string& channel);
};

}  // namespace QorEventSystem
