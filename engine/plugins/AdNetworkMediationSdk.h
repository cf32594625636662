#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AndroidJavaProxy.h"
#include "engine/platform/JavaBridge.h"

namespace engine {

// The maker's Java mediation SDK as the simulated phone runs it, reached through the Java bridge:
// the SDK object with its settings, event, social-network and attribution services, and the
// banner, interstitial and rewarded-video helpers. It records every call it receives (argument
// texts joined by ":"), answers with settable values, and reports to the game's listener proxies
// on the Java thread, as the phone would: an initialisation with a listener reports the SDK
// initialised, a show of a ready ad reports displayed and (full-screen ads) hidden. Tests can
// raise any report themselves. Nothing reaches a network. Safe from any thread.
class MediationSdkSimulation {
public:
    static constexpr const char* kSdkClass = "com.mivra.mediation.external.MivraMediationSdk";
    static constexpr const char* kSettingsClass =
        "com.mivra.mediation.external.MivraMediationSdk$Settings";
    static constexpr const char* kEventServiceClass =
        "com.mivra.mediation.external.event.EventService";
    static constexpr const char* kFacebookServiceClass =
        "com.mivra.mediation.external.facebook.FacebookSdkService";
    static constexpr const char* kAppsflyerServiceClass =
        "com.mivra.mediation.external.appsflyer.AppsflyerService";
    static constexpr const char* kConfigurationClass =
        "com.mivra.mediation.external.SdkConfiguration";
    static constexpr const char* kConsentStateClass =
        "com.mivra.mediation.external.SdkConfiguration$ConsentDialogState";
    static constexpr const char* kAdClass = "com.mivra.mediation.external.MediationAd";
    static constexpr const char* kAdStateClass = "com.mivra.mediation.external.MediationAdState";
    static constexpr const char* kAdFormatClass = "com.mivra.mediation.external.MediationAdFormat";
    static constexpr const char* kBannerHelperClass =
        "com.mivra.mediation.external.adview.MediationBannerHelper";
    static constexpr const char* kInterstitialHelperClass =
        "com.mivra.mediation.external.interstitial.MediationInterstitialAdHelper";
    static constexpr const char* kRewardedHelperClass =
        "com.mivra.mediation.external.rewarded.MediationVideoAdHelper";

    enum class AdKind { Banner, Interstitial, Rewarded };

    // Calls as "object.method:arg:arg" ("sdk", "settings", "events", "facebook", "appsflyer",
    // "banner", "interstitial", "rewarded", "map"); getInstance and the service getters are
    // not recorded.
    static std::vector<std::string> Calls();
    static void ClearCalls();

    // Answers.
    static void SetReady(AdKind kind, bool ready);
    static void SetExtremeReady(bool ready);
    static void SetConsentDialogState(std::string name);
    // Text answers of the attribution service's getters ("getUserCategory" -> value ...).
    static void SetAppsflyerAnswer(const std::string& method, JavaValue value);

    // What the game handed over.
    static std::shared_ptr<AndroidJavaProxy> LastAdListener(AdKind kind);
    static std::vector<std::shared_ptr<AndroidJavaProxy>> AdStatsListeners(AdKind kind);
    static std::shared_ptr<AndroidJavaProxy> LastAppsflyerListener();
    // The last "java.util.HashMap" made, with its pairs as "key=value" in order of `put`.
    static std::vector<std::string> LastHashMap();

    // Java objects for reports.
    static std::shared_ptr<JavaInstance> MakeAd(const std::string& unit, const std::string& network,
                                                double cpm, const std::string& currency);
    static std::shared_ptr<JavaInstance> MakeNamed(const std::string& className,
                                                   const std::string& name);

    // Reports on the Java thread: to the kind's last ad listener, or to every ad-state listener.
    static void ReportToAdListener(AdKind kind, const std::string& method, JavaArgs args);
    static void ReportAdStatsChange(AdKind kind, const std::string& stateName,
                                    std::shared_ptr<JavaInstance> ad);

    static void ResetForTests();
};

// Registers the SDK's classes with the Java bridge (and "java.util.HashMap" and
// "java.lang.String" when they are missing). Calling again re-registers.
void RegisterMediationSdkJavaClasses();

}  // namespace engine
