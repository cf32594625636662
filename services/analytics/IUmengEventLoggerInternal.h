#pragma once

#include <string>

#include "services/analytics/EventParams.h"

// The binding to the second analytics service's SDK. It is optional: the sink finds it by class
// name at run time and works as a no-op without it.
class IUmengEventLoggerInternal {
public:
    virtual ~IUmengEventLoggerInternal() = default;
    virtual void ConfigUmeng(const std::string& appKey, const std::string& channelId,
                             bool logSwitch) = 0;
    virtual void LogEvent(const std::string& eventName, const EventParams* parameters) = 0;
    virtual void CalEvent(const std::string& eventName, const EventParams* parameters,
                          int number) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void OnStartGameLevel(const std::string& level) = 0;
    virtual void OnFinishGameLevel(const std::string& level) = 0;
    virtual void OnFailGameLevel(const std::string& level) = 0;
    virtual void OnGameBuy(const std::string& item, int number, double price) = 0;
    virtual void OnGameUse(const std::string& item, int number, double price) = 0;
    virtual void OnGameBonus(double price, int trigger, int num, const std::string& item) = 0;
};
