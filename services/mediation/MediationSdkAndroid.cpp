/*
 * Translates mediation calls into Java calls. Each call starts from the cached activity, obtains
 * the SDK object through it and, for user settings, goes on to that object's settings. The
 * initialisation report travels the other way: SdkInitializedEventProxy reads the consent state's
 * name from the Java configuration, parses it and hands the result to the listener.
 */
#include "services/mediation/MediationSdkAndroid.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/AndroidJavaClass.h"
#include "services/mediation/MediationAdBaseAndroid.h"

namespace GameMediation::Scripts::Platform::Android {

using ConsentDialogState = MivraMediation::MediationSdkBase::ConsentDialogState;

engine::AndroidJavaObject MediationSdkObject(const engine::AndroidJavaObject& activity) {
    return engine::AndroidJavaClass(kMediationSdkClass)
        .CallStatic<engine::AndroidJavaObject>("getInstance", activity);
}

ConsentDialogState ParseConsentDialogState(const std::string& name) {
    std::string upper = name;
    // The unsigned char parameter matters: toupper is undefined for the negative values a plain
    // char can hold. "applies" becomes "APPLIES" and matches, while "does not apply" with spaces
    // matches nothing and gives UNKNOWN.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper == "APPLIES") return ConsentDialogState::APPLIES;
    if (upper == "DOES_NOT_APPLY") return ConsentDialogState::DOES_NOT_APPLY;
    return ConsentDialogState::UNKNOWN;
}

namespace {
// {"a", "b"} gives "a,b", a single id has no comma, and an empty list gives an empty text. Ids are
// not escaped, so an id must not contain a comma itself.
std::string Join(const std::vector<std::string>& ids) {
    std::string joined;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) joined += ',';
        joined += ids[i];
    }
    return joined;
}
}  // namespace

const engine::AndroidJavaObject& MediationSdkAndroid::Activity() {
    // Concurrent first callers wait for a single read, and its result is kept, so the first call
    // should come when a current activity exists.
    static const engine::AndroidJavaObject activity = ReadCurrentActivity();
    return activity;
}

engine::AndroidJavaObject MediationSdkAndroid::Settings() {
    return MediationSdkObject(Activity()).Call<engine::AndroidJavaObject>("getSettings");
}

void MediationSdkAndroid::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    MediationSdkObject(Activity()).Call("initializeSdk", Join(adUnitIds));
}

void MediationSdkAndroid::InitializeSdk(const std::vector<std::string>& adUnitIds,
                                        SdkInitializedListener sdkInitializedEvent) {
    // A proxy is passed even for an empty listener; the handler makes the test when the report
    // arrives.
    MediationSdkObject(Activity())
        .Call("initializeSdk", Join(adUnitIds),
              std::make_shared<SdkInitializedEventProxy>(std::move(sdkInitializedEvent)));
}

void MediationSdkAndroid::SetUserId(const std::string& userId) {
    Settings().Call("setUserId", userId);
}

void MediationSdkAndroid::SetUserGroup(const std::string& userGroup) {
    Settings().Call("setUserGroup", userGroup);
}

void MediationSdkAndroid::SetTestMode(bool isDebug) {
    Settings().Call("setTestMode", isDebug);
}

void MediationSdkAndroid::SetVerboseLogging(bool isVerboseLoggingEnabled) {
    Settings().Call("setVerboseLogging", isVerboseLoggingEnabled);
}

void MediationSdkAndroid::ShowMediationDebugger() {
    MediationSdkObject(Activity()).Call("showMediationDebugger");
}

MediationSdkAndroid::SdkInitializedEventProxy::SdkInitializedEventProxy(
    SdkInitializedListener listener)
    : AndroidJavaProxy("com.mivra.mediation.external.MivraMediationSdk$SdkInitializationListener") {
    // The handler keeps its own copy of the listener and does not capture the proxy, so it depends
    // on neither the caller's object nor `this`.
    On("onSdkInitialized", [listener](const engine::JavaArgs& args) -> engine::JavaValue {
        engine::AndroidJavaObject config(
            engine::JavaArg<std::shared_ptr<engine::JavaInstance>>(args, 0));
        SdkConfiguration configuration;
        // The Java enum constant is read by name and not by ordinal, so the mapping does not
        // depend on the order in which Java declares the states.
        configuration.ConsentDialogState =
            ParseConsentDialogState(config.Call<engine::AndroidJavaObject>("getConsentDialogState")
                                        .Call<std::string>("name"));
        if (listener) listener(configuration);
        return nullptr;
    });
}

}  // namespace GameMediation::Scripts::Platform::Android
