/*
 * Declares the interface through which device facts reach the backend client, whatever the
 * platform. StartFetch reports its outcome through a callback, while the getters return their
 * value directly. Text facts are optional, so callers must handle a missing one; TimeZone is a
 * plain number and cannot express absence.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Reports whether the device fetch delivered its answer.
using QorDeviceFetchResult = std::function<void(bool fetched)>;

// Device facts the backend client sends and keeps: one implementation per platform.
class IDeviceCommonInfo {
public:
    virtual ~IDeviceCommonInfo() = default;
    // The callback is taken by value, so an implementation can keep it and call it after
    // StartFetch has returned.
    virtual void StartFetch(QorDeviceFetchResult resultHanlder) = 0;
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
