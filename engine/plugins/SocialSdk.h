#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Stand-in for the social network's SDK: initialisation, app activation, deferred app links and
// app events. Initialisation completes inside the call (or fails, when configured so). Every call
// is recorded; nothing reaches the network. Main thread.
class SocialSdk {
public:
    using ParamValue = std::variant<std::string, float>;
    using Params = std::vector<std::pair<std::string, ParamValue>>;

    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        Params params;
    };

    static bool IsInitialized();
    static void Init(const std::string& appId, const std::string& locale,
                     std::function<void(bool shown)> onHideUnity,
                     std::function<void()> onInitComplete);
    static void ActivateApp();
    static void GetAppLink(const std::function<void(const std::string& url)>& callback);
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            Params params);
    static void SetAdvertiserTrackingEnabled(bool enabled);

    // --- configuration and records (tests) ---
    static void SetInitFails(bool fails);
    static void SetDeepLink(std::string url);
    // Shows or hides the game as the SDK's own screens would.
    static void SimulateGameShown(bool shown);

    static std::vector<std::string> initAppIds();
    static std::string initLocale();
    static int activateCount();
    static std::vector<AppEvent> events();
    static std::optional<bool> advertiserTracking();
    static void ResetForTests();
};

}  // namespace engine
