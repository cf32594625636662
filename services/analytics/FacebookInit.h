#pragma once

#include <optional>
#include <string>

// Starts the social network's SDK with the build's app id and activates the app once it is up.
// While the SDK shows its own screens the game is paused (time scale 0).
class FacebookInit {
public:
    std::optional<std::string> facebookId;

    // Used, with an error, when the build gives no app id; a setting of the build, like the id.
    static inline std::string PlaceholderId = "1000000000";

    explicit FacebookInit(std::optional<std::string> appId);
    // The SDK keeps callbacks into this object: it stays where it was made.
    FacebookInit(const FacebookInit&) = delete;
    FacebookInit& operator=(const FacebookInit&) = delete;

    void InitFB(const std::string& appId);
    void ActivateApp();
    void LogAppEvent(const std::string& eventName);

    // The SDK's callbacks.
    void OnInitComplete();
    void DeepLinkCallback(const std::string& url);
    void OnHideUnity(bool isGameShown);
};
