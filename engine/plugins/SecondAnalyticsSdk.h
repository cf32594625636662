#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Stand-in for the second analytics service's SDK: start-up, plain and counted events, and its
// game-level and economy calls. Every call is recorded as one entry; nothing reaches the
// network. Main thread.
class SecondAnalyticsSdk {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    struct Record {
        std::string call;  // "start", "setLogEnabled", "event", "countedEvent", "setUserLevel", ...
        std::string name;  // event name, level or item
        Attributes attributes;
        std::vector<std::string> args;  // the remaining arguments as text
    };

    static void Start(const std::string& appKey, const std::string& channel);
    static void SetLogEnabled(bool enabled);
    static void Event(const std::string& name);
    static void Event(const std::string& name, const Attributes& attributes);
    static void CountedEvent(const std::string& name, const Attributes& attributes, int number);
    static void SetUserLevel(int level);
    static void StartLevel(const std::string& level);
    static void FinishLevel(const std::string& level);
    static void FailLevel(const std::string& level);
    static void Buy(const std::string& item, int number, double price);
    static void Use(const std::string& item, int number, double price);
    static void Bonus(const std::string& item, int number, double price, int trigger);
    static void Bonus(double price, int trigger);

    static std::vector<Record> records();
    static void ResetForTests();
};

}  // namespace engine
