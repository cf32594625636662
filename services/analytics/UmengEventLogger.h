#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/analytics/IEventLogger.h"
#include "services/analytics/IUmengEventLoggerInternal.h"

// Sink for the second analytics service. Its SDK binding is optional and looked up by class name
// when the service is configured; without it every operation is skipped.
class UmengEventLogger : public IEventLogger {
public:
    static inline std::unique_ptr<IUmengEventLoggerInternal> umengEventLoggerInternal;
    static inline std::string UMENG_APP_KEY;
    static inline std::string CHANNEL_ID;

    // Keeps key and channel, finds the binding "UmengEventLoggerInternal" and configures it.
    static void ConfigUmeng(const std::string& appKey, const std::string& channelId,
                            bool logSwitch);

    // The optional bindings that can be found by class name (RegisterAnalyticsTypes adds ours).
    using BindingFactory = std::function<std::unique_ptr<IUmengEventLoggerInternal>()>;
    static void RegisterBinding(const std::string& className, BindingFactory factory);
    static void UnregisterBinding(const std::string& className);

    void LogEvent(const std::string& eventName, const std::optional<std::string>& key,
                  const std::optional<std::string>& value) override;
    void LogEvent(const std::string& eventName, const EventParams* parameters) override;
    void calEvent(const std::string& eventName, const std::optional<std::string>& key,
                  const std::optional<std::string>& value, int number) override;
    void calEvent(const std::string& eventName, const EventParams* parameters, int number) override;

    static void SetUserLevel(int level);
    static void OnStartGameLevel(const std::string& level);
    static void OnFinishGameLevel(const std::string& level);
    static void OnFailGameLevel(const std::string& level);
    static void OnGameBuy(const std::string& item, int number, double price);
    static void OnGameUse(const std::string& item, int number, double price);
    static void OnGameBonus(double price, int trigger, int num, const std::string& item);
    // Launch and ad reports this service does not take.
    void xiTrackFirstLaunch() {}
    void xiTrackLaunch() {}
    void xiTrackNativeAdsImpression() {}
    void xiTrackNativeAdsClick() {}
    void xiTrackInterstitialImpression() {}
    void xiTrackWatchingVideo() {}

    // No binding, key or channel (tests).
    static void ResetForTests();
};
