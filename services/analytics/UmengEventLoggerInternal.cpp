/*
 * Translates sink calls into calls of the second analytics SDK. Parameter sets pass through
 * IsValid and are flattened by Attributes, while level and item operations map straight onto one
 * SDK call each, apart from the bonus, which has two forms. Plain and counted events treat a bad
 * set differently: the first loses its parameters, the second is not sent.
 */
#include "services/analytics/UmengEventLoggerInternal.h"

#include "engine/core/Log.h"
#include "engine/plugins/SecondAnalyticsSdk.h"

namespace {

// A null set gives an empty list, which CalEvent relies on, and a missing value becomes an empty
// text.
engine::SecondAnalyticsSdk::Attributes Attributes(const EventParams* p) {
    engine::SecondAnalyticsSdk::Attributes a;
    if (p)
        for (const auto& [k, v] : *p) a.emplace_back(k, v.value_or(""));
    return a;
}

}  // namespace

void UmengEventLoggerInternal::ConfigUmeng(const std::string& appKey, const std::string& channelId,
                                           bool logSwitch) {
    engine::SecondAnalyticsSdk::Start(appKey, channelId);
    engine::SecondAnalyticsSdk::SetLogEnabled(logSwitch);
}

// Valid means at least one pair and no empty key. One bad key spoils the whole set: {"a":"1",
// "":"2"} is invalid, and so is an empty set.
bool UmengEventLoggerInternal::IsValid(const EventParams* parameters) {
    if (!parameters || parameters->empty()) return false;
    for (const auto& [k, v] : *parameters)
        if (k.empty()) return false;
    return true;
}

void UmengEventLoggerInternal::LogEvent(const std::string& eventName,
                                        const EventParams* parameters) {
    // The event still goes out under its name when the set is null, empty or has an empty key; the
    // good pairs of a bad set are lost with it.
    if (!IsValid(parameters))
        engine::SecondAnalyticsSdk::Event(eventName);
    else
        engine::SecondAnalyticsSdk::Event(eventName, Attributes(parameters));
}

void UmengEventLoggerInternal::CalEvent(const std::string& eventName, const EventParams* parameters,
                                        int number) {
    // Null and empty sets are tested first because IsValid refuses them too, yet they are fine
    // here and are counted without attributes. What remains is a set with an empty key, which is
    // logged and dropped.
    if (parameters && !parameters->empty() && !IsValid(parameters)) {
        engine::Log::Get("UmengEventLoggerInternal")
            .error("【Umeng CalEvent Error】eventName: {}", eventName);
        return;
    }
    engine::SecondAnalyticsSdk::CountedEvent(eventName, Attributes(parameters), number);
}

void UmengEventLoggerInternal::SetUserLevel(int level) {
    engine::SecondAnalyticsSdk::SetUserLevel(level);
}

void UmengEventLoggerInternal::OnStartGameLevel(const std::string& level) {
    engine::SecondAnalyticsSdk::StartLevel(level);
}

void UmengEventLoggerInternal::OnFinishGameLevel(const std::string& level) {
    engine::SecondAnalyticsSdk::FinishLevel(level);
}

void UmengEventLoggerInternal::OnFailGameLevel(const std::string& level) {
    engine::SecondAnalyticsSdk::FailLevel(level);
}

void UmengEventLoggerInternal::OnGameBuy(const std::string& item, int number, double price) {
    engine::SecondAnalyticsSdk::Buy(item, number, price);
}

void UmengEventLoggerInternal::OnGameUse(const std::string& item, int number, double price) {
    engine::SecondAnalyticsSdk::Use(item, number, price);
}

void UmengEventLoggerInternal::OnGameBonus(double price, int trigger, int num,
                                           const std::string& item) {
    // The item form needs both a count and a name. With num 3 and item "gem" the item is reported;
    // with num 0 or an empty item, just the price and trigger are.
    if (num != 0 && !item.empty())
        engine::SecondAnalyticsSdk::Bonus(item, num, price, trigger);
    else
        engine::SecondAnalyticsSdk::Bonus(price, trigger);
}
