#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace QorEventSystem {

// Reports whether the advertising-id fetch delivered its answer.
using QorEventDeviceFetchResult = std::function<void(bool fetched)>;

// Device facts the event system sends: one implementation per platform. Its own type, apart from
// the backend client's, so a fetch through one never fills the other's advertising id.
class IQorEventDeviceCommonInfo {
public:
    virtual ~IQorEventDeviceCommonInfo() = default;
    virtual void StartFetch(QorEventDeviceFetchResult resultHanlder) = 0;
    virtual std::optional<std::string> CountryCode() = 0;
    virtual std::int32_t TimeZone() = 0;
    virtual std::optional<std::string> DeviceId() = 0;
    virtual std::optional<std::string> AdvertiseId() = 0;
    virtual std::optional<std::string> OriginalDeviceId() = 0;
    virtual std::optional<std::string> OriginalAdvertiseId() = 0;
    virtual std::optional<std::string> LocalizedModel() = 0;
    virtual std::optional<std::string> DeviceModel() = 0;
    virtual std::optional<std::string> OSTypeVersion() = 0;
    virtual std::optional<std::string> Platform() = 0;
    virtual std::optional<std::string> NewtworkConfig() = 0;
    virtual std::optional<std::string> Carrier() = 0;
    virtual std::optional<std::string> DeviceSavedUserName() = 0;
    virtual std::optional<std::string> LocalLanguageCode() = 0;
    virtual void DeleteUserFromDevice() = 0;
    virtual std::optional<std::string> IsVPN() = 0;
    virtual std::optional<std::string> MCCMNC() = 0;
};

}  // namespace QorEventSystem
