#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/plugins/AdNetwork.h"
#include "foundation/CommonEnum.h"

// The one place where the game decides whether an ad is shown, shows it and tells the caller
// how it ended. It owns the bottom banner (creation, display, the flag that says it shows),
// rewarded videos (unlocks, the raised coin reward) and interstitials after a finished finger
// and after the posted design, gated by a minimum interval and a per-place probability from the
// remote switches. While a full-screen ad plays, the top views stop taking touches. It sends the
// ad analytics events. Between the screens and the two ad wrappers; banner calls go straight to
// the ad-network plug-in. One per process; main thread (the getter is safe from any thread).
class AdsPlayController {
public:
    using Completion = std::function<void(bool)>;

    // The place of the interstitial shown last; `Unknow` until the first one.
    CommonEnum::INTERSTITIAL_PLACE playType = CommonEnum::INTERSTITIAL_PLACE::Unknow;
    // The place of the rewarded video shown last.
    CommonEnum::REWARDED_PLACE rewardPlayType = CommonEnum::REWARDED_PLACE::Unknow;
    // Completion of the ad in progress: one slot for both kinds, replaced by each show.
    Completion completeAction;
    // Local time of the last play (set at creation, see the show and end handlers).
    std::chrono::system_clock::time_point lastPlayTime;
    bool isInterstitialDisplayed = false;
    bool isRewardedReceivedReward = false;

    static AdsPlayController& Instance();

    bool isBannerCreate() const { return m_isBannerCreate; }

    // Wires the controller to the ad network, once, when the plug-in reports itself initialised.
    void Init();

    // The banner may exist only when a bottom banner ad unit is configured.
    static bool IsBottomBannerValid();
    void TryCreateBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    // Switches touches of the top normal window view and the top pop-up view on or off.
    void SetInputEnabled(bool enabled);

    // Plays a rewarded video; the completion gets true when the reward was granted.
    void StartPlayRewarded(CommonEnum::REWARDED_PLACE place, Completion completion,
                           std::function<void()> startAction = nullptr);
    void StartPlayInterstitial(CommonEnum::INTERSTITIAL_PLACE place, Completion completion);
    void StartPlayIncentiveInterstitial(CommonEnum::INTERSTITIAL_PLACE place,
                                        Completion completion);
    void IntervalStartPlayInterstitial(CommonEnum::INTERSTITIAL_PLACE place, Completion completion,
                                       bool needShowNotReadyDialog, bool ignoreCheckInterval);

    // The interval and probability gate.
    bool ShouldPlay(CommonEnum::INTERSTITIAL_PLACE place);

    // The member's name, or the value in decimal when it has none.
    static std::string GetReason(CommonEnum::REWARDED_PLACE place);
    static std::string GetReason(CommonEnum::INTERSTITIAL_PLACE place);

    // Reports of the plug-in and the wrappers.
    void OnBannerAdLoaded(const std::string& adUnitId, const engine::AdNetworkAdInfo& adInfo);
    void InterstitialDidStartFinishHandler(const std::string& adUnitId);
    void InterstitialDidFailedHandler(const std::string& adUnitId, int errorCode);
    void InterstitialDidHiddenHandler(const std::string& adUnitId);
    void RewardedDidReceiveRewardHandler(const std::string& adUnitId,
                                         const engine::AdNetworkReward& reward);
    void RewardedDidFailedHandler(const std::string& adUnitId, int errorCode);
    void RewardedDidHiddenHandler(const std::string& adUnitId);

    // A fresh controller for the next Instance() (tests).
    static void ResetForTests();

private:
    AdsPlayController();
    void Complete(bool result);
    void OpenNotReadyDialog(const Completion& completion);
    static void PostSkipWatchVideo(const std::string& reason);

    bool m_isBannerCreate = false;
    bool initialised_ = false;
    int bannerLoadedSubscription_ = 0;

    static std::recursive_mutex lock_;
    static std::unique_ptr<AdsPlayController> instance_;
};
