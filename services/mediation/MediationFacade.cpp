/*
 * Connects the game's calls to the Android mediation objects. Each facade's constructor makes its
 * platform object, and its methods pass their arguments on to that object. Facades that take
 * listeners touch the dispatcher first, so their first use belongs on the main thread. Event
 * parameters pass through ParametersText, so the platform side receives them as text. MediationSdk
 * tracks nothing through its own object: its event calls go to the MediationEventService
 * singleton.
 */
#include "services/mediation/MediationFacade.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "services/mediation/MediationAdHelpersAndroid.h"
#include "services/mediation/MediationMainThreadDispatcher.h"
#include "services/mediation/MediationSdkAndroid.h"
#include "services/mediation/MediationServicesAndroid.h"

namespace MivraMediation {

namespace Android = GameMediation::Scripts::Platform::Android;
using GameMediation::Scripts::MediationMainThreadDispatcher;

namespace {

// Makes the dispatcher's scene object exist before any Java report can arrive.
void TouchDispatcher() {
    // Off the main thread Instance only reads an already published pointer, so null here means
    // that a facade was first used on another thread before the component existed. Construction
    // goes on after the log line: posted actions stay in the static queue until some component
    // drains it.
    if (MediationMainThreadDispatcher* dispatcher = MediationMainThreadDispatcher::Instance())
        dispatcher->Active();
    else
        engine::Log::Get("MediationSdk")
            .error("the mediation dispatcher is made on the main thread; reports will wait for it");
}

}  // namespace

std::string ParametersText(const EventParameters& parameters, const char* what) {
    // A default-constructed json value is null, so EventParameters{} is the quiet way to send no
    // parameters, while an array such as [1,2] takes the logged path below.
    if (parameters.is_null()) return "{}";
    if (!parameters.is_object()) {
        engine::Log::Get("MediationEventService")
            .error("{}: parameters are not a dictionary; sending none", what);
        return "{}";
    }
    // The text is compact and keeps insertion order, because the type is ordered_json: level = 3
    // followed by mode = "hard" gives {"level":3,"mode":"hard"}. A string that is not valid UTF-8
    // makes dump throw, and the exception passes through the tracking call to its caller.
    return parameters.dump();
}

MediationSdk::MediationSdk() {
    TouchDispatcher();
    sdk = std::make_shared<Android::MediationSdkAndroid>();
}

void MediationSdk::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    sdk->InitializeSdk(adUnitIds);
}
void MediationSdk::InitializeSdk(const std::vector<std::string>& adUnitIds,
                                 Platform::SdkInitializedListener sdkInitializedEvent) {
    sdk->InitializeSdk(adUnitIds, std::move(sdkInitializedEvent));
}
void MediationSdk::SetUserId(const std::string& userId) {
    sdk->SetUserId(userId);
}
void MediationSdk::SetUserGroup(const std::string& userGroup) {
    sdk->SetUserGroup(userGroup);
}
void MediationSdk::SetTestMode(bool isDebug) {
    sdk->SetTestMode(isDebug);
}
void MediationSdk::SetVerboseLogging(bool isVerboseLoggingEnabled) {
    sdk->SetVerboseLogging(isVerboseLoggingEnabled);
}
void MediationSdk::ShowMediationDebugger() {
    sdk->ShowMediationDebugger();
}
std::string MediationSdk::GetCustomUserId() {
    return sdk->GetCustomUserId();
}
void MediationSdk::TrackBehaviourEvent(const std::string& eventName,
                                       const EventParameters& parameters) {
    // The first call builds the event service if nothing has used it yet; `sdk` plays no part in
    // it.
    MediationEventService::Instance().TrackBehaviourEvent(eventName, parameters);
}
void MediationSdk::Flush() {
    MediationEventService::Instance().Flush();
}

// The dispatcher is not touched here: tracking and flushing take no listener, so there is no
// report to bring back to the main thread.
MediationEventService::MediationEventService()
    : eventService(std::make_shared<Android::MediationEventServiceAndroid>()) {}

void MediationEventService::TrackBehaviourEvent(const std::string& eventName,
                                                const EventParameters& parameters) {
    eventService->TrackBehaviourEvent(eventName, ParametersText(parameters, eventName.c_str()));
}
void MediationEventService::Flush() {
    eventService->Flush();
}

MediationInterstitialHelper::MediationInterstitialHelper() {
    TouchDispatcher();
    // AdHelper is inherited from MediationFullScreenHelper, whose methods dereference it
    // unchecked, so the constructor must not finish without setting it.
    AdHelper = std::make_shared<Android::MediationInterstitialHelperAndroid>();
}

MediationRewardedVideoHelper::MediationRewardedVideoHelper() {
    TouchDispatcher();
    AdHelper = std::make_shared<Android::MediationRewardedVideoHelperAndroid>();
}

bool MediationRewardedVideoHelper::IsExtremeReady(const std::string& adUnitId) {
    // AdHelper is typed as the general full-screen interface and is public, so what it holds is
    // known only at run time. A pointer dynamic_cast answers null instead of throwing, hence the
    // explicit throw; a null AdHelper ends there as well.
    auto* rewarded = dynamic_cast<Platform::IMediationRewardedAdHelper*>(AdHelper.get());
    if (!rewarded) throw std::bad_cast();
    return rewarded->IsExtremeReady(adUnitId);
}

// Guards `instance_` in Instance and ResetForTests; the forwarding methods run without it.
std::recursive_mutex MediationBannerHelper::lock_;
std::unique_ptr<MediationBannerHelper> MediationBannerHelper::instance_;

MediationBannerHelper& MediationBannerHelper::Instance() {
    std::lock_guard lock(lock_);
    // Building under the lock makes threads that race to the first use share one helper. The
    // constructor is private, which rules out std::make_unique and calls for a plain new inside
    // the class.
    if (!instance_) instance_.reset(new MediationBannerHelper());
    return *instance_;
}

void MediationBannerHelper::ResetForTests() {
    std::lock_guard lock(lock_);
    // References obtained from earlier Instance calls dangle from here on, and the next call
    // builds a new helper. The old platform object lives on only while someone else holds its
    // shared pointer.
    instance_.reset();
}

MediationBannerHelper::MediationBannerHelper() {
    TouchDispatcher();
    adHelper = std::make_shared<Android::MediationAdViewHelperAndroid>();
}

void MediationBannerHelper::OnAdDisplayed(std::function<void(Platform::AdInfoPtr)> l) {
    adHelper->SetAdDisplayedListener(std::move(l));
}
void MediationBannerHelper::OnAdHidden(std::function<void(Platform::AdInfoPtr, bool)> l) {
    adHelper->SetAdHiddenListener(std::move(l));
}
void MediationBannerHelper::OnAdClicked(std::function<void(Platform::AdInfoPtr)> l) {
    adHelper->SetAdClickListener(std::move(l));
}
void MediationBannerHelper::OnAdDisplayFailed(std::function<void(Platform::AdInfoPtr, int)> l) {
    adHelper->SetAdDisplayFailedListener(std::move(l));
}
bool MediationBannerHelper::IsReady(const std::string& adUnitId) {
    return adHelper->IsReady(adUnitId);
}
void MediationBannerHelper::AddAdStatsChangedListener(Platform::AdStateListener listener) {
    adHelper->AddAdStatsChangedListener(std::move(listener));
}
void MediationBannerHelper::RemoveAdStatsChangedListener(Platform::AdStateListener listener) {
    adHelper->RemoveAdStatsChangedListener(std::move(listener));
}
void MediationBannerHelper::Show(const std::string& adUnitId, const std::string& placement,
                                 Platform::AdViewPosition position) {
    // Hidden and Destroy receive only a placement, so a caller that wants to hide or destroy this
    // banner later must keep the placement it passes here.
    adHelper->Show(adUnitId, placement, position);
}
void MediationBannerHelper::UpdatePosition(Platform::AdViewPosition position) {
    // No ad unit or placement goes along, so which view moves is left to the platform object.
    adHelper->UpdatePosition(position);
}
void MediationBannerHelper::Hidden(const std::string& placement) {
    adHelper->Hidden(placement);
}
void MediationBannerHelper::Destroy(const std::string& placement) {
    adHelper->Destroy(placement);
}

MediationFacebookSdkService::MediationFacebookSdkService()
    : facebookSdkService(std::make_shared<Android::MediationFacebookSdkServiceAndroid>()) {}

void MediationFacebookSdkService::SetFacebookId(const std::string& facebookId) {
    facebookSdkService->SetFacebookId(facebookId);
}
void MediationFacebookSdkService::TrackFbEvent(const std::string& eventName, double valueToSum,
                                               const EventParameters& parameters) {
    // The value travels as a number beside the JSON text and is not merged into it.
    facebookSdkService->TrackFbEvent(eventName, valueToSum,
                                     ParametersText(parameters, eventName.c_str()));
}

}  // namespace MivraMediation
