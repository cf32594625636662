#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
void LogAdNetworkListenerError(const char* what);
}

// The ad network's description of a served ad.
struct AdNetworkAdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;
};

// What a rewarded video grants.
struct AdNetworkReward {
    std::string Label;
    int Amount = 0;
};

// Where a banner is anchored on the screen.
enum class AdNetworkBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// One report of the ad network, with the listeners subscribed to it. Subscribing returns an id
// for Unsubscribe; a listener may unsubscribe itself (or others) while the report is raised, the
// change applies at once. A listener that throws is logged and the others still hear it.
template <class... Args>
class AdNetworkReport {
public:
    using Listener = std::function<void(Args...)>;

    int Subscribe(Listener listener) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void Unsubscribe(int id) {
        for (auto& entry : listeners_)
            if (entry.first == id) entry.second = nullptr;
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& entry : listeners_) n += entry.second ? 1 : 0;
        return n;
    }
    void Raise(Args... args) {
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
            Listener copy = listeners_[i].second;
            if (!copy) continue;
            try {
                copy(args...);
            } catch (const std::exception& e) {
                LogListenerError(e.what());
            } catch (...) {
                LogListenerError("unknown error");
            }
        }
        std::erase_if(listeners_, [](const auto& entry) { return !entry.second; });
    }
    void Clear() { listeners_.clear(); }

private:
    static void LogListenerError(const char* what) { detail::LogAdNetworkListenerError(what); }
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

// Stand-in for the ad-network mediation plug-in: interstitials and rewarded videos per ad unit,
// and a bottom banner. Nothing reaches a network. A load is answered after the configured delay,
// filled with the configured probability; a shown ad covers the window with an ad screen (a
// full-screen overlay with a close control) for its duration and then closes on its own, so a
// headless run completes it too. A rewarded video grants its reward when it ran to its end;
// closing it early forfeits the reward. Reports come on the main thread, from the stand-in's
// frame stage, never inside the call that caused them. Every call and report is recorded so
// tests can assert them. The stand-in keeps its own clock, advanced by the frame (unscaled time)
// or by `Advance`. Main thread only.
class AdNetwork {
public:
    // Error codes of the reports.
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -1;
    static constexpr int kAlreadyShowing = -23;

    // --- plug-in operations ---
    static void SetSdkKey(const std::string& key);
    // Initialised is reported on the next tick.
    static void InitializeSdk();
    static bool IsInitialized();

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "");

    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "");

    static void CreateBanner(const std::string& adUnitId, AdNetworkBannerPosition position);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static void DestroyBanner(const std::string& adUnitId);

    // --- reports ---
    static AdNetworkReport<>& OnSdkInitializedEvent();
    static AdNetworkReport<const std::string&>& OnInterstitialLoadedEvent();
    static AdNetworkReport<const std::string&, int>& OnInterstitialLoadFailedEvent();
    static AdNetworkReport<const std::string&>& OnInterstitialDisplayedEvent();
    static AdNetworkReport<const std::string&, int>& OnInterstitialDisplayFailedEvent();
    static AdNetworkReport<const std::string&>& OnInterstitialHiddenEvent();
    static AdNetworkReport<const std::string&>& OnInterstitialClickedEvent();
    static AdNetworkReport<const std::string&>& OnRewardedAdLoadedEvent();
    static AdNetworkReport<const std::string&, int>& OnRewardedAdLoadFailedEvent();
    static AdNetworkReport<const std::string&, int>& OnRewardedAdDisplayFailedEvent();
    static AdNetworkReport<const std::string&>& OnRewardedAdDisplayedEvent();
    static AdNetworkReport<const std::string&>& OnRewardedAdClickedEvent();
    static AdNetworkReport<const std::string&>& OnRewardedAdHiddenEvent();
    static AdNetworkReport<const std::string&, const AdNetworkReward&>&
    OnRewardedAdReceivedRewardEvent();
    static AdNetworkReport<const std::string&, const AdNetworkAdInfo&>& OnBannerAdLoadedEvent();

    // --- simulation settings ---
    // Probability (0..1) that a load is filled; 1 by default.
    static void SetFillRate(double rate);
    // Seconds from a load to its answer; 1 by default.
    static void SetLoadDelay(float seconds);
    // Seconds an ad screen stays up before it closes on its own; 5 by default.
    static void SetShowDuration(float seconds);
    // The next shows fail to display with `code` (0: they display).
    static void SetDisplayFailureCode(int code);
    // Whether a rewarded video that ran to its end grants its reward; true by default.
    static void SetGrantsReward(bool grants);
    static void SetReward(AdNetworkReward reward);
    // Whether shows put the ad screen into the window; true by default.
    static void SetShowsOverlay(bool shows);
    static void SetRandomSeed(unsigned seed);

    // --- driving and inspection ---
    // Moves the stand-in's clock and delivers what fell due (the frame stage calls it).
    static void Advance(float seconds);
    // The close control of the ad screen: ends the ad on show now.
    static void CloseAd();
    static bool IsAdShowing();
    static bool IsBannerCreated(const std::string& adUnitId);
    static bool IsBannerShowing(const std::string& adUnitId);
    // The key the game set (never logged).
    static std::string SdkKey();
    // Calls as "Operation" or "Operation:unit" (banner creation adds ":" and the position).
    static std::vector<std::string> Calls();
    // Reports as "Report:unit" (with ":" and the code for failures).
    static std::vector<std::string> Reports();
    static void ClearRecords();

    // Back to the defaults: no listeners, no state, no records.
    static void ResetForTests();
};

}  // namespace engine
