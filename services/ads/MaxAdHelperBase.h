#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "foundation/Singleton.h"
#include "services/ads/AdsSettings.h"

// What the interstitial and the rewarded wrapper share: one ad unit kept loaded, failed loads
// retried after 2^n seconds (n the unit's consecutive failures, no upper bound), the ready
// query and the show, each refusing an empty ad unit with an error log. The plug-in calls and
// the configured default unit come from the wrapper. Subscriptions to the plug-in's reports end
// with the component. Main thread.
template <class T>
class MaxAdHelperBase : public Singleton<T> {
public:
    // Consecutive load failures per ad unit.
    std::map<std::string, int> retryAttemptDic;
    // Cached default ad unit.
    std::string defaultAdUnitId;

    // The cached unit; read from the build configuration while the cache is empty.
    const std::string& DefaultAdUnitId() {
        if (defaultAdUnitId.empty()) defaultAdUnitId = ConfiguredAdUnitId();
        return defaultAdUnitId;
    }

    // Reloads the default unit (also the delayed reload after a failure, whichever unit failed).
    void LoadAd() { Load(DefaultAdUnitId()); }

    void Load(const std::string& adUnitId) {
        if (adUnitId.empty()) {
            Logger().error("Load adUnitId error");
            return;
        }
        PluginLoad(adUnitId);
    }

    // Loads each unit and starts its failure count; a unit already counted is an error and
    // keeps its count.
    void LoadAds(const std::vector<std::string>& adUnitIds) {
        for (const std::string& id : adUnitIds) {
            Load(id);
            if (!retryAttemptDic.emplace(id, 0).second)
                Logger().error("adUnitId:{} is already in the retry table", id);
        }
    }

    void Show() { Show(DefaultAdUnitId()); }
    void Show(const std::string& adUnitId) {
        if (adUnitId.empty()) {
            Logger().error("Show adUnitId error");
            return;
        }
        if (PluginIsReady(adUnitId)) PluginShow(adUnitId);
    }

    bool IsReady() { return IsReady(DefaultAdUnitId()); }
    bool IsReady(const std::string& adUnitId) {
        if (adUnitId.empty()) {
            Logger().error("IsReady adUnitId error");
            return false;
        }
        return PluginIsReady(adUnitId);
    }

protected:
    virtual std::string ConfiguredAdUnitId() const = 0;
    virtual void PluginLoad(const std::string& adUnitId) = 0;
    virtual bool PluginIsReady(const std::string& adUnitId) = 0;
    virtual void PluginShow(const std::string& adUnitId) = 0;
    virtual engine::Logger& Logger() const = 0;
    virtual const char* OwnerName() const = 0;

    void HandleLoaded(const std::string& adUnitId) { retryAttemptDic[adUnitId] = 0; }

    void HandleLoadFailed(const std::string& adUnitId, int errorCode) {
        Logger().error("adUnitId:{} load failed, errorCode:{}", adUnitId, errorCode);
        const int count = ++retryAttemptDic[adUnitId];
        if (count > 10)
            Logger().error("adUnitId:{} load failed more than {} times, errorCode:{}", adUnitId,
                           count, errorCode);
        Invoke(static_cast<float>(std::pow(2.0, count)));
    }

    // The delayed call of `LoadAd`, on this component's routines.
    void Invoke(float seconds) {
        if (AdsSettings::delayedCallOverride) {
            AdsSettings::delayedCallOverride(OwnerName(), seconds, [this] { LoadAd(); });
            return;
        }
        this->StartCoroutine(DelayedLoad(seconds));
    }

    // Subscribes to a plug-in report until the component goes.
    template <class Report, class Handler>
    void SubscribeTo(Report& report, Handler handler) {
        const int id = report.Subscribe(std::move(handler));
        subscriptions_.push_back([&report, id] { report.Unsubscribe(id); });
    }
    void DropSubscriptions() {
        for (auto& unsubscribe : subscriptions_) unsubscribe();
        subscriptions_.clear();
    }

    void OnDestroy() override {
        DropSubscriptions();
        Singleton<T>::OnDestroy();
    }

private:
    engine::Routine DelayedLoad(float seconds) {
        co_await engine::WaitForSeconds(seconds);
        LoadAd();
    }

    std::vector<std::function<void()>> subscriptions_;
};
