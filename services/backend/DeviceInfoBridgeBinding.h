#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "services/backend/IDeviceCommonInfo.h"

namespace engine {
class AndroidJavaObject;
class Logger;
}  // namespace engine

// What an Android device binding does when a call of its Java bridge fails.
enum class DeviceBridgeFailure {
    Raise,              // the bridge's error goes to the caller
    LogAndAnswerEmpty,  // logged, answered "" (0 for the time zone)
};

// The app's Java bridge class behind an Android device binding: the bridge object made on first
// use and kept (made again after a failure), its methods called by name on every read, and the
// advertising id the engine's asynchronous request answered last.
class DeviceInfoJavaBridge {
public:
    DeviceInfoJavaBridge(const char* className, const char* logName, DeviceBridgeFailure onFailure);
    ~DeviceInfoJavaBridge();
    DeviceInfoJavaBridge(const DeviceInfoJavaBridge&) = delete;
    DeviceInfoJavaBridge& operator=(const DeviceInfoJavaBridge&) = delete;

    std::string Text(const char* method);
    std::int32_t Int(const char* method);

    // Asks the engine for the advertising id; reports false at once when it refuses.
    void StartFetch(QorDeviceFetchResult resultHanlder);
    void OnAdvertisingIdFetched(const std::string& id);
    const std::string& advertiseId() const { return advertiseId_; }
    void ClearAdvertiseId() { advertiseId_.clear(); }

private:
    // The bridge object; null (after a logged error) only when failures answer empty.
    engine::AndroidJavaObject* Object();
    engine::Logger& log() const;

    const char* className_;
    const char* logName_;
    DeviceBridgeFailure onFailure_;
    std::mutex mutex_;
    std::unique_ptr<engine::AndroidJavaObject> object_;
    std::string advertiseId_;
};

// The Android binding of a device facade: the answers both facades' bindings give, over their
// own bridge class. `Interface` is the facade's own interface.
template <class Interface>
class DeviceInfoBridgeBinding : public Interface {
public:
    void StartFetch(QorDeviceFetchResult resultHanlder) override {
        bridge_.StartFetch(std::move(resultHanlder));
    }
    std::optional<std::string> CountryCode() override { return bridge_.Text("CountryCode"); }
    std::int32_t TimeZone() override { return bridge_.Int("TimeZone"); }
    std::optional<std::string> DeviceId() override { return bridge_.Text("DeviceId"); }
    std::optional<std::string> AdvertiseId() override { return bridge_.advertiseId(); }
    std::optional<std::string> OriginalDeviceId() override { return DeviceId(); }
    std::optional<std::string> OriginalAdvertiseId() override { return bridge_.advertiseId(); }
    std::optional<std::string> LocalizedModel() override { return ""; }
    std::optional<std::string> DeviceModel() override { return bridge_.Text("DeviceModel"); }
    std::optional<std::string> OSTypeVersion() override { return bridge_.Text("OSTypeVersion"); }
    std::optional<std::string> Platform() override { return "Android"; }
    std::optional<std::string> NewtworkConfig() override { return ""; }
    std::optional<std::string> Carrier() override { return bridge_.Text("Carrier"); }
    std::optional<std::string> DeviceSavedUserName() override {
        return bridge_.Text("DeviceSavedUserName");
    }
    std::optional<std::string> LocalLanguageCode() override { return "CN"; }
    void DeleteUserFromDevice() override {}
    std::optional<std::string> IsVPN() override { return bridge_.Text("checkForVPNConnectivity"); }
    std::optional<std::string> MCCMNC() override { return bridge_.Text("CurrentNetworkMCCInfo"); }

    // The advertising id once a fetch answered; the engine hands it over here.
    void OnAdvertisingIdFetched(const std::string& id) { bridge_.OnAdvertisingIdFetched(id); }
    // Back to no advertising id (tests).
    void ResetForTests() { bridge_.ClearAdvertiseId(); }

protected:
    DeviceInfoBridgeBinding(const char* className, const char* logName,
                            DeviceBridgeFailure onFailure)
        : bridge_(className, logName, onFailure) {}

private:
    DeviceInfoJavaBridge bridge_;
};
