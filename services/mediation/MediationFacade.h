#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/mediation/IMediationInterfaces.h"
#include "services/mediation/MediationFullScreenHelper.h"
#include "services/mediation/MediationSingleton.h"

// The game-side facade over the maker's mediation SDK: singletons that forward to their Android
// objects, turning parameter dictionaries into JSON text. The constructors that can lead to Java
// callbacks first make sure the mediation dispatcher exists (main thread), so no report arrives
// before its queue is drained.
namespace MivraMediation {

using GameMediation::Scripts::MediationFullScreenHelper;
using GameMediation::Scripts::MediationSingleton;
namespace Platform = GameMediation::Scripts::Platform;

// Parameters as a JSON object; null stands for no dictionary and is sent as "{}".
using EventParameters = nlohmann::ordered_json;

class MediationSdk : public MediationSingleton<MediationSdk> {
public:
    static constexpr const char* Version = "5.1.5.0";
    std::shared_ptr<Platform::IMediationSdk> sdk;

    void InitializeSdk(const std::vector<std::string>& adUnitIds);
    void InitializeSdk(const std::vector<std::string>& adUnitIds,
                       Platform::SdkInitializedListener sdkInitializedEvent);
    void SetUserId(const std::string& userId);
    void SetUserGroup(const std::string& userGroup);
    void SetTestMode(bool isDebug);
    void SetVerboseLogging(bool isVerboseLoggingEnabled);
    void ShowMediationDebugger();
    std::string GetCustomUserId();
    // Through the event service.
    void TrackBehaviourEvent(const std::string& eventName, const EventParameters& parameters);
    void Flush();

private:
    friend class MediationSingleton<MediationSdk>;
    MediationSdk();
};

class MediationEventService : public MediationSingleton<MediationEventService> {
public:
    std::shared_ptr<Platform::IMediationEventService> eventService;

    void TrackBehaviourEvent(const std::string& eventName, const EventParameters& parameters);
    void Flush();

private:
    friend class MediationSingleton<MediationEventService>;
    MediationEventService();
};

class MediationInterstitialHelper : public MediationFullScreenHelper<MediationInterstitialHelper> {
private:
    friend class MediationSingleton<MediationInterstitialHelper>;
    MediationInterstitialHelper();
};

class MediationRewardedVideoHelper
    : public MediationFullScreenHelper<MediationRewardedVideoHelper> {
public:
    // Throws std::bad_cast when the platform object is not a rewarded helper.
    bool IsExtremeReady(const std::string& adUnitId);

private:
    friend class MediationSingleton<MediationRewardedVideoHelper>;
    MediationRewardedVideoHelper();
};

class MediationBannerHelper {
public:
    static MediationBannerHelper& Instance();
    std::shared_ptr<Platform::IMediationAdViewHelper> adHelper;

    void OnAdDisplayed(std::function<void(Platform::AdInfoPtr)> l);
    void OnAdHidden(std::function<void(Platform::AdInfoPtr, bool)> l);
    void OnAdClicked(std::function<void(Platform::AdInfoPtr)> l);
    void OnAdDisplayFailed(std::function<void(Platform::AdInfoPtr, int)> l);
    bool IsReady(const std::string& adUnitId);
    void AddAdStatsChangedListener(Platform::AdStateListener listener);
    void RemoveAdStatsChangedListener(Platform::AdStateListener listener);
    void Show(const std::string& adUnitId, const std::string& placement,
              Platform::AdViewPosition position);
    void UpdatePosition(Platform::AdViewPosition position);
    void Hidden(const std::string& placement);
    void Destroy(const std::string& placement);

    static void ResetForTests();

private:
    MediationBannerHelper();
    static std::recursive_mutex lock_;
    static std::unique_ptr<MediationBannerHelper> instance_;
};

class MediationFacebookSdkService : public MediationSingleton<MediationFacebookSdkService> {
public:
    std::shared_ptr<Platform::IMediationFacebookSdkService> facebookSdkService;

    void SetFacebookId(const std::string& facebookId);
    void TrackFbEvent(const std::string& eventName, double valueToSum,
                      const EventParameters& parameters);

private:
    friend class MediationSingleton<MediationFacebookSdkService>;
    MediationFacebookSdkService();
};

// The JSON text of a parameter dictionary: "{}" for none; anything but an object is logged and
// sent as "{}".
std::string ParametersText(const EventParameters& parameters, const char* what);

}  // namespace MivraMediation
