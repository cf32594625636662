#pragma once

#include <string>
#include <utility>

#include "services/backend/IDeviceCommonInfo.h"

// The device's test-group text both facades keep under the same preference.
class DeviceTestGroup {
public:
    static constexpr const char* kChannelKey = "Umeng_first_launch_time1";

    // The stored test group, or "group_" + (1 to 4, from `deviceId()`'s MD5) stored now.
    template <class DeviceId>
    static std::string Get(DeviceId deviceId) {
        if (std::string stored; Stored(stored)) return stored;
        std::string channel = "group_" + std::to_string(NumberFor(deviceId()));
        Set(channel);
        return channel;
    }
    static void Set(const std::string& channel);
    // The group number for a device id.
    static int NumberFor(const std::string& deviceId);

private:
    static bool Stored(std::string& channel);
};

// A static device facade: every operation of the binding `Facade::commonInfo()` under the same
// name, plus the test-group text. The backend's and the event system's facades are two of these,
// each over its own binding and so its own advertising id.
template <class Facade>
class DeviceCommonInfoFacade {
public:
    static void StartFetch(QorDeviceFetchResult resultHanlder) {
        Facade::commonInfo().StartFetch(std::move(resultHanlder));
    }
    static std::optional<std::string> CountryCode() { return Facade::commonInfo().CountryCode(); }
    static std::int32_t TimeZone() { return Facade::commonInfo().TimeZone(); }
    static std::optional<std::string> DeviceId() { return Facade::commonInfo().DeviceId(); }
    static std::optional<std::string> AdvertiseId() { return Facade::commonInfo().AdvertiseId(); }
    static std::optional<std::string> OriginalDeviceId() {
        return Facade::commonInfo().OriginalDeviceId();
    }
    static std::optional<std::string> OriginalAdvertiseId() {
        return Facade::commonInfo().OriginalAdvertiseId();
    }
    static std::optional<std::string> LocalizedModel() {
        return Facade::commonInfo().LocalizedModel();
    }
    static std::optional<std::string> DeviceModel() { return Facade::commonInfo().DeviceModel(); }
    static std::optional<std::string> OSTypeVersion() {
        return Facade::commonInfo().OSTypeVersion();
    }
    static std::optional<std::string> Platform() { return Facade::commonInfo().Platform(); }
    static std::optional<std::string> NewtworkConfig() {
        return Facade::commonInfo().NewtworkConfig();
    }
    static std::optional<std::string> Carrier() { return Facade::commonInfo().Carrier(); }
    static std::optional<std::string> DeviceSavedUserName() {
        return Facade::commonInfo().DeviceSavedUserName();
    }
    static std::optional<std::string> LocalLanguageCode() {
        return Facade::commonInfo().LocalLanguageCode();
    }
    static void DeleteUserFromDevice() { Facade::commonInfo().DeleteUserFromDevice(); }
    static std::optional<std::string> IsVPN() { return Facade::commonInfo().IsVPN(); }
    static std::optional<std::string> MCCMNC() { return Facade::commonInfo().MCCMNC(); }

    // The stored test group, or "group_" + (1 to 4, from the device id's MD5) stored now.
    static std::string UmengChannelString() {
        return DeviceTestGroup::Get([] { return DeviceId().value_or(""); });
    }
    static void SetUmengChannelString(const std::string& channel) { DeviceTestGroup::Set(channel); }
    // The group number for a device id (the rule behind UmengChannelString).
    static int ChannelNumberFor(const std::string& deviceId) {
        return DeviceTestGroup::NumberFor(deviceId);
    }

    static constexpr const char* kChannelKey = DeviceTestGroup::kChannelKey;
};
