#pragma once

#include <string>
#include <vector>

#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/AndroidJavaProxy.h"
#include "services/mediation/IMediationInterfaces.h"
#include "services/mediation/MediationSdkBase.h"

namespace GameMediation::Scripts::Platform::Android {

// The Java class every SDK service is reached through.
inline constexpr const char* kMediationSdkClass = "com.mivra.mediation.external.MivraMediationSdk";
// The SDK object: "getInstance" of the SDK class with the current activity, fetched anew each
// time; `activity` is the caller's own copy read once for the run.
engine::AndroidJavaObject MediationSdkObject(const engine::AndroidJavaObject& activity);

// The Android SDK: initialisation with the ad unit texts joined by ",", the user settings, the
// mediation debugger. The SDK-initialised report reaches its listener on the Java thread.
class MediationSdkAndroid : public MivraMediation::MediationSdkBase, public IMediationSdk {
public:
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
    void InitializeSdk(const std::vector<std::string>& adUnitIds,
                       SdkInitializedListener sdkInitializedEvent) override;
    void SetUserId(const std::string& userId) override;
    void SetUserGroup(const std::string& userGroup) override;
    void SetTestMode(bool isDebug) override;
    void SetVerboseLogging(bool isVerboseLoggingEnabled) override;
    void ShowMediationDebugger() override;
    // No Java call on Android: the empty text.
    std::string GetCustomUserId() override { return {}; }

    // Turns the Java configuration into an SdkConfiguration and calls the listener at once,
    // on the reporting thread: the listener must not touch scene objects.
    class SdkInitializedEventProxy : public engine::AndroidJavaProxy {
    public:
        explicit SdkInitializedEventProxy(SdkInitializedListener listener);
    };

private:
    static const engine::AndroidJavaObject& Activity();
    static engine::AndroidJavaObject Settings();
};

// A consent state name, any case; `UNKNOWN` when it names none.
MivraMediation::MediationSdkBase::ConsentDialogState ParseConsentDialogState(
    const std::string& name);

}  // namespace GameMediation::Scripts::Platform::Android
