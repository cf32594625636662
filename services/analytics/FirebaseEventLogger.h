#pragma once

#include "services/analytics/IEventLogger.h"

// An inert sink kept for the game operations it shares with the second analytics service;
// nothing registers it, and it swallows every event.
class FirebaseEventLogger : public IEventLogger {
public:
    void LogEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&) override {}
    void LogEvent(const std::string&, const EventParams*) override {}
    void calEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&, int) override {}
    void calEvent(const std::string&, const EventParams*, int) override {}

    void SetUserLevel(int) {}
    void OnStartGameLevel(const std::string&) {}
    void OnFinishGameLevel(const std::string&) {}
    void OnFailGameLevel(const std::string&) {}
    void OnGameBuy(const std::string&, int, double) {}
    void OnGameUse(const std::string&, int, double) {}
    void OnGameBonus(double, int, int, const std::string&) {}
};
