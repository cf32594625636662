#pragma once

#include <functional>
#include <string>

// Hook through which every finished backend request can be reported as an analytics event
// ("network_request", "result", name + "-" + result). Nothing sets it in this game.
class QorNetworkEventHelper {
public:
    using NetworkEventLogger = std::function<void(
        const std::string& eventName, const std::string& key, const std::string& value)>;

    static inline NetworkEventLogger EventLogger;

    static void logNetworkRequest(const std::string* requestName, const std::string& result);
    static void logNetworkRequest(const std::string& requestName, const std::string& result) {
        logNetworkRequest(&requestName, result);
    }
};
