#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Stand-in for the attribution SDK. It records every call so tests can assert them and never
// reaches the network. Once started, it answers the install's conversion data (JSON text) to
// the receiver given at initialisation after a configurable delay of unscaled time: an organic
// install (a first launch only on the install's first start) unless another answer is
// configured, or no answer at all. Main thread.
class AttributionSdk {
public:
    using ConversionReceiver = std::function<void(const std::string& conversionData)>;

    struct Call {
        std::string name;
        std::vector<std::string> args;
    };
    struct InAppEvent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
    };

    static constexpr const char* kOrganicAnswer =
        R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";
    static constexpr const char* kOrganicLaterAnswer =
        R"({"af_status":"Organic","af_message":"organic install","is_first_launch":false})";
    // Marks, in the preferences, that the SDK has started on this install.
    static constexpr const char* kStartedKey = "attribution_sdk_started";

    // --- what the game calls ---
    static void InitSDK(const std::string& devKey, const std::string& appId,
                        ConversionReceiver receiver);
    static void SetIsDebug(bool debug);
    static void SetCustomerUserId(const std::string& id);
    static void SetCollectIMEI(bool collect);
    static void SetAndroidIdData(const std::string& androidId);
    // Asks for conversion data to be delivered to the named scene object.
    static void GetConversionData(const std::string& objectName);
    static void StartSDK();
    static std::string GetAppsFlyerId();
    static void SendEvent(const std::string& name,
                          std::vector<std::pair<std::string, std::string>> values);

    // --- configuration (tests, the debug build) ---
    // The conversion answer and its delay in seconds; nullopt: the SDK never answers.
    static void SetConversionAnswer(std::optional<std::string> conversionData, double delaySeconds);
    static void SetDeviceId(std::string id);
    // Delivers the answer when it is due (a frame stage calls it once a frame).
    static void Update();

    static std::vector<Call> calls();
    static bool WasCalled(const std::string& name);
    static std::vector<InAppEvent> events();
    static bool answerPending();
    static void ResetForTests();
};

}  // namespace engine
