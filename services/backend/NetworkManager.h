#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/NetworkError.h"

namespace engine {
class WebRequest;
}

// The HTTP layer under every backend call: sends POST and GET requests, keeps the requests in
// flight by tag and the headers shared by all requests, and turns each completion into either
// the answer text or a NetworkError. Completions arrive on the main thread (the engine's
// once-a-frame web request poll). TLS peers are always verified by the engine's web request.
class NetworkManager {
public:
    using OnSuccess = std::function<void(const std::string& text)>;
    using OnFail = std::function<void(const NetworkError& error)>;
    using HeaderTable = std::vector<std::pair<std::string, std::string>>;

    static NetworkManager& Instance();

    // Replaces the shared header table; nothing (nullopt) keeps the current one.
    void ConfigHTTPHeader(std::optional<HeaderTable> headers);
    const std::optional<HeaderTable>& headers() const { return _HttpHeaders; }

    std::string Post(const std::string& uri, const std::string& body, OnSuccess onSuccess,
                     OnFail onFail);
    std::string Get(const std::string& uri, OnSuccess onSuccess, OnFail onFail);

    // Aborts the request; its failure callback still runs (Aborted) at the next poll.
    void AbortRequest(const std::string& tag);
    void AbortAll();

    // The HTTP status of the answer whose success callback is running (0 outside one).
    static std::int32_t deliveringStatus() { return deliveringStatus_; }

    size_t inFlightCount() const { return _HttpRequests.size(); }

    // Aborts what is in flight, forgets the headers, restarts the tags at "1" and reads
    // NetworkConst again (tests).
    static void ResetForTests();

private:
    NetworkManager();
    void ApplyLimits();

    std::string Send(std::shared_ptr<engine::WebRequest> request, const std::string* body,
                     OnSuccess onSuccess, OnFail onFail);
    void AddRequest(const std::string& tag, std::shared_ptr<engine::WebRequest> request);
    void removeRequest(const std::string& tag);
    void sendRequest(const std::shared_ptr<engine::WebRequest>& request, const std::string& tag,
                     const std::string* body);
    void addHttpHeader(engine::WebRequest& request) const;
    static void HandleTextCallback(engine::WebRequest& request, const OnSuccess& success,
                                   const OnFail& failure);
    static void HandleFailRequest(engine::WebRequest& request, const OnFail& failure);

    static inline thread_local std::int32_t deliveringStatus_ = 0;
    static inline std::mutex syncRoot;
    static inline std::unique_ptr<NetworkManager> instance;

    std::map<std::string, std::shared_ptr<engine::WebRequest>> _HttpRequests;
    std::optional<HeaderTable> _HttpHeaders;
    std::int64_t lastRequestId = 0;
    double requestTimeoutSeconds_ = 10;
    double connectTimeoutSeconds_ = 10;
};
