#include "services/events/QorEventNetworkManager.h"

#include <chrono>

#include "engine/platform/WebRequest.h"
#include "services/events/QorEventBaseData.h"
#include "services/events/QorEventNetworkConst.h"

namespace QorEventSystem {
namespace {

NetworkError MapError(const engine::WebRequest& r) {
    NetworkError e;
    e.code = static_cast<std::int32_t>(r.responseCode());
    if (r.responseCode() != 0) e.message = r.reasonPhrase() + ":" + r.text();
    switch (r.error()) {
        case engine::WebRequestError::ConnectionFailed:
            e.state = ErrorState::Error;
            e.message = "Request Finished with Error! " +
                        (r.errorMessage().empty() ? std::string("No Exception") : r.errorMessage());
            break;
        case engine::WebRequestError::Aborted:
            e.state = ErrorState::Aborted;
            e.message = "Request Aborted!";
            break;
        case engine::WebRequestError::ConnectTimedOut:
            e.state = ErrorState::ConnectionTimedOut;
            e.message = "Connection Timed Out!";
            break;
        case engine::WebRequestError::TimedOut:
            e.state = ErrorState::TimedOut;
            e.message = "Processing the request Timed Out!";
            break;
        default:
            e.state = ErrorState::Error;
            break;
    }
    return e;
}

}  // namespace

QorEventNetworkManager& QorEventNetworkManager::Instance() {
    static QorEventNetworkManager instance;
    return instance;
}

QorEventNetworkManager::QorEventNetworkManager()
    : httpHeaders_{{"Content-Type", "application/json"}},
      requestTimeout_(QorEventNetworkConst::RequestTimeout),
      connectTimeout_(QorEventNetworkConst::ConnectionTimeout) {
    engine::WebRequest::SetMaxConnectionsPerHost(QorEventNetworkConst::MaxConnectionPerServer);
}

std::string QorEventNetworkManager::NewTag(const char* prefix) {
    // Uploads started in the same millisecond (all channels at once when the app goes to the
    // background) must not abort each other, so a taken tag gets a counter.
    std::string base = prefix + QorEventBaseData::FormatTime(std::chrono::system_clock::now());
    std::string tag = base;
    for (int n = 1; httpRequests_.count(tag); ++n) tag = base + "#" + std::to_string(n);
    return tag;
}

std::string QorEventNetworkManager::Send(const char* method, const char* prefix,
                                         const std::string& uri, const std::string* body,
                                         Success success, Failure failure) {
    auto req = engine::WebRequest::Create(method, uri);
    if (body) req->SetBody(*body);
    std::string tag;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [name, value] : httpHeaders_) req->SetRequestHeader(name, value);
        req->SetTimeout(requestTimeout_);
        req->SetConnectTimeout(connectTimeout_);
        tag = NewTag(prefix);
        httpRequests_[tag] = req;
    }
    engine::WebRequest* self = req.get();
    req->OnCompleted([this, tag, self, success = std::move(success),
                      failure = std::move(failure)](engine::WebRequest& r) {
        if (r.error() == engine::WebRequestError::None && r.responseCode() >= 200 &&
            r.responseCode() < 300) {
            if (success) success(r.text());
        } else if (failure) {
            failure(MapError(r));
        }
        std::lock_guard lock(mutex_);
        // Only this request's own entry; the tag may name a newer one.
        auto it = httpRequests_.find(tag);
        if (it != httpRequests_.end() && it->second.get() == self) httpRequests_.erase(it);
    });
    req->Send();
    return tag;
}

std::string QorEventNetworkManager::Post(const std::string& uri, const std::string& body,
                                         Success success, Failure failure) {
    return Send(QorEventNetworkConst::POST, "postid_", uri, &body, std::move(success),
                std::move(failure));
}

std::string QorEventNetworkManager::Get(const std::string& uri, Success success, Failure failure) {
    return Send(QorEventNetworkConst::GET, "getid_", uri, nullptr, std::move(success),
                std::move(failure));
}

void QorEventNetworkManager::AbortRequest(const std::string& tag) {
    std::shared_ptr<engine::WebRequest> req;
    {
        std::lock_guard lock(mutex_);
        auto it = httpRequests_.find(tag);
        if (it == httpRequests_.end()) return;
        req = it->second;
        httpRequests_.erase(it);
    }
    req->Abort();
}

void QorEventNetworkManager::AbortAll() {
    std::map<std::string, std::shared_ptr<engine::WebRequest>> all;
    {
        std::lock_guard lock(mutex_);
        all.swap(httpRequests_);
    }
    for (auto& [tag, req] : all) req->Abort();
}

void QorEventNetworkManager::ConfigHTTPHeader(const std::map<std::string, std::string>* headers) {
    if (!headers) return;
    std::lock_guard lock(mutex_);
    httpHeaders_ = *headers;
}

size_t QorEventNetworkManager::RequestsInFlight() const {
    std::lock_guard lock(mutex_);
    return httpRequests_.size();
}

void QorEventNetworkManager::SetTimeoutsForTests(double requestSeconds, double connectSeconds) {
    std::lock_guard lock(mutex_);
    requestTimeout_ = requestSeconds;
    connectTimeout_ = connectSeconds;
}

}  // namespace QorEventSystem
