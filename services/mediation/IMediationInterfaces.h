/*
 * Declares the mediation calls without platform types, so that callers need not know which
 * implementation answers. The banner and full-screen interfaces build on IMediationAdHelper, which
 * covers readiness and listeners, and each adds its own Show. Extreme readiness of rewarded ads
 * stands apart as a small extra interface, which the Android rewarded helper implements beside the
 * full-screen one. Ad reports come back through std::function listeners that carry an AdInfoPtr.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/mediation/MediationAdBase.h"
#include "services/mediation/MediationSdkBase.h"

// The platform-neutral interfaces of the mediation SDK facade, one per service; the Android
// binding and the inert desktop set implement them.
namespace GameMediation::Scripts::Platform {

using SdkConfiguration = MivraMediation::MediationSdkBase::SdkConfiguration;
using AdViewPosition = MivraMediation::MediationSdkBase::AdViewPosition;
using SdkInitializedListener = std::function<void(const SdkConfiguration&)>;
// The ad-state listener; the ad is null when the SDK gives none.
using AdStateListener = std::function<void(MediationAdBase::AdState, AdInfoPtr)>;

class IMediationSdk {
public:
    // Virtual, so that an implementation can be deleted through its interface.
    virtual ~IMediationSdk() = default;
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds,
                               SdkInitializedListener sdkInitializedEvent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserGroup(const std::string& userGroup) = 0;
    virtual void SetTestMode(bool isDebug) = 0;
    virtual void SetVerboseLogging(bool isVerboseLoggingEnabled) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual std::string GetCustomUserId() = 0;
};

class IMediationAdHelper {
public:
    virtual ~IMediationAdHelper() = default;
    virtual bool IsReady(const std::string& adUnitId) = 0;
    virtual void AddAdStatsChangedListener(AdStateListener listener) = 0;
    virtual void RemoveAdStatsChangedListener(AdStateListener listener) = 0;
    // The Android helpers keep one callback per Set method, the last one given, and copy them at
    // each Show, so set them before showing.
    virtual void SetAdDisplayedListener(std::function<void(AdInfoPtr)> listener) = 0;
    // The bool is MediationAdBase's hasReward.
    virtual void SetAdHiddenListener(std::function<void(AdInfoPtr, bool)> listener) = 0;
    virtual void SetAdClickListener(std::function<void(AdInfoPtr)> listener) = 0;
    // The int is MediationAdBase's errorCode.
    virtual void SetAdDisplayFailedListener(std::function<void(AdInfoPtr, int)> listener) = 0;
};

// The base is virtual here and in the full-screen interface because the Android helpers also reach
// IMediationAdHelper through MediationBaseAdHelperAndroid. With one shared base, that class's
// overrides serve this interface too; with plain inheritance the helpers would hold two bases and
// stay abstract.
class IMediationAdViewHelper : public virtual IMediationAdHelper {
public:
    virtual void Show(const std::string& adUnitId, const std::string& placement,
                      AdViewPosition position) = 0;
    // The Android banner does nothing here and ignores the position given to Show as well.
    virtual void UpdatePosition(AdViewPosition position) = 0;
    // A command, not a query: the Android banner calls the Java helper's hide for the placement.
    virtual void Hidden(const std::string& placement) = 0;
    virtual void Destroy(const std::string& placement) = 0;
};

class IMediationFullScreenAdHelper : public virtual IMediationAdHelper {
public:
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;
};

// Not derived from IMediationAdHelper, so code that holds only this type cannot ask IsReady or
// show the ad.
class IMediationRewardedAdHelper {
public:
    virtual ~IMediationRewardedAdHelper() = default;
    virtual bool IsExtremeReady(const std::string& adUnitId) = 0;
};

class IMediationEventService {
public:
    virtual ~IMediationEventService() = default;
    virtual void TrackBehaviourEvent(const std::string& eventName,
                                     const std::string& parametersJson) = 0;
    virtual void Flush() = 0;
};

class IMediationFacebookSdkService {
public:
    virtual ~IMediationFacebookSdkService() = default;
    virtual void SetFacebookId(const std::string& facebookId) = 0;
    virtual void TrackFbEvent(const std::string& eventName, double valueToSum,
                              const std::string& parametersJson) = 0;
};

// `GetData` is generic in its value type, so it lives on the implementations.
class IMediationAppsflyerService {
public:
    // A member template cannot be virtual, so a GetData for any type cannot be declared here.
    virtual ~IMediationAppsflyerService() = default;
    virtual void SetAppsflyerKey(const std::string& appsflyerKey, const std::string& iosAppId) = 0;
    virtual void AddUserCategoryChangedListener(std::function<void(bool)> callback) = 0;
    virtual void AddAppsflyerConversationDataChangedListener(
        std::function<void(bool)> callback) = 0;
    // The parameters are one string here, whereas MivraMediation::MediationAppsflyerService takes
    // name and value pairs and does not derive from this interface.
    virtual void TrackEvent(const std::string& eventName, const std::string& parameters) = 0;
    virtual std::string GetConversationData() = 0;
    virtual std::string GetUserCategory() = 0;
    virtual std::string GetAfChannel() = 0;
    virtual std::string GetCampaignID() = 0;
    virtual std::string GetMediaSource() = 0;
    virtual bool IsFirstLaunch() = 0;
};

}  // namespace GameMediation::Scripts::Platform
