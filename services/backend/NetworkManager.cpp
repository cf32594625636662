/*
 * Sends the backend's HTTP requests and routes each completion to one success or failure callback.
 * Post and Get both go through Send, which gives the request a tag, answers at once-removed
 * distance when no server is set, and otherwise adds the headers, stores the request and starts
 * it. The tag stays in the request table until the callback has run or the request is aborted. The
 * shared instance is guarded by syncRoot, which must not be held while callbacks run.
 */
#include "services/backend/NetworkManager.h"

#include "services/backend/NetworkConst.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/WebRequest.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("NetworkManager");
}

bool IsSuccessStatus(long code) {
    // 304 (Not Modified) counts as success although it lies outside 200 to 299.
    return (code >= 200 && code <= 299) || code == 304;
}

// The built-in address of a server nobody set ends in ".invalid", a name that never resolves
// (RFC 6761): the game plays offline and such requests are not sent at all.
bool IsUnsetServer(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = url.find_first_of(":/?#", from);
    const std::string host = url.substr(from, end == std::string::npos ? end : end - from);
    constexpr std::string_view kUnset = ".invalid";
    return host.size() > kUnset.size() &&
           host.compare(host.size() - kUnset.size(), kUnset.size(), kUnset) == 0;
}

}  // namespace

NetworkManager& NetworkManager::Instance() {
    std::lock_guard lock(syncRoot);
    // Created on first use, under the lock so that two threads cannot both create it. The
    // constructor is private, which rules out std::make_unique.
    if (!instance) instance.reset(new NetworkManager());
    return *instance;
}

NetworkManager::NetworkManager() {
    ApplyLimits();
}

void NetworkManager::ApplyLimits() {
    // The connection cap is the engine's process-wide setting; the time-outs are set on each of
    // our requests, so another transport's limits cannot change them.
    engine::WebRequest::SetMaxConnectionsPerHost(NetworkConst::MaxConnectionPerServer);
    // Dividing by 1000.0 keeps fractions: 1500 ms becomes 1.5 seconds, where an integer division
    // would give 1.
    requestTimeoutSeconds_ = NetworkConst::RequestTimeout.count() / 1000.0;
    connectTimeoutSeconds_ = NetworkConst::ConnectionTimeout.count() / 1000.0;
}

void NetworkManager::ConfigHTTPHeader(std::optional<HeaderTable> headers) {
    // A table that is present but empty does replace the old one, and so removes all shared
    // headers.
    if (headers) _HttpHeaders = std::move(headers);
}

std::string NetworkManager::Post(const std::string& uri, const std::string& body,
                                 OnSuccess onSuccess, OnFail onFail) {
    auto request = engine::WebRequest::Post(uri, body, "");
    request->SetKind(engine::WebRequestKind::Api);
    return Send(std::move(request), &body, std::move(onSuccess), std::move(onFail));
}

std::string NetworkManager::Get(const std::string& uri, OnSuccess onSuccess, OnFail onFail) {
    auto request = engine::WebRequest::Get(uri);
    request->SetKind(engine::WebRequestKind::Api);
    return Send(std::move(request), nullptr, std::move(onSuccess), std::move(onFail));
}

// The body pointer is used only for logging before this call returns, so it may point at the
// caller's string; Get passes null. The tag is returned on both paths.
std::string NetworkManager::Send(std::shared_ptr<engine::WebRequest> request,
                                 const std::string* body, OnSuccess onSuccess, OnFail onFail) {
    lastRequestId += 1;
    std::string tag = std::to_string(lastRequestId);
    if (IsUnsetServer(request->url())) {
        // Answered as a failed connection, after the caller's own code has returned.
        log().debug("offline: {} not sent, no server address is set", request->url());
        NetworkError error;
        error.state = ErrorState::Error;
        error.message = "offline: no server address is set";
        // Such a request never enters the table, so aborting its tag does nothing and the failure
        // still arrives.
        engine::MainThread::Post([onFail = std::move(onFail), error] {
            if (onFail) onFail(error);
        });
        return tag;
    }
    request->SetTimeout(requestTimeoutSeconds_);
    request->SetConnectTimeout(connectTimeoutSeconds_);
    request->OnCompleted(
        [tag, onSuccess = std::move(onSuccess), onFail = std::move(onFail)](engine::WebRequest& r) {
            OnSuccess success = [&onSuccess](const std::string& text) {
                if (onSuccess) onSuccess(text);
            };
            HandleTextCallback(r, success, onFail);
            // The instance outlives every request except across ResetForTests.
            std::lock_guard lock(syncRoot);
            if (instance) instance->removeRequest(tag);
        });
    sendRequest(request, tag, body);
    return tag;
}

void NetworkManager::sendRequest(const std::shared_ptr<engine::WebRequest>& request,
                                 const std::string& tag, const std::string* body) {
    // Headers are copied in at send time, so a later table affects later requests only. The
    // request is stored before it starts so that its completion finds an entry to remove.
    addHttpHeader(*request);
    AddRequest(tag, request);
    request->Send();
    log().info("Did Send Request with tag: {} url: {}", tag, request->url());
    // Bodies carry device and user data: debug level only.
    if (body) log().debug("Request Body: {}", *body);
}

void NetworkManager::addHttpHeader(engine::WebRequest& request) const {
    if (!_HttpHeaders) return;
    for (const auto& [name, value] : *_HttpHeaders) request.SetRequestHeader(name, value);
}

void NetworkManager::AddRequest(const std::string& tag,
                                std::shared_ptr<engine::WebRequest> request) {
    // Replacing an entry silently would leave the older request running with no way to abort it by
    // tag.
    if (_HttpRequests.count(tag)) AbortRequest(tag);
    _HttpRequests[tag] = std::move(request);
}

void NetworkManager::removeRequest(const std::string& tag) {
    _HttpRequests.erase(tag);
}

void NetworkManager::AbortRequest(const std::string& tag) {
    auto it = _HttpRequests.find(tag);
    if (it == _HttpRequests.end()) return;
    // The local pointer keeps the request alive once its entry is erased, and the table is already
    // up to date when Abort runs.
    auto request = std::move(it->second);
    _HttpRequests.erase(it);
    request->Abort();
}

void NetworkManager::AbortAll() {
    // The table is emptied before the loop, so changes to it during an abort cannot upset the
    // iteration. Tags sort as text, so "10" is aborted before "2".
    auto requests = std::move(_HttpRequests);
    _HttpRequests.clear();
    for (auto& [tag, request] : requests) request->Abort();
}

void NetworkManager::HandleTextCallback(engine::WebRequest& request, const OnSuccess& success,
                                        const OnFail& failure) {
    log().info("Request Returned: {}", request.url());
    // An HTTP error still means an answer arrived, so the status decides. A 404 is finished but
    // not a success and goes to the failure path.
    bool finished = request.error() == engine::WebRequestError::None ||
                    request.error() == engine::WebRequestError::HttpError;
    if (!finished || !IsSuccessStatus(request.responseCode())) {
        HandleFailRequest(request, failure);
        return;
    }
    log().debug("Request Succeed: {}", request.text());
    if (success) {
        // Set only around the success callback; a failure callback reads 0 here and gets its
        // status from NetworkError.
        deliveringStatus_ = static_cast<std::int32_t>(request.responseCode());
        success(request.text());
        deliveringStatus_ = 0;
    } else
        log().info("With null successCallback.");
}

void NetworkManager::HandleFailRequest(engine::WebRequest& request, const OnFail& failure) {
    NetworkError error;
    // A status of 0 stands for no answer. Otherwise the reason and body are joined, as in "Service
    // Unavailable:busy" for a 503.
    const bool hasResponse = request.responseCode() != 0;
    error.code = hasResponse ? static_cast<std::int32_t>(request.responseCode()) : 0;
    std::string responseMessage =
        hasResponse ? request.reasonPhrase() + ":" + request.text() : std::string();
    switch (request.error()) {
        case engine::WebRequestError::ConnectionFailed:
            error.state = ErrorState::Error;
            error.message = "Request Finished with Error! " + (request.errorMessage().empty()
                                                                   ? std::string("No Exception")
                                                                   : request.errorMessage());
            break;
        case engine::WebRequestError::Aborted:
            error.state = ErrorState::Aborted;
            error.message = "Request Aborted!";
            break;
        case engine::WebRequestError::ConnectTimedOut:
            error.state = ErrorState::ConnectionTimedOut;
            error.message = "Connection Timed Out!";
            break;
        case engine::WebRequestError::TimedOut:
            error.state = ErrorState::TimedOut;
            error.message = "Processing the request Timed Out!";
            break;
        // Covers answers with a status that is not a success. Only here does the server's text
        // become the message; the cases above use their own, though code still holds any status
        // received.
        default:
            error.state = ErrorState::Error;
            error.message = std::move(responseMessage);
            break;
    }
    log().error("!!!Caution!!! Network Fail. {}", error.ToString());
    if (failure)
        failure(error);
    else
        log().info("With null failCallback.");
}

void NetworkManager::ResetForTests() {
    // The old instance is taken out under the lock but aborted and polled outside it, because each
    // completion locks syncRoot itself. It stays alive until this function ends.
    std::unique_ptr<NetworkManager> old;
    {
        std::lock_guard lock(syncRoot);
        old = std::move(instance);
    }
    if (old) old->AbortAll();
    engine::WebRequest::Poll(0);  // deliver the aborted completions while nothing is installed
}
