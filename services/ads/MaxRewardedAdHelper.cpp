/*
 * Runs rewarded videos through the same load, retry and show logic as the interstitials, with one
 * more report: the granted reward. InitializeRewardedAds subscribes and requests the first load.
 * Displayed, display-failed and hidden reports request another load before their delegate is
 * called, while the reward report is only passed on.
 */
#include "services/ads/MaxRewardedAdHelper.h"

using engine::AdNetwork;

void MaxRewardedAdHelper::InitializeRewardedAds() {
    // Guards the subscriptions alone; the lines after the branch run on each call. A doubled
    // subscription would hand the same reward to the delegate twice.
    if (!subscribed_) {
        subscribed_ = true;
        SubscribeTo(AdNetwork::OnRewardedAdLoadedEvent(),
                    [this](const std::string& unit) { OnRewardedAdLoadedEvent(unit); });
        SubscribeTo(
            AdNetwork::OnRewardedAdLoadFailedEvent(),
            [this](const std::string& unit, int code) { OnRewardedAdLoadFailedEvent(unit, code); });
        SubscribeTo(AdNetwork::OnRewardedAdDisplayFailedEvent(),
                    [this](const std::string& unit, int code) {
                        OnRewardedAdFailedToDisplayEvent(unit, code);
                    });
        SubscribeTo(AdNetwork::OnRewardedAdDisplayedEvent(),
                    [this](const std::string& unit) { OnRewardedAdDisplayedEvent(unit); });
        SubscribeTo(AdNetwork::OnRewardedAdClickedEvent(),
                    [this](const std::string& unit) { OnRewardedAdClickedEvent(unit); });
        SubscribeTo(AdNetwork::OnRewardedAdHiddenEvent(),
                    [this](const std::string& unit) { OnRewardedAdHiddenEvent(unit); });
        SubscribeTo(AdNetwork::OnRewardedAdReceivedRewardEvent(),
                    [this](const std::string& unit, const engine::AdNetworkReward& reward) {
                        OnRewardedAdReceivedRewardEvent(unit, reward);
                    });
    } else {
        Logger().warning("InitializeRewardedAds called again; reports stay subscribed once");
    }
    // The displayed and reward delegates are emptied on each call, so they have to be assigned
    // afterwards; the failed and hidden ones are left as they were.
    onRewardedDisplayedEvent = nullptr;
    onRewardedReceivedRewardEvent = nullptr;
    // Forgets earlier failures: a unit that had reached a wait of 16 seconds starts again at 2.
    retryAttemptDic.clear();
    // With no unit configured this logs an error and requests nothing, so no failure report
    // follows and no retry is scheduled.
    Load(DefaultAdUnitId());
}

void MaxRewardedAdHelper::OnRewardedAdLoadedEvent(const std::string& adUnitId) {
    HandleLoaded(adUnitId);
}

void MaxRewardedAdHelper::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, int errorCode) {
    HandleLoadFailed(adUnitId, errorCode);
}

void MaxRewardedAdHelper::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                                           int errorCode) {
    // Requested before the delegate is called, so the load is already under way if the listener
    // asks for another video.
    Load(adUnitId);
    if (onRewardedFailedEvent) onRewardedFailedEvent(adUnitId, errorCode);
}

void MaxRewardedAdHelper::OnRewardedAdDisplayedEvent(const std::string& adUnitId) {
    Load(adUnitId);  // the next one starts loading before the policy hears of this one
    if (onRewardedDisplayedEvent) onRewardedDisplayedEvent(adUnitId);
}

void MaxRewardedAdHelper::OnRewardedAdClickedEvent(const std::string&) {}

void MaxRewardedAdHelper::OnRewardedAdHiddenEvent(const std::string& adUnitId) {
    // The displayed report has already requested a load for this unit; closing the video requests
    // one again.
    Load(adUnitId);
    if (onRewardedHiddenEvent) onRewardedHiddenEvent(adUnitId);
}

void MaxRewardedAdHelper::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                                          const engine::AdNetworkReward& reward) {
    // Hidden is a separate report that carries no reward, so a listener that needs the outcome
    // when the video closes has to remember this call.
    if (onRewardedReceivedRewardEvent) onRewardedReceivedRewardEvent(adUnitId, reward);
}

std::string MaxRewardedAdHelper::ConfiguredAdUnitId() const {
    return AdsSettings::MaxRewardedAdUnitId();
}

void MaxRewardedAdHelper::PluginLoad(const std::string& adUnitId) {
    AdNetwork::LoadRewardedAd(adUnitId);
}

// Asked by the base before each show; a unit that is not ready makes Show return without a log or
// a delegate call.
bool MaxRewardedAdHelper::PluginIsReady(const std::string& adUnitId) {
    return AdNetwork::IsRewardedAdReady(adUnitId);
}

void MaxRewardedAdHelper::PluginShow(const std::string& adUnitId) {
    AdNetwork::ShowRewardedAd(adUnitId);
}

engine::Logger& MaxRewardedAdHelper::Logger() const {
    return engine::Log::Get("MaxRewardedAdHelper");
}
