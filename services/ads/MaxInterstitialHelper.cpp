/*
 * Connects the ad network's interstitial calls and reports to the shared load, retry and show
 * logic of the base. InitializeInterstitialAds subscribes and requests the first load; from then
 * on a displayed, display-failed or hidden report requests another load and then calls its
 * delegate, if one is set. Loaded and load-failed reports stay inside, where they drive the
 * failure count and the delayed reload.
 */
#include "services/ads/MaxInterstitialHelper.h"

#include "engine/plugins/AdNetwork.h"

using engine::AdNetwork;

void MaxInterstitialHelper::InitializeInterstitialAds() {
    // Without the flag a second call would add a second set of handlers and each report would be
    // handled twice. The lambdas capture this, so they rely on the base dropping the subscriptions
    // in OnDestroy.
    if (!subscribed_) {
        subscribed_ = true;
        SubscribeTo(AdNetwork::OnInterstitialLoadedEvent(),
                    [this](const std::string& unit) { OnInterstitialLoadedEvent(unit); });
        SubscribeTo(AdNetwork::OnInterstitialLoadFailedEvent(),
                    [this](const std::string& unit, int code) {
                        OnInterstitialLoadFailedEvent(unit, code);
                    });
        SubscribeTo(AdNetwork::OnInterstitialDisplayedEvent(),
                    [this](const std::string& unit) { OnInterstitialDisplayedEvent(unit); });
        SubscribeTo(AdNetwork::OnInterstitialDisplayFailedEvent(),
                    [this](const std::string& unit, int code) {
                        OnInterstitialAdFailedToDisplayEvent(unit, code);
                    });
        SubscribeTo(AdNetwork::OnInterstitialHiddenEvent(),
                    [this](const std::string& unit) { OnInterstitialHiddenEvent(unit); });
        SubscribeTo(AdNetwork::OnInterstitialClickedEvent(),
                    [this](const std::string& unit) { OnInterstitialClickedEvent(unit); });
    } else {
        Logger().warning("InitializeInterstitialAds called again; reports stay subscribed once");
    }
    retryAttemptDic.clear();
    // Runs on repeated calls too, so a displayed listener has to be assigned after this method.
    // The failed and hidden delegates keep their listeners.
    onInterstitialDisplayedEvent = nullptr;
    Load(DefaultAdUnitId());
}

void MaxInterstitialHelper::OnInterstitialLoadedEvent(const std::string& adUnitId) {
    // Puts the unit's count back to 0: after failures that waited 2, 4 and 8 seconds, the next
    // failure waits 2 seconds again.
    HandleLoaded(adUnitId);
}

void MaxInterstitialHelper::OnInterstitialLoadFailedEvent(const std::string& adUnitId,
                                                          int errorCode) {
    HandleLoadFailed(adUnitId, errorCode);
}

void MaxInterstitialHelper::OnInterstitialDisplayedEvent(const std::string& adUnitId) {
    Load(adUnitId);  // the next one starts loading before the policy hears of this one
    if (onInterstitialDisplayedEvent) onInterstitialDisplayedEvent(adUnitId);
}

void MaxInterstitialHelper::OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                                                 int errorCode) {
    // A display failure does not touch the failure count, so the new load is requested at once,
    // without a delay.
    Load(adUnitId);
    if (onInterstitialFailedEvent) onInterstitialFailedEvent(adUnitId, errorCode);
}

void MaxInterstitialHelper::OnInterstitialHiddenEvent(const std::string& adUnitId) {
    Load(adUnitId);
    if (onInterstitialHiddenEvent) onInterstitialHiddenEvent(adUnitId);
}

void MaxInterstitialHelper::OnInterstitialClickedEvent(const std::string&) {}

std::string MaxInterstitialHelper::ConfiguredAdUnitId() const {
    return AdsSettings::MaxInterstitialAdUnitId();
}

void MaxInterstitialHelper::PluginLoad(const std::string& adUnitId) {
    AdNetwork::LoadInterstitial(adUnitId);
}

bool MaxInterstitialHelper::PluginIsReady(const std::string& adUnitId) {
    return AdNetwork::IsInterstitialReady(adUnitId);
}

// The base's Show gets here only if PluginIsReady returned true. Otherwise nothing is shown and no
// delegate is called, so a caller waiting for one needs to check IsReady first.
void MaxInterstitialHelper::PluginShow(const std::string& adUnitId) {
    AdNetwork::ShowInterstitial(adUnitId);
}

engine::Logger& MaxInterstitialHelper::Logger() const {
    return engine::Log::Get("MaxInterstitialHelper");
}
