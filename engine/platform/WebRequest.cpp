/*
 * Runs HTTP and file transfers over libcurl in two ways. Send hands a request to the one
 * WebRequestDriver, whose multi handle advances only inside Poll; SendBlocking performs its own
 * handle on the calling thread and bypasses the driver. Both build the handle in CreateHandle,
 * receive data through the driver's static callbacks and normally end in a Finish function that
 * sets the error, then done_. A request can be sent once, so headers, body, kind and time limits
 * must be set before that. Callbacks registered before completion run from Poll, after the
 * driver's lock is released.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("WebRequest");
}

// libcurl's global setup has to precede the first handle. The driver's constructor and
// SendBlocking both call this, because a blocking request may come before the driver exists.
void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Rounds up so that a tiny positive limit does not become 0, which libcurl takes as "use the
// default": 0.0004 s gives 1 ms, 1.5 s gives 1500 ms.
long Milliseconds(double seconds) {
    return static_cast<long>(std::ceil(std::max(0.0, seconds) * 1000.0));
}

// Addresses may carry keys in their query or credentials: logs get neither.
std::string RedactedUrl(const std::string& url) {
    // The query and fragment go first, so an '@' inside them cannot be taken for the end of
    // credentials.
    std::string out = url.substr(0, url.find_first_of("?#"));
    size_t scheme = out.find("://");
    size_t at = out.find('@', scheme == std::string::npos ? 0 : scheme + 3);
    size_t slash = out.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (scheme != std::string::npos && at != std::string::npos &&
        (slash == std::string::npos || at < slash))
        out.erase(scheme + 3, at - scheme - 2);
    return out;
}

// The built-in address of a server nobody set ends in ".invalid", a name that never resolves
// (RFC 6761): the request fails at once, the same way on every run, without asking the network.
bool NamesNoServer(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = url.find_first_of(":/?#", from);
    std::string host = url.substr(from, end == std::string::npos ? end : end - from);
    host = host.substr(host.find('@') == std::string::npos ? 0 : host.find('@') + 1);
    constexpr std::string_view kNone = ".invalid";
    // A bare ".invalid" does not match. The check also guarantees the comparison below enough
    // characters, as it reads as many from host as kNone has.
    if (host.size() <= kNone.size()) return false;
    return std::equal(kNone.rbegin(), kNone.rend(), host.rbegin(), [](char x, char y) {
        return x == std::tolower(static_cast<unsigned char>(y));
    });
}

// Sizes are compared first because std::equal takes no end for b. The casts matter: std::tolower
// is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a view into the caller's text, valid only as long as that text. Line ends are cut at the
// back because libcurl passes header lines with their CRLF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

// Content encodings taken: the ones asked for and their old names. Others (brotli, zstd,
// chains of unknown ones) are refused rather than handed to a decoder nobody asked for.
constexpr const char* kAcceptEncoding = "gzip, deflate";

// Checks a comma-separated list and fails on the first unknown token: "gzip, br" passes gzip, then
// returns false on "br". Empty tokens and an empty value are accepted.
bool AcceptedEncoding(std::string_view value) {
    while (!value.empty()) {
        const size_t comma = value.find(',');
        const std::string_view token = Trim(value.substr(0, comma));
        if (!token.empty() && !EqualsIgnoreCase(token, "gzip") &&
            !EqualsIgnoreCase(token, "x-gzip") && !EqualsIgnoreCase(token, "deflate") &&
            !EqualsIgnoreCase(token, "identity"))
            return false;
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    return true;
}

// Guards TrustedCertificates(), which one thread may set while another builds a handle; hold it
// for each access to that string.
std::mutex& TrustMutex() {
    static std::mutex m;
    return m;
}
std::string& TrustedCertificates() {
    static std::string file;
    return file;
}

}  // namespace

const char* ToString(WebRequestError error) {
    switch (error) {
        case WebRequestError::None:
            return "None";
        case WebRequestError::ConnectionFailed:
            return "ConnectionFailed";
        case WebRequestError::ConnectTimedOut:
            return "ConnectTimedOut";
        case WebRequestError::TimedOut:
            return "TimedOut";
        case WebRequestError::Aborted:
            return "Aborted";
        case WebRequestError::HttpError:
            return "HttpError";
    }
    // Reached only by a value that matches no enumerator above.
    return "?";
}

// Owns the multi handle and the requests it runs; touched under its lock.
class WebRequestDriver {
public:
    static WebRequestDriver& Get() {
        static WebRequestDriver driver;
        return driver;
    }

    WebRequestDriver() {
        EnsureCurl();
        multi_ = curl_multi_init();
    }
    // Handles must leave the multi handle before they are cleaned up, and the multi handle goes
    // last. Requests still running here get no completion; easy_ is cleared because callers may
    // still hold them.
    ~WebRequestDriver() {
        for (auto& [easy, request] : running_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            request->easy_ = nullptr;
        }
        running_.clear();
        curl_multi_cleanup(multi_);
    }

    // The transfer does not advance here: the handle is only queued, and a later Poll moves it on.
    void Start(const std::shared_ptr<WebRequest>& request) {
        std::lock_guard lock(mutex_);
        CURL* easy = static_cast<CURL*>(request->CreateHandle(0));
        if (!easy) {
            request->error_ = WebRequestError::ConnectionFailed;
            request->errorMessage_ = "could not set up the request";
            request->done_ = true;
            // A failed setup takes the same way out as a finished transfer, so callbacks still run
            // from Poll and not inside Send.
            finished_.push_back(request);
            return;
        }
        request->easy_ = easy;
        // The map's shared pointer keeps the request alive while libcurl holds raw pointers to it,
        // even if the caller drops its own.
        running_[easy] = request;
        curl_multi_add_handle(multi_, easy);
    }

    // True when the request was run here (and is now finished as aborted).
    bool Abort(WebRequest& request) {
        std::lock_guard lock(mutex_);
        // easy_ is null for requests that are unsent, finished or blocking, so the lookup fails
        // and the caller handles those cases.
        auto it = running_.find(static_cast<CURL*>(request.easy_));
        if (it == running_.end()) return false;
        // Holds the request across the erase, which may drop the last other reference.
        std::shared_ptr<WebRequest> held = it->second;
        running_.erase(it);
        curl_multi_remove_handle(multi_, static_cast<CURL*>(held->easy_));
        curl_easy_cleanup(static_cast<CURL*>(held->easy_));
        held->easy_ = nullptr;
        held->FinishAborted();
        finished_.push_back(std::move(held));
        return true;
    }

    // For requests that were done before any transfer began; their callbacks run in the next Poll.
    void DeliverLater(std::shared_ptr<WebRequest> request) {
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(request));
    }

    // One pass: wait if asked, advance the transfers, collect the finished ones, then run
    // callbacks. The lock is held during the wait, so Start and Abort on other threads wait as
    // well.
    void Poll(int waitMilliseconds) {
        std::vector<std::shared_ptr<WebRequest>> done;
        {
            std::lock_guard lock(mutex_);
            if (polling_) return;  // a callback polled again: the outer pass goes on
            polling_ = true;
            // curl_multi_poll would sleep for the full time even with no transfers, hence the
            // check for running ones.
            if (waitMilliseconds > 0 && !running_.empty())
                curl_multi_poll(multi_, nullptr, 0, waitMilliseconds, nullptr);
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = running_.find(msg->easy_handle);
                if (it == running_.end()) continue;
                std::shared_ptr<WebRequest> request = std::move(it->second);
                running_.erase(it);
                CURL* easy = msg->easy_handle;
                // Finish reads the result and queries the handle, so it comes before removal and
                // cleanup. The handle was copied out of msg because msg does not survive
                // curl_multi_remove_handle.
                request->Finish(msg->data.result, easy);
                curl_multi_remove_handle(multi_, easy);
                curl_easy_cleanup(easy);
                request->easy_ = nullptr;
                finished_.push_back(std::move(request));
            }
            // Taking the whole list leaves finished_ empty for the callbacks: a request that one
            // of them aborts is added there and delivered by the next Poll.
            done.swap(finished_);
        }
        // Callbacks run outside the lock: they may send, abort or poll.
        for (auto& request : done) request->DeliverCompletion();
        std::lock_guard lock(mutex_);
        polling_ = false;
    }

    // Counts requests whose callbacks are still due as well as running ones, so polling until this
    // is 0 also delivers them. Blocking requests are not counted.
    size_t activeCount() {
        std::lock_guard lock(mutex_);
        return running_.size() + finished_.size();
    }

    void SetMaxConnectionsPerHost(long connections) {
        std::lock_guard lock(mutex_);
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, connections);
    }

    // Returning less than given stops the transfer (CURLE_WRITE_ERROR).
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* r = static_cast<WebRequest*>(self);
        const size_t n = size * count;
        if (!r->refusedEncoding_.empty()) return 0;
        if (r->body_.size() + n > r->maxAnswerBytes_) {
            r->tooLarge_ = true;
            return 0;
        }
        r->body_.append(data, n);
        return n;
    }

    // Each status line starts a new answer (redirects, 100 Continue): only the
    // last one's headers are kept.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* r = static_cast<WebRequest*>(self);
        std::string_view line(data, size * count);
        // refusedEncoding_ is cleared too, so a redirect's encoding does not fail the answer that
        // follows it.
        if (line.starts_with("HTTP/")) {
            r->responseHeaders_.clear();
            r->refusedEncoding_.clear();
            r->reasonPhrase_.clear();
            size_t sp = line.find(' ');
            if (sp != std::string_view::npos) {
                // "HTTP/1.1 404 Not Found" gives rest "404 Not Found", sp2 3, code 404 and reason
                // "Not Found". Without a second space the reason stays empty.
                std::string_view rest = line.substr(sp + 1);
                size_t sp2 = rest.find(' ');
                r->responseCode_ =
                    std::strtol(std::string(rest.substr(0, sp2)).c_str(), nullptr, 10);
                r->reasonPhrase_ =
                    sp2 == std::string_view::npos ? "" : std::string(Trim(rest.substr(sp2 + 1)));
            }
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            r->responseHeaders_.emplace_back(std::string(Trim(line.substr(0, colon))),
                                             std::string(Trim(line.substr(colon + 1))));
            // Headers arrive before the body, so OnBody can refuse the first block.
            if (EqualsIgnoreCase(r->responseHeaders_.back().first, "Content-Encoding") &&
                !AcceptedEncoding(r->responseHeaders_.back().second))
                r->refusedEncoding_ = r->responseHeaders_.back().second;
        }
        return size * count;
    }

    // Feeds downloadProgress and carries an abort into a blocking transfer. downloadTotal_ is 0
    // while the size is unknown.
    static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t,
                          curl_off_t) {
        auto* r = static_cast<WebRequest*>(self);
        r->downloadTotal_ = dlTotal;
        r->downloadNow_ = dlNow;
        return r->abortRequested_.load() ? 1 : 0;  // non-zero stops a blocking transfer
    }

private:
    std::mutex mutex_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::shared_ptr<WebRequest>> running_;
    std::vector<std::shared_ptr<WebRequest>> finished_;  // done, callbacks not yet run
    // Set from the start of a pass until its callbacks have returned; a Poll from another thread
    // in that time also returns at once.
    bool polling_ = false;
};

WebRequest::WebRequest(Private, std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

// A driver-run transfer cannot be using the list any more, since the driver owns a reference while
// it runs.
WebRequest::~WebRequest() {
    if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

// Requests must be owned by a shared_ptr because Send calls shared_from_this.
std::shared_ptr<WebRequest> WebRequest::Create(std::string method, std::string url) {
    return std::make_shared<WebRequest>(Private{}, std::move(method), std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Create("GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string contentType) {
    auto request = Create("POST", std::move(url));
    request->SetBody(std::move(body));
    // With an empty contentType no header is set here, and libcurl sends its own form default for
    // a POST.
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

// Names are unique ignoring case: setting "content-type" after "Content-Type" replaces the value
// and keeps the first spelling.
void WebRequest::SetRequestHeader(std::string name, std::string value) {
    for (auto& [n, v] : requestHeaders_)
        if (EqualsIgnoreCase(n, name)) {
            v = std::move(value);
            return;
        }
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

// hasBody_ is kept apart from the content so that an empty body still counts as one.
void WebRequest::SetBody(std::string body) {
    requestBody_ = std::move(body);
    hasBody_ = true;
}

void WebRequest::SetTimeout(double seconds) {
    timeout_ = seconds;
}
void WebRequest::SetConnectTimeout(double seconds) {
    connectTimeout_ = seconds;
}

// Before delivery the callback is stored; afterwards it runs at once on the calling thread, also
// when added from inside another callback or after a blocking request has finished.
void WebRequest::OnCompleted(std::function<void(WebRequest&)> callback) {
    if (!callback) return;
    if (delivered_ && done_)
        callback(*this);  // the completion has been delivered already
    else
        callbacks_.push_back(std::move(callback));
}

// Builds a handle that points into this request: the error buffer, body and header list are not
// copied by libcurl, so they must stay in place and unchanged until the transfer ends. The caller
// owns the returned handle; null means libcurl could not make one.
void* WebRequest::CreateHandle(double timeoutCapSeconds) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_);
    // Keeps libcurl from using signals for time-outs, which does not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Certificates and host names are always checked; nothing here turns that off.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    {
        // libcurl copies the path, so the lock may end here. A later SetTrustedCertificates
        // affects only handles made after it.
        std::lock_guard lock(TrustMutex());
        if (!TrustedCertificates().empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, TrustedCertificates().c_str());
    }
    // The protocol is the one the URL names (Refusal has checked it): a local read stays local,
    // and a redirect never leaves http(s) nor steps down from https to plain http.
    if (StartsWithIgnoreCase(url_, "file://")) {
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "file");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    } else {
        const bool secure = StartsWithIgnoreCase(url_, "https://");
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    }
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, kAcceptEncoding);
    // Checked against the size the server announces; OnBody covers answers that announce none or
    // grow when unpacked.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxAnswerBytes_));
    // HTTP/1.1 throughout: its status lines carry the reason phrase callers report.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestDriver::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestDriver::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequestDriver::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Without this libcurl would not call OnProgress, and neither progress nor aborting a blocking
    // transfer would work.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    // The smaller positive limit wins: 30 s with a cap of 10 gives 10, and no limit with a cap of
    // 10 also gives 10. With neither, no total limit is set.
    double timeout = timeout_;
    if (timeoutCapSeconds > 0)
        timeout = timeout > 0 ? std::min(timeout, timeoutCapSeconds) : timeoutCapSeconds;
    if (timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(timeout));
    if (connectTimeout_ > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connectTimeout_));

    // A GET with a body takes the last branch: POSTFIELDS turns the transfer into a POST, then
    // CUSTOMREQUEST puts "GET" back as the method. A HEAD request's body is not sent.
    if (method_ == "GET" && !hasBody_) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method_ == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        if (method_ == "POST" || hasBody_) {
            // The explicit size lets bodies with zero bytes go out whole; otherwise libcurl would
            // measure them with strlen.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(requestBody_.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody_.data());
        }
        if (method_ != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
    }

    curl_slist* headers = nullptr;
    bool hasExpect = false;
    for (const auto& [name, value] : requestHeaders_) {
        if (EqualsIgnoreCase(name, "Expect")) hasExpect = true;
        // "Name;" is libcurl's spelling of a header sent with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers = curl_slist_append(headers, line.c_str());
    }
    // No "Expect: 100-continue" round trip before bodies unless asked for.
    if (!hasExpect) headers = curl_slist_append(headers, "Expect:");
    // The old list is freed only when a new one replaces it or the request dies, because the
    // handle refers to it during the transfer.
    if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    headerList_ = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    return easy;
}

// Turns libcurl's result into error_ and errorMessage_. The order of the cases matters: a body
// refused by OnBody also arrives as a write error, so its real reason is tested before the general
// failure.
void WebRequest::Finish(int code, void* handle) {
    CURL* easy = static_cast<CURL*>(handle);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status != 0) responseCode_ = status;
    const CURLcode result = static_cast<CURLcode>(code);
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        error_ = WebRequestError::ConnectionFailed;
        errorMessage_ =
            "the answer is larger than the " + std::to_string(maxAnswerBytes_) + " bytes allowed";
        body_.clear();
        log().warning("{} {} failed: {}", method_, RedactedUrl(url_), errorMessage_);
    } else if (!refusedEncoding_.empty()) {
        error_ = WebRequestError::ConnectionFailed;
        errorMessage_ = "the answer's content encoding '" + refusedEncoding_ + "' is not accepted";
        body_.clear();
        log().warning("{} {} failed: {}", method_, RedactedUrl(url_), errorMessage_);
    } else if (result == CURLE_OK) {
        // The body is kept, so callers can read the server's error text.
        if (responseCode_ >= 400) {
            error_ = WebRequestError::HttpError;
            errorMessage_ = "HTTP " + std::to_string(responseCode_);
        }
    } else if (result == CURLE_ABORTED_BY_CALLBACK && abortRequested_) {
        // Reached by blocking transfers stopped through OnProgress; the driver's Abort finishes
        // its requests through FinishAborted.
        error_ = WebRequestError::Aborted;
        errorMessage_ = "aborted";
    } else {
        // The error buffer holds the detailed text but may be empty, in which case the general
        // text for the code is used.
        errorMessage_ = curlError_[0] ? curlError_ : curl_easy_strerror(result);
        if (result == CURLE_OPERATION_TIMEDOUT) {
            // libcurl reports both time-outs alike; a connection that was made tells them apart.
            curl_off_t connected = 0;
            curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
            error_ = connected > 0 ? WebRequestError::TimedOut : WebRequestError::ConnectTimedOut;
        } else {
            error_ = WebRequestError::ConnectionFailed;
        }
        log().warning("{} {} failed: {} ({})", method_, RedactedUrl(url_), ToString(error_),
                      errorMessage_);
    }
    done_ = true;
}

std::string WebRequest::Refusal() const {
    if (StartsWithIgnoreCase(url_, "http://") || StartsWithIgnoreCase(url_, "https://")) return {};
    if (StartsWithIgnoreCase(url_, "file://")) {
        if (kind_ == WebRequestKind::Default) return {};
        return "a server or download address must be http or https, not a local file";
    }
    return "only http, https and the game's own file:// reads are allowed";
}

void WebRequest::FinishRefused(std::string why) {
    error_ = WebRequestError::ConnectionFailed;
    errorMessage_ = std::move(why);
    log().error("{} {} refused: {}", method_, RedactedUrl(url_), errorMessage_);
    done_ = true;
}

// Uses the same error value as a failed connection; the message tells them apart.
void WebRequest::FinishOffline() {
    error_ = WebRequestError::ConnectionFailed;
    errorMessage_ = "offline: no server address is set";
    log().debug("{} {} not sent: {}", method_, RedactedUrl(url_), errorMessage_);
    done_ = true;
}

// Resets the size limit as well, so a SetMaxAnswerBytes meant to last must come after this call.
void WebRequest::SetKind(WebRequestKind kind) {
    kind_ = kind;
    maxAnswerBytes_ = MaxAnswerBytes(kind);
}

void WebRequest::SetMaxAnswerBytes(std::uint64_t bytes) {
    maxAnswerBytes_ = bytes;
}

// The shift by 20 counts in MiB: 8ull << 20 is 8388608 bytes.
std::uint64_t WebRequest::MaxAnswerBytes(WebRequestKind kind) {
    switch (kind) {
        case WebRequestKind::Api:
            return 8ull << 20;
        case WebRequestKind::Download:
            return 512ull << 20;
        case WebRequestKind::Default:
            break;
    }
    return 64ull << 20;
}

void WebRequest::SetTrustedCertificates(std::string pemFile) {
    std::lock_guard lock(TrustMutex());
    TrustedCertificates() = std::move(pemFile);
}

void WebRequest::FinishAborted() {
    error_ = WebRequestError::Aborted;
    errorMessage_ = "aborted";
    done_ = true;
}

// delivered_ is set before the callbacks run, so each set is delivered once and an OnCompleted
// made inside one runs directly.
void WebRequest::DeliverCompletion() {
    if (delivered_) return;
    delivered_ = true;
    // Moving the list out also frees the callbacks on return, which breaks the cycle when one
    // captured a pointer to its own request.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) {
        // One throwing callback must not keep the others from running.
        try {
            cb(*this);
        } catch (const std::exception& e) {
            log().error("completion callback of {} {} threw: {}", method_, RedactedUrl(url_),
                        e.what());
        }
    }
}

// Returns without running callbacks, whatever the outcome: refused, offline and already aborted
// requests go through DeliverLater and complete in a Poll like the rest.
void WebRequest::Send() {
    if (sent_) {
        log().warning("{} {} was sent already", method_, RedactedUrl(url_));
        return;
    }
    sent_ = true;
    if (!done_) {
        if (std::string why = Refusal(); !why.empty()) FinishRefused(std::move(why));
    }
    if (!done_ && NamesNoServer(url_)) FinishOffline();
    if (done_) {  // aborted before it was sent, refused, or offline
        WebRequestDriver::Get().DeliverLater(shared_from_this());
        return;
    }
    WebRequestDriver::Get().Start(shared_from_this());
}

// Runs the transfer to its end on the calling thread; the result is then read from the request. A
// positive timeoutSeconds caps the request's own time limit.
void WebRequest::SendBlocking(double timeoutSeconds) {
    if (sent_) {
        log().warning("{} {} was sent already", method_, RedactedUrl(url_));
        return;
    }
    sent_ = true;
    // Callbacks stored earlier are thus not run, while one added after the end runs at once.
    delivered_ = true;  // no callbacks for blocking requests
    if (done_) return;
    if (std::string why = Refusal(); !why.empty()) {
        FinishRefused(std::move(why));
        return;
    }
    if (NamesNoServer(url_)) {
        FinishOffline();
        return;
    }
    EnsureCurl();
    CURL* easy = static_cast<CURL*>(CreateHandle(timeoutSeconds));
    if (!easy) {
        error_ = WebRequestError::ConnectionFailed;
        errorMessage_ = "could not set up the request";
        done_ = true;
        return;
    }
    CURLcode result = curl_easy_perform(easy);
    Finish(result, easy);
    curl_easy_cleanup(easy);
}

// Three cases: a request in the driver is finished at once and delivered by Poll, an unsent one is
// marked aborted, and a blocking one sees abortRequested_ in OnProgress. The flag is set first so
// that last case works.
void WebRequest::Abort() {
    if (done_) return;
    abortRequested_ = true;
    if (WebRequestDriver::Get().Abort(*this)) return;
    if (!sent_) FinishAborted();  // delivered once it is sent or polled
    // A blocking transfer on another thread stops at its next progress check.
}

// Searches from the back, so the last of several equal names wins. A missing header and one with
// an empty value both give "".
std::string WebRequest::GetResponseHeader(const std::string& name) const {
    for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it)
        if (EqualsIgnoreCase(it->first, name)) return it->second;
    return "";
}

// Gives 1 for any finished request, failed ones included, and 0 while the size is unknown; 256 of
// 1024 bytes gives 0.25.
float WebRequest::downloadProgress() const {
    if (done_) return 1.0f;
    long long total = downloadTotal_, now = downloadNow_;
    return total > 0 ? static_cast<float>(std::min(1.0, static_cast<double>(now) / total)) : 0.0f;
}

void WebRequest::Poll(int waitMilliseconds) {
    WebRequestDriver::Get().Poll(waitMilliseconds);
}
size_t WebRequest::activeCount() {
    return WebRequestDriver::Get().activeCount();
}
void WebRequest::SetMaxConnectionsPerHost(long connections) {
    WebRequestDriver::Get().SetMaxConnectionsPerHost(connections);
}

}  // namespace engine
