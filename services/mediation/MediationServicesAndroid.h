#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/AndroidJavaProxy.h"
#include "services/mediation/IMediationInterfaces.h"

// The Android side of the SDK's services: behaviour events, the social-network SDK and the
// attribution service, each reached through the SDK object fetched anew for every call.
namespace GameMediation::Scripts::Platform {

// The two attribution listener slots the attribution service implementations share.
class MediationAppsflyerServiceBase {
public:
    virtual ~MediationAppsflyerServiceBase() = default;
    std::function<void(bool)> OnUserCategoryChanged;
    std::function<void(bool)> OnAppsflyerConversationDataChanged;
};

}  // namespace GameMediation::Scripts::Platform

namespace GameMediation::Scripts::Platform::Android {

class MediationEventServiceAndroid : public IMediationEventService {
public:
    void TrackBehaviourEvent(const std::string& eventName,
                             const std::string& parametersJson) override;
    void Flush() override;
};

class MediationFacebookSdkServiceAndroid : public IMediationFacebookSdkService {
public:
    void SetFacebookId(const std::string& facebookId) override;
    void TrackFbEvent(const std::string& eventName, double valueToSum,
                      const std::string& parametersJson) override;
};

class MediationAppsflyerServiceAndroid : public MediationAppsflyerServiceBase,
                                         public IMediationAppsflyerService {
public:
    // Sends the key (the iOS id stays here), then registers a listener proxy holding the two
    // callbacks of this moment; callbacks added later do not reach that proxy.
    void SetAppsflyerKey(const std::string& appsflyerKey, const std::string& iosAppId) override;
    void AddUserCategoryChangedListener(std::function<void(bool)> callback) override;
    void AddAppsflyerConversationDataChangedListener(std::function<void(bool)> callback) override;
    void TrackEvent(const std::string& eventName, const std::string& parameters) override;
    std::string GetConversationData() override;
    std::string GetUserCategory() override;
    std::string GetAfChannel() override;
    std::string GetCampaignID() override;
    std::string GetMediaSource() override;
    bool IsFirstLaunch() override;

    // The service's value for `key`, or its answer to the default, as T.
    template <class T>
    T GetData(const std::string& key, T defaultValue) {
        return Service().Call<T>("getData", key, defaultValue);
    }

    // Calls its held callbacks at once, on the reporting Java thread.
    class MediationAppsflyerListenerProxy : public engine::AndroidJavaProxy {
    public:
        MediationAppsflyerListenerProxy(std::function<void(bool)> userCategoryChanged,
                                        std::function<void(bool)> conversationDataChanged);
    };

private:
    static engine::AndroidJavaObject Service();
};

// Java maps from game dictionaries (no caller in this game).
class MediationSdkUtilsAndroid {
public:
    // A "java.util.HashMap" with every pair put as two Java strings; null for no dictionary.
    static engine::AndroidJavaObject ConvertHashMap(
        const std::optional<std::map<std::string, std::string>>& dictionary);
};

}  // namespace GameMediation::Scripts::Platform::Android
