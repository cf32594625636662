#pragma once

#include "services/analytics/IUmengEventLoggerInternal.h"

// The binding over the second analytics SDK. A parameter set that is null, empty or has an empty
// key is invalid: a plain event then goes out bare, and a counted one is refused with an error.
class UmengEventLoggerInternal : public IUmengEventLoggerInternal {
public:
    void ConfigUmeng(const std::string& appKey, const std::string& channelId,
                     bool logSwitch) override;
    void LogEvent(const std::string& eventName, const EventParams* parameters) override;
    void CalEvent(const std::string& eventName, const EventParams* parameters, int number) override;
    void SetUserLevel(int level) override;
    void OnStartGameLevel(const std::string& level) override;
    void OnFinishGameLevel(const std::string& level) override;
    void OnFailGameLevel(const std::string& level) override;
    void OnGameBuy(const std::string& item, int number, double price) override;
    void OnGameUse(const std::string& item, int number, double price) override;
    void OnGameBonus(double price, int trigger, int num, const std::string& item) override;

    static bool IsValid(const EventParams* parameters);
};
