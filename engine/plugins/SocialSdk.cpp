/*
 * Keeps everything the game tells the social SDK in one process-wide State, which the record
 * getters read back as copies. Init, GetAppLink and SimulateGameShown call the game's callbacks
 * directly, before they return. SetInitFails and SetDeepLink therefore have to come before the
 * call whose outcome they shape.
 */
#include "engine/plugins/SocialSdk.h"

namespace engine {

namespace {

struct State {
    bool initialized = false;
    bool initFails = false;
    std::string deepLink;
    std::vector<std::string> initAppIds;
    std::string locale;
    int activations = 0;
    std::vector<SocialSdk::AppEvent> events;
    // Empty until the game sets it, so "never told" stays distinct from false.
    std::optional<bool> advertiserTracking;
    std::function<void(bool)> onHideUnity;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool SocialSdk::IsInitialized() {
    return S().initialized;
}

void SocialSdk::Init(const std::string& appId, const std::string& locale,
                     std::function<void(bool shown)> onHideUnity,
                     std::function<void()> onInitComplete) {
    S().initAppIds.push_back(appId);
    S().locale = locale;
    S().onHideUnity = std::move(onHideUnity);
    // Set before the callback runs, so IsInitialized already gives the outcome inside
    // onInitComplete. The callback also runs after a failed start; it has to ask IsInitialized to
    // tell.
    S().initialized = !S().initFails;
    if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp() {
    ++S().activations;
}

void SocialSdk::GetAppLink(const std::function<void(const std::string& url)>& callback) {
    // Without a configured link the callback still runs, with an empty url.
    if (callback) callback(S().deepLink);
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            Params params) {
    S().events.push_back({name, valueToSum, std::move(params)});
}

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    S().advertiserTracking = enabled;
}

void SocialSdk::SetInitFails(bool fails) {
    S().initFails = fails;
}

void SocialSdk::SetDeepLink(std::string url) {
    S().deepLink = std::move(url);
}

void SocialSdk::SimulateGameShown(bool shown) {
    if (S().onHideUnity) S().onHideUnity(shown);
}

std::vector<std::string> SocialSdk::initAppIds() {
    return S().initAppIds;
}

std::string SocialSdk::initLocale() {
    return S().locale;
}

int SocialSdk::activateCount() {
    return S().activations;
}

std::vector<SocialSdk::AppEvent> SocialSdk::events() {
    return S().events;
}

std::optional<bool> SocialSdk::advertiserTracking() {
    return S().advertiserTracking;
}

void SocialSdk::ResetForTests() {
    // Replacing the whole State also drops the onHideUnity callback and the configured failure, so
    // later tests start from the defaults.
    S() = State{};
}

}  // namespace engine
