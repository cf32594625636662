/*
 * Forwards calls for behaviour events, the social-network SDK and attribution to Java objects,
 * naming the Java methods by string. A call starts from the bridge's kept activity, gets the SDK
 * object and its service from it, and then calls the method. Attribution news travels the other
 * way: a listener proxy registered with the Java service calls the C++ callbacks collected in the
 * two listener slots. Callbacks therefore have to be in their slots before SetAppsflyerKey builds
 * the proxy.
 */
#include "services/mediation/MediationServicesAndroid.h"

#include "services/mediation/MediationAdBaseAndroid.h"
#include "services/mediation/MediationSdkAndroid.h"

namespace GameMediation::Scripts::Platform::Android {

namespace {
// Each bridge class keeps the activity it read once.
const engine::AndroidJavaObject& EventActivity() {
    // A function-local static is initialised on the first call, even with several threads asking,
    // and later calls return the same object. An activity that replaces it afterwards is not
    // picked up here.
    static const engine::AndroidJavaObject activity = ReadCurrentActivity();
    return activity;
}
const engine::AndroidJavaObject& FacebookActivity() {
    static const engine::AndroidJavaObject activity = ReadCurrentActivity();
    return activity;
}
const engine::AndroidJavaObject& AppsflyerActivity() {
    static const engine::AndroidJavaObject activity = ReadCurrentActivity();
    return activity;
}
}  // namespace

void MediationEventServiceAndroid::TrackBehaviourEvent(const std::string& eventName,
                                                       const std::string& parametersJson) {
    // The method names in these strings must match the Java side exactly; renaming a C++ method
    // does not change them. The parameters go over as one JSON text that is not checked here.
    MediationSdkObject(EventActivity())
        .Call<engine::AndroidJavaObject>("getEventService")
        .Call("trackBehaviourEvent", eventName, parametersJson);
}

void MediationEventServiceAndroid::Flush() {
    MediationSdkObject(EventActivity())
        .Call<engine::AndroidJavaObject>("getEventService")
        .Call("flush");
}

void MediationFacebookSdkServiceAndroid::SetFacebookId(const std::string& facebookId) {
    MediationSdkObject(FacebookActivity())
        .Call<engine::AndroidJavaObject>("getFacebookSdkService")
        .Call("setFacebookId", facebookId);
}

void MediationFacebookSdkServiceAndroid::TrackFbEvent(const std::string& eventName,
                                                      double valueToSum,
                                                      const std::string& parametersJson) {
    // The Java name has a capital "FB", unlike the C++ method.
    MediationSdkObject(FacebookActivity())
        .Call<engine::AndroidJavaObject>("getFacebookSdkService")
        .Call("trackFBEvent", eventName, valueToSum, parametersJson);
}

// Shared first step of the attribution calls. The service object is not kept between calls, only
// the activity is.
engine::AndroidJavaObject MediationAppsflyerServiceAndroid::Service() {
    return MediationSdkObject(AppsflyerActivity())
        .Call<engine::AndroidJavaObject>("getAppsflyerService");
}

void MediationAppsflyerServiceAndroid::SetAppsflyerKey(const std::string& appsflyerKey,
                                                       const std::string&) {
    Service().Call("setAppsflyerKey", appsflyerKey);
    // The proxy gets copies of both slots as they are now, empty ones included. A second call to
    // this method registers another proxy and does not replace the earlier one here.
    Service().Call("addListener", std::make_shared<MediationAppsflyerListenerProxy>(
                                      OnUserCategoryChanged, OnAppsflyerConversationDataChanged));
}

void MediationAppsflyerServiceAndroid::AddUserCategoryChangedListener(
    std::function<void(bool)> callback) {
    // Several listeners share the slot, in the order they were added.
    if (!OnUserCategoryChanged) {
        // An empty callback put into an empty slot leaves it empty, so the next one added is again
        // treated as the first.
        OnUserCategoryChanged = std::move(callback);
        return;
    }
    // The old function is copied into the new one before the slot is overwritten. Adding A, B and
    // C gives ((A, B), C), which runs A, then B, then C. A callback added twice runs twice, and
    // nothing here takes one out again.
    OnUserCategoryChanged = [first = OnUserCategoryChanged, next = std::move(callback)](bool v) {
        first(v);
        // The first branch already ensures that `first` is set, but `next` may be an empty
        // function, and calling that would throw std::bad_function_call.
        if (next) next(v);
    };
}

void MediationAppsflyerServiceAndroid::AddAppsflyerConversationDataChangedListener(
    std::function<void(bool)> callback) {
    if (!OnAppsflyerConversationDataChanged) {
        OnAppsflyerConversationDataChanged = std::move(callback);
        return;
    }
    // Chained in the same way as the user category slot, and independent of it.
    OnAppsflyerConversationDataChanged = [first = OnAppsflyerConversationDataChanged,
                                          next = std::move(callback)](bool v) {
        first(v);
        if (next) next(v);
    };
}

void MediationAppsflyerServiceAndroid::TrackEvent(const std::string& eventName,
                                                  const std::string& parameters) {
    Service().Call("trackEvent", eventName, parameters);
}

// This getter and the ones below ask Java each time and cache nothing, so two calls may give
// different answers.
std::string MediationAppsflyerServiceAndroid::GetConversationData() {
    return Service().Call<std::string>("getConversationData");
}
std::string MediationAppsflyerServiceAndroid::GetUserCategory() {
    return Service().Call<std::string>("getUserCategory");
}
std::string MediationAppsflyerServiceAndroid::GetAfChannel() {
    return Service().Call<std::string>("getAfChannel");
}
std::string MediationAppsflyerServiceAndroid::GetCampaignID() {
    return Service().Call<std::string>("getCampaignID");
}
std::string MediationAppsflyerServiceAndroid::GetMediaSource() {
    return Service().Call<std::string>("getMediaSource");
}
bool MediationAppsflyerServiceAndroid::IsFirstLaunch() {
    return Service().Call<bool>("isFirstLaunch");
}

MediationAppsflyerServiceAndroid::MediationAppsflyerListenerProxy::MediationAppsflyerListenerProxy(
    std::function<void(bool)> userCategoryChanged,
    std::function<void(bool)> conversationDataChanged)
    : AndroidJavaProxy(
          "com.mivra.mediation.external.appsflyer.AppsflyerService$MediationAppsflyerListener") {
    // The names given to On are those of the Java listener's methods. The lambda owns its copy of
    // the callback, so it does not depend on the service object still being there.
    On("onUserCategoryChanged",
       [userCategoryChanged](const engine::JavaArgs& args) -> engine::JavaValue {
           // Tested when the report arrives, since the proxy may have been built with an empty
           // slot.
           if (userCategoryChanged) userCategoryChanged(engine::JavaArg<bool>(args, 0));
           return nullptr;
       });
    On("onAppsflyerConversationDataChanged",
       [conversationDataChanged](const engine::JavaArgs& args) -> engine::JavaValue {
           if (conversationDataChanged) conversationDataChanged(engine::JavaArg<bool>(args, 0));
           return nullptr;
       });
}

engine::AndroidJavaObject MediationSdkUtilsAndroid::ConvertHashMap(
    const std::optional<std::map<std::string, std::string>>& dictionary) {
    // No dictionary and an empty dictionary differ: the first gives a null object, the second a
    // HashMap without entries.
    if (!dictionary) return {};
    engine::AndroidJavaObject map("java.util.HashMap");
    for (const auto& [key, value] : *dictionary)
        map.Call("put", engine::AndroidJavaObject("java.lang.String", key),
                 engine::AndroidJavaObject("java.lang.String", value));
    return map;
}

}  // namespace GameMediation::Scripts::Platform::Android
