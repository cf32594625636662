#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "services/events/NetworkError.h"

namespace engine {
class WebRequest;
}

namespace QorEventSystem {

// The event system's own HTTP transport over the engine's web requests: one table of requests in
// flight by tag, common headers, the time-outs of the event server and the mapping of every
// failure onto a NetworkError. Completions run on the main thread (the host's request poll).
class QorEventNetworkManager {
public:
    using Success = std::function<void(const std::string& body)>;
    using Failure = std::function<void(const NetworkError&)>;

    static QorEventNetworkManager& Instance();

    std::string Post(const std::string& uri, const std::string& body, Success success,
                     Failure failure);
    std::string Get(const std::string& uri, Success success, Failure failure);
    void AbortRequest(const std::string& tag);
    void AbortAll();
    // Replaces the header table (nothing when null).
    void ConfigHTTPHeader(const std::map<std::string, std::string>* headers);

    const std::map<std::string, std::string>& HttpHeaders() const { return httpHeaders_; }
    size_t RequestsInFlight() const;

    // Shorter time-outs for tests that exercise them.
    void SetTimeoutsForTests(double requestSeconds, double connectSeconds);

    long long lastRequestId = 0;

private:
    QorEventNetworkManager();
    std::string Send(const char* method, const char* prefix, const std::string& uri,
                     const std::string* body, Success success, Failure failure);
    std::string NewTag(const char* prefix);

    std::map<std::string, std::shared_ptr<engine::WebRequest>> httpRequests_;
    std::map<std::string, std::string> httpHeaders_;
    double requestTimeout_;
    double connectTimeout_;
    mutable std::mutex mutex_;
};

}  // namespace QorEventSystem
