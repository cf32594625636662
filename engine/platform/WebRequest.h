#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// How a finished request ended.
enum class WebRequestError {
    None,              // an answer with a status below 400 (or a local file read)
    ConnectionFailed,  // no usable answer: refused, unknown host, TLS failure, broken reply
    ConnectTimedOut,   // the connection could not be made within the time-out
    TimedOut,          // connected, but the answer did not complete within the time-out
    Aborted,           // `Abort` was called
    HttpError,         // the server answered with a status of 400 or more
};

const char* ToString(WebRequestError error);

// What a request is for; sets the largest answer it takes (the body as decoded) and
// the protocols it may use. An answer over the cap fails the request
// (ConnectionFailed) instead of filling memory.
enum class WebRequestKind {
    Default,   // 64 MiB; http and https, or a file:// read of the game's own files
    Api,       // server answers (JSON): 8 MiB; http and https only
    Download,  // content packages and files: 512 MiB; http and https only
};

// One HTTP(S) request (or a file:// read), run by libcurl's multi interface.
// `Send` starts it; the host's once-a-frame `Poll` moves every running request
// on and runs completion callbacks, so they arrive on the main thread. TLS
// certificates and host names are always verified. Only http and https go over
// the network; a file:// URL reads a local file and follows no redirect.
// Redirects are followed over http and https only, and never from https down to
// http. Answers are capped in size by the request's kind and may come plain,
// gzip or deflate encoded only. Worker threads use `SendBlocking` instead.
//
//   auto req = WebRequest::Get(url);
//   req->SetTimeout(5);
//   req->OnCompleted([](WebRequest& r) { if (r.error() == WebRequestError::None) use(r.text()); });
//   req->Send();
class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Private {};

public:
    WebRequest(Private, std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Create(std::string method, std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/json");

    // Set before sending.
    void SetRequestHeader(std::string name, std::string value);
    void SetBody(std::string body);
    // Seconds for the whole request; 0 (the default) waits as long as it takes.
    void SetTimeout(double seconds);
    // Seconds for making the connection; 0 leaves libcurl's default.
    void SetConnectTimeout(double seconds);
    // The kind (and with it the answer cap); `SetMaxAnswerBytes` sets another cap.
    void SetKind(WebRequestKind kind);
    void SetMaxAnswerBytes(std::uint64_t bytes);
    WebRequestKind kind() const { return kind_; }
    std::uint64_t maxAnswerBytes() const { return maxAnswerBytes_; }
    static std::uint64_t MaxAnswerBytes(WebRequestKind kind);
    // Runs on the thread that calls `Poll` once the request has finished,
    // whatever the outcome (aborted requests too). Exactly once; at once when
    // the completion has been delivered already.
    void OnCompleted(std::function<void(WebRequest&)> callback);

    // Starts the request (main thread). A request is sent once.
    void Send();
    // Runs the request to its end on the calling thread (workers), waiting at
    // most `timeoutSeconds` (or the request's own shorter time-out; 0: only
    // that). No callback runs; `Abort` from another thread stops it.
    void SendBlocking(double timeoutSeconds);
    // Stops the request. It is done at once with `Aborted`; its callback runs
    // at the next `Poll` (for a request not sent yet: once it is sent). Does
    // nothing to a finished request.
    void Abort();

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    bool isSent() const { return sent_; }
    bool isDone() const { return done_.load(); }
    WebRequestError error() const { return error_; }
    // libcurl's description of a failure, or "HTTP <code>" for an HTTP error.
    const std::string& errorMessage() const { return errorMessage_; }
    bool isNetworkError() const {
        return error_ != WebRequestError::None && error_ != WebRequestError::HttpError;
    }
    bool isHttpError() const { return error_ == WebRequestError::HttpError; }

    // 0 until a status line arrived (and for file:// reads).
    long responseCode() const { return responseCode_; }
    // The status line's text after the code ("Not Found").
    const std::string& reasonPhrase() const { return reasonPhrase_; }
    // The last value of a response header, by case-insensitive name; empty if absent.
    std::string GetResponseHeader(const std::string& name) const;
    const std::vector<std::pair<std::string, std::string>>& responseHeaders() const {
        return responseHeaders_;
    }
    // The answer's body as received, also for HTTP errors.
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> data() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
    }
    // 0..1 as the body arrives (0 while its size is unknown); 1 once done.
    float downloadProgress() const;

    // Host, once a frame: moves running requests on, runs completion callbacks.
    // `waitMilliseconds` lets it first wait for network activity (tests, tools).
    static void Poll(int waitMilliseconds = 0);
    // Requests sent and not yet delivered to their callbacks.
    static size_t activeCount();
    // Cap on parallel connections to one host for requests sent from now on;
    // 0 means no cap.
    static void SetMaxConnectionsPerHost(long connections);
    // Trust roots (a PEM file) used instead of the system's for requests sent from
    // now on; empty goes back to the system's. Verification itself stays on.
    static void SetTrustedCertificates(std::string pemFile);

private:
    friend class WebRequestDriver;

    void* CreateHandle(double timeoutCapSeconds);  // a configured CURL easy handle
    void Finish(int curlCode, void* handle);
    void FinishAborted();
    void FinishRefused(std::string why);
    // A request to an address that names no server (see WebRequest.cpp): failed, not sent.
    void FinishOffline();
    std::string Refusal() const;  // why the URL may not be fetched, or empty
    void DeliverCompletion();

    std::string method_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::string requestBody_;
    bool hasBody_ = false;
    double timeout_ = 0;
    double connectTimeout_ = 0;
    WebRequestKind kind_ = WebRequestKind::Default;
    std::uint64_t maxAnswerBytes_ = MaxAnswerBytes(WebRequestKind::Default);
    bool tooLarge_ = false;
    std::string refusedEncoding_;
    std::vector<std::function<void(WebRequest&)>> callbacks_;

    bool sent_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> abortRequested_{false};
    bool delivered_ = false;
    WebRequestError error_ = WebRequestError::None;
    std::string errorMessage_;
    long responseCode_ = 0;
    std::string reasonPhrase_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::string body_;
    std::atomic<long long> downloadTotal_{0};
    std::atomic<long long> downloadNow_{0};
    void* headerList_ = nullptr;  // curl_slist*
    void* easy_ = nullptr;        // CURL*, while run by the multi interface
    char curlError_[256] = {};
};

}  // namespace engine
