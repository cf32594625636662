/*
 * Implements a device interface with constants, so callers get answers with no Java bridge or
 * engine request behind them. The template holds all the answers, and a concrete class only picks
 * the interface.
 */
#pragma once

#include "services/backend/IDeviceCommonInfo.h"

// Fixed answers for running without a device, the same for both device facades; `Interface` is
// the facade's own interface.
template <class Interface>
class DeviceInfoFixedAnswers : public Interface {
public:
    // Being constant, it leads to the same derived test group number on every run.
    static constexpr const char* kTestDeviceId = "0123456789abcdef";
    // Available without StartFetch, unlike the bridge binding's id, which stays empty until a
    // fetch has answered.
    static constexpr const char* kTestAdvertiseId = "00000000-0000-4000-8000-000000000000";
    static constexpr const char* kSavedUserName = "Player";

    // The handler runs inside this call, before it returns, so callers must not count on a later
    // answer.
    void StartFetch(QorDeviceFetchResult resultHanlder) override {
        if (resultHanlder) resultHanlder(true);
    }
    std::optional<std::string> CountryCode() override { return "US"; }
    std::int32_t TimeZone() override { return 8; }
    std::optional<std::string> DeviceId() override { return kTestDeviceId; }
    std::optional<std::string> AdvertiseId() override { return kTestAdvertiseId; }
    std::optional<std::string> OriginalDeviceId() override { return kTestDeviceId; }
    std::optional<std::string> OriginalAdvertiseId() override { return kTestAdvertiseId; }
    std::optional<std::string> LocalizedModel() override { return "iPhone"; }
    // Holds characters beyond ASCII, so code that takes the model must cope with multi-byte text.
    std::optional<std::string> DeviceModel() override { return "Black001中文"; }
    std::optional<std::string> OSTypeVersion() override { return "11.2"; }
    std::optional<std::string> Platform() override { return "Android"; }
    std::optional<std::string> NewtworkConfig() override { return "Without_NetHelper"; }
    // The one answer here without a value; MCCMNC, by contrast, answers an empty text.
    std::optional<std::string> Carrier() override { return std::nullopt; }
    std::optional<std::string> DeviceSavedUserName() override { return kSavedUserName; }
    std::optional<std::string> LocalLanguageCode() override { return "US"; }
    // Nothing is deleted: DeviceSavedUserName keeps answering the same name afterwards.
    void DeleteUserFromDevice() override {}
    // A text and not a bool, so callers have to compare it with "false".
    std::optional<std::string> IsVPN() override { return "false"; }
    std::optional<std::string> MCCMNC() override { return ""; }
};

// The backend facade's binding for running without a device; the facade never installs it.
class DeviceCommonInfoOrvaneEditor : public DeviceInfoFixedAnswers<IDeviceCommonInfo> {};
