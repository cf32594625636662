#pragma once

#include <functional>
#include <string>

#include "engine/plugins/AdNetwork.h"
#include "services/ads/MaxAdHelperBase.h"

// The twin of MaxInterstitialHelper for rewarded videos: keeps one video of the configured ad
// unit loaded, shows it, and passes the plug-in's displayed, reward, display-failed and closed
// reports on through one delegate each. A persistent scene-object singleton
// ("MaxRewardedAdHelper"); main thread.
class MaxRewardedAdHelper : public MaxAdHelperBase<MaxRewardedAdHelper> {
public:
    using RewardedDelegate = std::function<void(const std::string& adUnitId)>;
    using ReceivedRewardDelegate =
        std::function<void(const std::string& adUnitId, const engine::AdNetworkReward& reward)>;
    using RewardFailedDelegate = std::function<void(const std::string& adUnitId, int code)>;
    using RewardHiddenDelegate = std::function<void(const std::string& adUnitId)>;

    // Single slots: assigning one replaces the previous listener.
    RewardedDelegate onRewardedDisplayedEvent;
    ReceivedRewardDelegate onRewardedReceivedRewardEvent;
    RewardFailedDelegate onRewardedFailedEvent;
    RewardHiddenDelegate onRewardedHiddenEvent;

    // Subscribes to the plug-in's reports, clears the displayed and reward delegates, starts an
    // empty failure table and loads the default unit. Run once; a second call only loads again.
    void InitializeRewardedAds();

    // The plug-in's reports.
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                         const engine::AdNetworkReward& reward);

protected:
    std::string ConfiguredAdUnitId() const override;
    void PluginLoad(const std::string& adUnitId) override;
    bool PluginIsReady(const std::string& adUnitId) override;
    void PluginShow(const std::string& adUnitId) override;
    engine::Logger& Logger() const override;
    const char* OwnerName() const override { return "MaxRewardedAdHelper"; }

private:
    bool subscribed_ = false;
};
