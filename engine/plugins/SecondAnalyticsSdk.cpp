/*
 * Turns each analytics call into one Record appended to a process-wide list, which records() hands
 * back as a copy and ResetForTests empties. The public methods differ only in how they split their
 * arguments between name, attributes and text args; Add does the appending. No lock guards the
 * list, so callers have to stay on one thread.
 */
#include "engine/plugins/SecondAnalyticsSdk.h"

#include <spdlog/fmt/fmt.h>

namespace engine {

namespace {

std::vector<SecondAnalyticsSdk::Record>& R() {
    static std::vector<SecondAnalyticsSdk::Record> r;
    return r;
}

void Add(std::string call, std::string name, SecondAnalyticsSdk::Attributes attributes = {},
         std::vector<std::string> args = {}) {
    R().push_back({std::move(call), std::move(name), std::move(attributes), std::move(args)});
}

// fmt writes the shortest text that reads back as the same double: 0.99 is recorded as "0.99",
// where std::to_string would give "0.990000".
std::string Num(double v) {
    return fmt::format("{}", v);
}

}  // namespace

void SecondAnalyticsSdk::Start(const std::string& appKey, const std::string& channel) {
    Add("start", "", {}, {appKey, channel});
}

void SecondAnalyticsSdk::SetLogEnabled(bool enabled) {
    Add("setLogEnabled", "", {}, {enabled ? "true" : "false"});
}

void SecondAnalyticsSdk::Event(const std::string& name) {
    Add("event", name);
}

void SecondAnalyticsSdk::Event(const std::string& name, const Attributes& attributes) {
    Add("event", name, attributes);
}

void SecondAnalyticsSdk::CountedEvent(const std::string& name, const Attributes& attributes,
                                      int number) {
    Add("countedEvent", name, attributes, {std::to_string(number)});
}

// The level becomes the record's name, not an argument: SetUserLevel(7) gives name "7" and empty
// args.
void SecondAnalyticsSdk::SetUserLevel(int level) {
    Add("setUserLevel", std::to_string(level));
}

void SecondAnalyticsSdk::StartLevel(const std::string& level) {
    Add("startLevel", level);
}

void SecondAnalyticsSdk::FinishLevel(const std::string& level) {
    Add("finishLevel", level);
}

void SecondAnalyticsSdk::FailLevel(const std::string& level) {
    Add("failLevel", level);
}

void SecondAnalyticsSdk::Buy(const std::string& item, int number, double price) {
    Add("buy", item, {}, {std::to_string(number), Num(price)});
}

void SecondAnalyticsSdk::Use(const std::string& item, int number, double price) {
    Add("use", item, {}, {std::to_string(number), Num(price)});
}

void SecondAnalyticsSdk::Bonus(const std::string& item, int number, double price, int trigger) {
    Add("bonus", item, {}, {std::to_string(number), Num(price), std::to_string(trigger)});
}

// Shares the call name "bonus" with the overload above; an empty name and two args instead of
// three tell the two apart.
void SecondAnalyticsSdk::Bonus(double price, int trigger) {
    Add("bonus", "", {}, {Num(price), std::to_string(trigger)});
}

std::vector<SecondAnalyticsSdk::Record> SecondAnalyticsSdk::records() {
    return R();
}

void SecondAnalyticsSdk::ResetForTests() {
    R().clear();
}

}  // namespace engine
