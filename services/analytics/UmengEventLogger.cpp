/*
 * Forwards events and game operations to one shared binding, and does nothing while there is none.
 * A factory must be registered under its class name before ConfigUmeng runs, since that is where
 * the binding is created. The binding, key and channel are static, so all instances of the sink
 * share them.
 */
#include "services/analytics/UmengEventLogger.h"

#include <map>

namespace {

std::map<std::string, UmengEventLogger::BindingFactory>& Bindings() {
    // Built on first use, so a registration made during static initialisation finds the map ready.
    static std::map<std::string, UmengEventLogger::BindingFactory> b;
    return b;
}

IUmengEventLoggerInternal* Binding() {
    return UmengEventLogger::umengEventLoggerInternal.get();
}

}  // namespace

void UmengEventLogger::RegisterBinding(const std::string& className, BindingFactory factory) {
    // Registering a name again replaces its earlier factory.
    Bindings()[className] = std::move(factory);
}

void UmengEventLogger::UnregisterBinding(const std::string& className) {
    // Removes just the factory; a binding it has already made stays in use.
    Bindings().erase(className);
}

void UmengEventLogger::ConfigUmeng(const std::string& appKey, const std::string& channelId,
                                   bool logSwitch) {
    // Key and channel are kept even when no binding is found.
    UMENG_APP_KEY = appKey;
    CHANNEL_ID = channelId;
    auto it = Bindings().find("UmengEventLoggerInternal");
    // With no usable factory, a binding from an earlier call stays and is configured again below.
    // With one, each call replaces the old binding by a new object.
    if (it != Bindings().end() && it->second) umengEventLoggerInternal = it->second();
    if (auto* b = Binding()) b->ConfigUmeng(UMENG_APP_KEY, CHANNEL_ID, logSwitch);
}

void UmengEventLogger::LogEvent(const std::string& eventName, const std::optional<std::string>& key,
                                const std::optional<std::string>& value) {
    auto* b = Binding();
    if (!b) return;
    EventParams p;
    p.SetValue(key.value_or(""), value);  // a missing key makes the set invalid: a bare event
    b->LogEvent(eventName, &p);
}

void UmengEventLogger::LogEvent(const std::string& eventName, const EventParams* parameters) {
    // A null set is passed on, since the binding reads it as an event without parameters.
    if (auto* b = Binding()) b->LogEvent(eventName, parameters);
}

void UmengEventLogger::calEvent(const std::string& eventName, const std::optional<std::string>& key,
                                const std::optional<std::string>& value, int number) {
    auto* b = Binding();
    if (!b) return;
    EventParams p;
    p.SetValue(key.value_or(""), value);
    b->CalEvent(eventName, &p, number);
}

void UmengEventLogger::calEvent(const std::string& eventName, const EventParams* parameters,
                                int number) {
    // Unlike LogEvent above, a counted event with a null set is dropped here and does not reach
    // the binding.
    if (!parameters) return;
    if (auto* b = Binding()) b->CalEvent(eventName, parameters, number);
}

// The game operations from here on share one pattern: fetch the binding, then forward the
// arguments unchanged or skip the call.
void UmengEventLogger::SetUserLevel(int level) {
    if (auto* b = Binding()) b->SetUserLevel(level);
}
void UmengEventLogger::OnStartGameLevel(const std::string& level) {
    if (auto* b = Binding()) b->OnStartGameLevel(level);
}
void UmengEventLogger::OnFinishGameLevel(const std::string& level) {
    if (auto* b = Binding()) b->OnFinishGameLevel(level);
}
void UmengEventLogger::OnFailGameLevel(const std::string& level) {
    if (auto* b = Binding()) b->OnFailGameLevel(level);
}
void UmengEventLogger::OnGameBuy(const std::string& item, int number, double price) {
    if (auto* b = Binding()) b->OnGameBuy(item, number, price);
}
void UmengEventLogger::OnGameUse(const std::string& item, int number, double price) {
    if (auto* b = Binding()) b->OnGameUse(item, number, price);
}
void UmengEventLogger::OnGameBonus(double price, int trigger, int num, const std::string& item) {
    if (auto* b = Binding()) b->OnGameBonus(price, trigger, num, item);
}

void UmengEventLogger::ResetForTests() {
    // Registered factories survive the reset, so a later ConfigUmeng can create the binding again.
    umengEventLoggerInternal.reset();
    UMENG_APP_KEY.clear();
    CHANNEL_ID.clear();
}
