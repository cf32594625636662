#pragma once

#include <functional>
#include <string>

#include "services/ads/MaxAdHelperBase.h"

// Keeps one interstitial of the configured ad unit loaded through the ad-network plug-in, shows
// it when asked and passes the plug-in's displayed, display-failed and closed reports to the ad
// policy through one delegate each. It holds no policy of its own. A persistent scene-object
// singleton ("MaxInterstitialHelper"); main thread.
class MaxInterstitialHelper : public MaxAdHelperBase<MaxInterstitialHelper> {
public:
    using InterstitialDelegate = std::function<void(const std::string& adUnitId)>;
    using InterstitialFailDelegate = std::function<void(const std::string& adUnitId, int code)>;
    using InterstitialHiddenDelegate = std::function<void(const std::string& adUnitId)>;

    // Single slots: assigning one replaces the previous listener.
    InterstitialDelegate onInterstitialDisplayedEvent;
    InterstitialFailDelegate onInterstitialFailedEvent;
    InterstitialHiddenDelegate onInterstitialHiddenEvent;

    // Subscribes to the plug-in's reports, starts an empty failure table and loads the default
    // unit. Run once; a second call only loads again.
    void InitializeInterstitialAds();

    // The plug-in's reports.
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, int errorCode);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnInterstitialHiddenEvent(const std::string& adUnitId);
    void OnInterstitialClickedEvent(const std::string& adUnitId);

protected:
    std::string ConfiguredAdUnitId() const override;
    void PluginLoad(const std::string& adUnitId) override;
    bool PluginIsReady(const std::string& adUnitId) override;
    void PluginShow(const std::string& adUnitId) override;
    engine::Logger& Logger() const override;
    const char* OwnerName() const override { return "MaxInterstitialHelper"; }

private:
    bool subscribed_ = false;
};
