/*
 * Decides whether an ad may play, shows it and reports the outcome to the caller's completion. A
 * start call stores the place and the completion, blocks input on the top views and shows the ad;
 * the network's events then come back through the two helpers to the handlers, which settle the
 * result and give input back. Init must run first, since it connects those events. Interstitials
 * and rewarded videos share one completion slot and one play clock, so the code works with one
 * full-screen ad at a time.
 */
#include "services/ads/AdsPlayController.h"

#include "engine/core/Log.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ui/UIExtension.h"
#include "foundation/ui/WindowManagerV2.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/MaxInterstitialHelper.h"
#include "services/ads/MaxRewardedAdHelper.h"
#include "services/analytics/DotEvent.h"
#include "state/Global.h"

using engine::AdNetwork;
using INTERSTITIAL_PLACE = CommonEnum::INTERSTITIAL_PLACE;
using REWARDED_PLACE = CommonEnum::REWARDED_PLACE;

// Guards the creation and reset of the single instance; being recursive, it can be taken again by
// the thread that holds it.
std::recursive_mutex AdsPlayController::lock_;
std::unique_ptr<AdsPlayController> AdsPlayController::instance_;

namespace {

engine::Logger& log() {
    return engine::Log::Get("AdsPlayController");
}

constexpr const char* kNotReadyMessage = "The video is not avaiable,\nPlease try again later.";

}  // namespace

// The interval clock starts with the controller, so the first ordinary interstitial also has to
// wait. With an interval of 30, it is refused during the first 30 seconds.
AdsPlayController::AdsPlayController() : lastPlayTime(AdsSettings::Now()) {}

AdsPlayController& AdsPlayController::Instance() {
    std::lock_guard lock(lock_);
    if (!instance_) instance_.reset(new AdsPlayController());
    return *instance_;
}

void AdsPlayController::ResetForTests() {
    std::lock_guard lock(lock_);
    // The subscribed callback holds this controller's pointer, so it has to be removed before the
    // instance is destroyed.
    if (instance_ && instance_->bannerLoadedSubscription_)
        AdNetwork::OnBannerAdLoadedEvent().Unsubscribe(instance_->bannerLoadedSubscription_);
    instance_.reset();
}

void AdsPlayController::Init() {
    if (initialised_) {
        // Wiring twice would double every report and so every completion.
        log().warning("Init called again; the controller is wired once");
        return;
    }
    initialised_ = true;
    // The token is kept so that the first load, or a reset, can end the subscription; 0 means
    // there is none.
    bannerLoadedSubscription_ = AdNetwork::OnBannerAdLoadedEvent().Subscribe(
        [this](const std::string& unit, const engine::AdNetworkAdInfo& info) {
            OnBannerAdLoaded(unit, info);
        });
    MaxInterstitialHelper* interstitial = MaxInterstitialHelper::Instance();
    MaxRewardedAdHelper* rewarded = MaxRewardedAdHelper::Instance();
    interstitial->InitializeInterstitialAds();
    rewarded->InitializeRewardedAds();

    AdsSettings::StartAdSdkEvents("2.9.11.0");

    rewarded->onRewardedReceivedRewardEvent = [this](const std::string& unit,
                                                     const engine::AdNetworkReward& reward) {
        RewardedDidReceiveRewardHandler(unit, reward);
    };
    rewarded->onRewardedFailedEvent = [this](const std::string& unit, int code) {
        RewardedDidFailedHandler(unit, code);
    };
    rewarded->onRewardedHiddenEvent = [this](const std::string& unit) {
        RewardedDidHiddenHandler(unit);
    };
    interstitial->onInterstitialDisplayedEvent = [this](const std::string& unit) {
        InterstitialDidStartFinishHandler(unit);
    };
    interstitial->onInterstitialHiddenEvent = [this](const std::string& unit) {
        InterstitialDidHiddenHandler(unit);
    };
    interstitial->onInterstitialFailedEvent = [this](const std::string& unit, int code) {
        InterstitialDidFailedHandler(unit, code);
    };
}

// An empty ad unit id means that no banner is configured; creating and showing are then skipped.
bool AdsPlayController::IsBottomBannerValid() {
    return !AdsSettings::MaxBottomBannerAdUnitId().empty();
}

void AdsPlayController::TryCreateBanner() {
    // The flag lets ShowBanner be called repeatedly while the banner is created only once.
    if (!IsBottomBannerValid() || m_isBannerCreate) return;
    AdNetwork::CreateBanner(AdsSettings::MaxBottomBannerAdUnitId(),
                            engine::AdNetworkBannerPosition::BottomCenter);
    m_isBannerCreate = true;
}

void AdsPlayController::ShowBanner() {
    if (!IsBottomBannerValid()) return;
    TryCreateBanner();
    AdNetwork::ShowBanner(AdsSettings::MaxBottomBannerAdUnitId());
}

void AdsPlayController::HideBanner() {
    AdNetwork::HideBanner(AdsSettings::MaxBottomBannerAdUnitId());
}

void AdsPlayController::DestroyBanner() {
    AdNetwork::DestroyBanner(AdsSettings::MaxBottomBannerAdUnitId());
}

void AdsPlayController::OnBannerAdLoaded(const std::string&, const engine::AdNetworkAdInfo&) {
    log().debug("Banner loaded");
    // Only the first load counts.
    if (bannerLoadedSubscription_) {
        AdNetwork::OnBannerAdLoadedEvent().Unsubscribe(bannerLoadedSubscription_);
        bannerLoadedSubscription_ = 0;
    }
    Global::SetIsBannerActive(true);
}

// Works on the top view of the normal and the popup layer, so a popup and the window beneath it
// are blocked together. A layer without a view, or a view without a raycaster, is passed over.
void AdsPlayController::SetInputEnabled(bool enabled) {
    for (int distance :
         {WindowManagerV2::NormalWindowDistance, WindowManagerV2::PopUpWindowDistance}) {
        const WindowViewInfo* top = WindowManagerV2::GetTopView(distance);
        engine::GameObject* view = top ? top->View.Get() : nullptr;
        if (!view) continue;
        if (auto* raycaster = view->GetComponent<engine::GraphicRaycaster>())
            raycaster->SetEnabled(enabled);
    }
}

// Ends in one of three ways. When ads are skipped the completion gets true at once, as if the
// reward was earned. With a video ready, the answer comes later from the event handlers. With none
// ready, a dialog opens and answers false. startAction runs only in the second case, just before
// the video, and the interval gate is not consulted.
void AdsPlayController::StartPlayRewarded(REWARDED_PLACE place, Completion completion,
                                          std::function<void()> startAction) {
    if (AdsSettings::SkipAdBoolean()) {
        if (completion) completion(true);
        return;
    }
    MaxRewardedAdHelper* rewarded = MaxRewardedAdHelper::Instance();
    if (rewarded->IsReady()) {
        SetInputEnabled(false);
        rewardPlayType = place;
        // The place, the completion and the cleared reward flag must all be set before Show,
        // because the handlers read them. A flag left over from the last video would pay out for
        // one closed early.
        completeAction = std::move(completion);
        if (startAction) startAction();
        const std::string reason = GetReason(place);
        DotEvent::StartWatchVideo(reason, true);
        DotEvent::StartRewardVideo(reason);
        isRewardedReceivedReward = false;
        rewarded->Show();
        return;
    }
    DotEvent::RewardVideoNotReady();
    OpenNotReadyDialog(completion);
}

// The ordinary form obeys the interval and probability gate and gives no dialog when nothing is
// loaded.
void AdsPlayController::StartPlayInterstitial(INTERSTITIAL_PLACE place, Completion completion) {
    IntervalStartPlayInterstitial(place, std::move(completion), false, false);
}

// The incentive form bypasses the gate altogether and tells the player through a dialog when no ad
// is loaded.
void AdsPlayController::StartPlayIncentiveInterstitial(INTERSTITIAL_PLACE place,
                                                       Completion completion) {
    IntervalStartPlayInterstitial(place, std::move(completion), true, true);
}

void AdsPlayController::IntervalStartPlayInterstitial(INTERSTITIAL_PLACE place,
                                                      Completion completion,
                                                      bool needShowNotReadyDialog,
                                                      bool ignoreCheckInterval) {
    if (AdsSettings::SkipAdBoolean()) {
        if (completion) completion(true);
        return;
    }
    MaxInterstitialHelper* interstitial = MaxInterstitialHelper::Instance();
    // The gate comes before the readiness test, so a refusal is reported even if no ad is loaded.
    // When the interval is ignored, ShouldPlay is not called, so it neither draws a random number
    // nor reports a skip.
    if ((ignoreCheckInterval || ShouldPlay(place)) && interstitial->IsReady()) {
        SetInputEnabled(false);
        playType = place;
        completeAction = std::move(completion);
        const std::string reason = GetReason(place);
        DotEvent::StartIntVideo(reason);
        DotEvent::StartWatchVideo(reason, false);
        isInterstitialDisplayed = false;
        interstitial->Show();
        // The clock is set here and again when the ad is displayed and hidden, so in the normal
        // course the next interval counts from the moment the ad closes.
        lastPlayTime = AdsSettings::Now();
        return;
    }
    // Asked again on purpose: a refusal by the gate with nothing loaded reports both.
    if (!interstitial->IsReady()) {
        PostSkipWatchVideo("nofill");
        DotEvent::IntVideoNotReady();
        if (needShowNotReadyDialog) {
            // The dialog now owns the answer; going on to the last line would call the completion
            // a second time.
            OpenNotReadyDialog(completion);
            return;
        }
    }
    // Reached when the gate refused, or when nothing was loaded and no dialog was wanted. The
    // caller still gets its answer at once, so the game can go on.
    if (completion) completion(false);
}

// Applies two tests in order, each with its own skip reason. With an interval of 30, 12 seconds
// since the last ad is refused before any random number is drawn. After 40 seconds the ratio
// decides: at 0.3, a draw of 0.2 plays the ad and a draw of 0.45 does not.
bool AdsPlayController::ShouldPlay(INTERSTITIAL_PLACE place) {
    const double elapsed = std::chrono::duration<double>(AdsSettings::Now() - lastPlayTime).count();
    const QorSwitcherConfig& config = Global::RemoteConfig();
    if (elapsed < static_cast<double>(config.Interstitial_Play_Interval)) {
        PostSkipWatchVideo("inverval");
        return false;
    }
    // Places other than the two below keep the ratio of 1.0, so any draw under 1 lets them
    // through.
    double ratio = 1.0;
    if (place == INTERSTITIAL_PLACE::FinishCurrentFinger)
        ratio = AdsSettings::IsReleaseMode() ? config.Play_Interstitial_Radio_FinishFinger
                                             : config.Interstitial_Radio_FinishFinger;
    else if (place == INTERSTITIAL_PLACE::FinishSelectPose)
        ratio = AdsSettings::IsReleaseMode() ? config.Play_Interstitial_Radio_FinishSelectPose
                                             : config.Interstitial_Radio_FinishSelectPose;
    const float r = AdsSettings::RandomValue();
    // The comparison is strict, so a configured ratio of 0 turns the place off for every draw of
    // zero or more.
    if (ratio > r) return true;
    PostSkipWatchVideo("prob");
    return false;
}

// An enum value without a name is reported by its number, for example "7", so the event still
// carries a usable reason.
std::string AdsPlayController::GetReason(REWARDED_PLACE place) {
    const std::string_view name = CommonEnum::ToString(place);
    return name.empty() ? std::to_string(static_cast<int>(place)) : std::string(name);
}

std::string AdsPlayController::GetReason(INTERSTITIAL_PLACE place) {
    const std::string_view name = CommonEnum::ToString(place);
    return name.empty() ? std::to_string(static_cast<int>(place)) : std::string(name);
}

// The finish events are sent as soon as the ad is displayed, not when it closes. The completion
// waits for the hide event, which checks the flag set here.
void AdsPlayController::InterstitialDidStartFinishHandler(const std::string&) {
    isInterstitialDisplayed = true;
    lastPlayTime = AdsSettings::Now();
    const std::string reason = GetReason(playType);
    DotEvent::FinishIntVideo(reason);
    DotEvent::FinishWatchVideo(reason, false);
}

void AdsPlayController::InterstitialDidFailedHandler(const std::string&, int errorCode) {
    log().warning("InterstitialDidFailedHandler : errorCode : {}", errorCode);
    AdsSettings::LogEvent("InterstitialDidFailed", {{"reason", std::to_string(errorCode)}});
    // Being refused by the network still answers the caller, with false, so a flow waiting on the
    // ad can continue.
    Complete(false);
    SetInputEnabled(true);
}

void AdsPlayController::InterstitialDidHiddenHandler(const std::string&) {
    // Only an ad that was really displayed counts as played. A hide event without a display before
    // it gives input back but does not call the completion.
    if (isInterstitialDisplayed) Complete(true);
    SetInputEnabled(true);
    lastPlayTime = AdsSettings::Now();
}

// Earning the reward only sets the flag; the completion runs when the video is hidden, so the game
// does not move on while it still covers the screen.
void AdsPlayController::RewardedDidReceiveRewardHandler(const std::string&,
                                                        const engine::AdNetworkReward&) {
    isRewardedReceivedReward = true;
    SetInputEnabled(true);
}

void AdsPlayController::RewardedDidFailedHandler(const std::string&, int errorCode) {
    log().warning("RewardedDidFailedHandler : errorCode : {}", errorCode);
    AdsSettings::LogEvent("RewardedDidFailed", {{"reason", std::to_string(errorCode)}});
    SetInputEnabled(true);
}

// The reward flag decides the answer: a video closed before the reward event gives false. Only a
// rewarded one restarts the clock and so delays the next ordinary interstitial; one closed early
// leaves the interval as it was.
void AdsPlayController::RewardedDidHiddenHandler(const std::string&) {
    const std::string reason = GetReason(rewardPlayType);
    DotEvent::FinishWatchVideo(reason, true);
    DotEvent::FinishRewardVideo(reason);
    if (isRewardedReceivedReward) {
        lastPlayTime = AdsSettings::Now();
        Complete(true);
    } else {
        Complete(false);
    }
    SetInputEnabled(true);
}

void AdsPlayController::Complete(bool result) {
    // A copy: the completion may start the next ad, which replaces the slot.
    Completion completion = completeAction;
    if (completion) completion(result);
}

// Both buttons answer false, so the caller hears back whichever one is pressed. The lambdas hold
// their own copies of the completion, because the dialog is answered after the starting call has
// returned.
void AdsPlayController::OpenNotReadyDialog(const Completion& completion) {
    ZanCommon::DialogParams params;
    params.Mode = 1;
    params.Message = kNotReadyMessage;
    params.OnClickConfirm = [completion](const std::any&) {
        if (completion) completion(false);
    };
    params.OnClickCancel = [completion](const std::any&) {
        if (completion) completion(false);
    };
    UIExtension::OpenDialog(params);
}

// Skips are logged through the main-thread queue, with the reason copied into the queued function.
// Without a dispatcher the event is logged directly instead of being lost.
void AdsPlayController::PostSkipWatchVideo(const std::string& reason) {
    OrvaneMainThreadDispatcher* dispatcher = OrvaneMainThreadDispatcher::Instance();
    if (!dispatcher) {
        AdsSettings::LogEvent("SkipWatchVideo", {{"reason", reason}});
        return;
    }
    dispatcher->Enqueue(std::function<void()>([reason] {
                            AdsSettings::LogEvent("SkipWatchVideo", {{"reason", reason}});
                        }),
                        false);
}
