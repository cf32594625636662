/*
 * Exercises WebRequest from sending to delivery against a local HTTP server: headers, bodies,
 * status codes, timeouts, aborts, redirects and logging. Asynchronous requests are sent and then
 * driven by calls to Poll, which is where callbacks run; blocking ones need no polling and may run
 * on worker threads. A separate listener with a full queue provides a connection that never opens.
 * Active requests are tracked across the class, so the fixture drains them after each test.
 */
#include "engine/platform/WebRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "support/LocalServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Polls as the host would, until the request has been delivered (or 20 s passed,
// which only a broken build would need).
void PollUntilDelivered(const std::shared_ptr<WebRequest>& request, bool& delivered) {
    // A steady clock keeps the limit right even if the system time is changed meanwhile.
    const auto limit = std::chrono::steady_clock::now() + 20s;
    while (!delivered && std::chrono::steady_clock::now() < limit) WebRequest::Poll(10);
}

// What a callback has seen. It is filled in by reference, so it has to live until the request is
// delivered.
struct Outcome {
    bool delivered = false;
    int calls = 0;
};

std::shared_ptr<WebRequest> SendAndPoll(std::shared_ptr<WebRequest> request, Outcome& outcome) {
    request->OnCompleted([&outcome](WebRequest&) {
        outcome.delivered = true;
        // Counted as well as flagged, so that a test can notice a second delivery.
        ++outcome.calls;
    });
    request->Send();
    PollUntilDelivered(request, outcome.delivered);
    return request;
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes a request header, which lets a test see from the answer what was sent.
            res.set_header("X-Echo", req.get_header_value("X-Test"));
            res.set_content("hello " + req.get_param_value("who"), "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, req.get_header_value("Content-Type").c_str());
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Far longer than the client limits used with this route, so the client has to give up
            // first.
            server.Sleep(30s);
            res.set_content("late", "text/plain");
        });
    }
    void TearDown() override {
        server.Stop();
        // Lets leftover requests finish here, so that their callbacks don't run during the next
        // test. The bound of 10 keeps a stuck one from blocking the run.
        for (int i = 0; i < 10 && WebRequest::activeCount() > 0; ++i) WebRequest::Poll(10);
    }

    lqtest::LocalServer server;
    LogCapture log;
};

TEST_F(WebRequestTest, GetSendsHeadersAndDeliversTheAnswerOnPoll) {
    auto request = WebRequest::Get(server.url("/hello?who=nail"));
    request->SetRequestHeader("X-Test", "one");
    request->SetRequestHeader("x-test", "two");  // same header, replaced
    Outcome outcome;
    request->OnCompleted([&](WebRequest&) { outcome.delivered = true; });
    request->Send();
    EXPECT_FALSE(outcome.delivered) << "callbacks only run inside Poll";
    PollUntilDelivered(request, outcome.delivered);

    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), WebRequestError::None) << request->errorMessage();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->reasonPhrase(), "OK");
    EXPECT_EQ(request->text(), "hello nail");
    // Response headers are found whatever their case, and "two" shows that the second value
    // replaced the first.
    EXPECT_EQ(request->GetResponseHeader("x-echo"), "two");
    EXPECT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, PostSendsTheBodyExactly) {
    const std::string body = R"({"platform":"android","timestamp":1})";
    Outcome outcome;
    auto request = SendAndPoll(WebRequest::Post(server.url("/echo"), body), outcome);
    EXPECT_EQ(request->error(), WebRequestError::None);
    EXPECT_EQ(request->text(), body);
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, body);
    // The test sets no content type, so this is the default for a posted body.
    EXPECT_EQ(received[0].headers.find("Content-Type")->second, "application/json");
    // An Expect header would make the client wait for the server's go-ahead before sending the
    // body.
    EXPECT_EQ(received[0].headers.count("Expect"), 0u);
}

TEST_F(WebRequestTest, StatusCodesAndBodiesPassThrough) {
    // The length 15 keeps the text after the embedded zero byte. The body is neither valid text
    // nor JSON and must come through unchanged.
    const std::string garbage("\x89PNG\0\xff{not json", 15);
    struct Case {
        int status;
        std::string body;
        WebRequestError error;
        std::string reason;
    };
    // Of these statuses only 404 and 500 count as errors, and they keep their bodies. 304 and 204
    // have none but still succeed.
    const std::vector<Case> cases = {
        {500, "boom", WebRequestError::HttpError, "Internal Server Error"},
        {404, "B", WebRequestError::HttpError, "Not Found"},
        {304, "", WebRequestError::None, "Not Modified"},
        {204, "", WebRequestError::None, "No Content"},
        {200, garbage, WebRequestError::None, "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Sets the route up again each round with a handler that reads the current case.
        server.Get("/status", [&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            if (!c.body.empty()) res.set_content(c.body, "application/octet-stream");
        });
        Outcome outcome;
        auto request = SendAndPoll(WebRequest::Get(server.url("/status")), outcome);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->reasonPhrase(), c.reason);
        EXPECT_EQ(request->text(), c.body);
        EXPECT_EQ(request->isHttpError(), c.error == WebRequestError::HttpError);
        // An answer with an error status still means that the network worked, so the two kinds of
        // error exclude each other.
        EXPECT_FALSE(request->isNetworkError());
    }
}

TEST_F(WebRequestTest, SlowAnswerTimesOut) {
    auto request = WebRequest::Get(server.url("/slow"));
    request->SetTimeout(0.3);
    Outcome outcome;
    SendAndPoll(request, outcome);
    EXPECT_EQ(request->error(), WebRequestError::TimedOut) << request->errorMessage();
    // No status line arrived before the limit, so there is no code to report.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_TRUE(request->isNetworkError());
}

TEST_F(WebRequestTest, AbortEndsTheRequestAtOnceAndDeliversOnce) {
    auto request = WebRequest::Get(server.url("/slow"));
    Outcome outcome;
    request->OnCompleted([&](WebRequest&) {
        outcome.delivered = true;
        ++outcome.calls;
    });
    request->Send();
    while (server.receivedCount() == 0) WebRequest::Poll(10);  // it reached the server
    // Waiting for the server to see the request makes sure that a running transfer is aborted and
    // not one still to be started.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), WebRequestError::Aborted);
    // Abort settles the result at once but leaves the callback to the next Poll, so the count goes
    // from 0 to 1 there.
    EXPECT_EQ(outcome.calls, 0);
    WebRequest::Poll();
    EXPECT_EQ(outcome.calls, 1);
    // A second Abort on a finished request must not queue another delivery.
    request->Abort();
    WebRequest::Poll();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(WebRequest::activeCount(), 0u);
}

TEST_F(WebRequestTest, UnreachableOrRefusedAddressesFailAsConnectionErrors) {
    // Starting and stopping a server yields an address with a port that was free a moment ago and
    // has no listener now.
    lqtest::LocalServer closed;
    const std::string deadUrl = closed.url("/x");
    closed.Stop();
    const std::vector<std::string> urls = {deadUrl, "ftp://127.0.0.1/x", "not a url"};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        Outcome outcome;
        auto request = SendAndPoll(WebRequest::Get(url), outcome);
        EXPECT_EQ(request->error(), WebRequestError::ConnectionFailed);
        EXPECT_FALSE(request->errorMessage().empty());
        EXPECT_EQ(outcome.calls, 1);
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedAndLocalFilesRead) {
    server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
        // The target has no host, so it must be resolved against the address of the first request.
        res.set_redirect("/hello?who=again");
    });
    Outcome outcome;
    auto request = SendAndPoll(WebRequest::Get(server.url("/moved")), outcome);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello again");

    TempFolder folder;
    TempFolder::WriteFile(folder / "assetVersion.txt", "{\"assetGameVersions\":[]}");
    Outcome fileOutcome;
    auto file = SendAndPoll(WebRequest::Get("file://" + (folder / "assetVersion.txt").string()),
                            fileOutcome);
    EXPECT_EQ(file->error(), WebRequestError::None) << file->errorMessage();
    EXPECT_EQ(file->text(), "{\"assetGameVersions\":[]}");
}

TEST_F(WebRequestTest, BlockingRequestsRunOnWorkerThreads) {
    std::shared_ptr<WebRequest> ok = WebRequest::Get(server.url("/hello?who=worker"));
    std::shared_ptr<WebRequest> slow = WebRequest::Get(server.url("/slow"));
    // Nobody calls Poll in this test: SendBlocking has to carry each transfer through on the
    // calling thread.
    std::thread worker([&] {
        ok->SendBlocking(10);
        slow->SendBlocking(0.3);
    });
    worker.join();
    EXPECT_EQ(ok->text(), "hello worker");
    EXPECT_EQ(slow->error(), WebRequestError::TimedOut);

    // This is the third request of the test, so a received count of 3 means that it has reached
    // the server and is blocked there.
    auto aborted = WebRequest::Get(server.url("/slow"));
    std::thread worker2([&] { aborted->SendBlocking(20); });
    while (server.receivedCount() < 3) std::this_thread::sleep_for(5ms);
    // Called from another thread than the one that waits; it has to wake SendBlocking before its
    // 20 second limit.
    aborted->Abort();
    worker2.join();
    EXPECT_EQ(aborted->error(), WebRequestError::Aborted);
}

TEST_F(WebRequestTest, LogsNeverShowTheQuery) {
    lqtest::LocalServer closed;
    const std::string url = closed.url("/json?key=SECRETKEY");
    closed.Stop();
    Outcome outcome;
    SendAndPoll(WebRequest::Get(url), outcome);
    // The path may appear in the warning, while everything from the question mark on must be left
    // out.
    EXPECT_TRUE(log.Contains("/json failed", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("SECRETKEY"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A listening socket whose accept queue is full drops new connection attempts,
// which a client sees as a connection that never comes about.
class FullListener {
public:
    FullListener() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
        // reads it back.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        // A backlog of 0 asks for the shortest queue, so that a few connections fill it.
        listen(listener_, 0);
        socklen_t len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        for (int i = 0; i < 4; ++i) {  // fill the queue; later attempts hang
            // Non-blocking, because connecting to the full queue would otherwise hang this
            // constructor too.
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            // The sockets are kept open, since closing them could free places in the queue.
            fillers_.push_back(fd);
        }
        // The connects return before they are settled; this gives them time to take their places.
        std::this_thread::sleep_for(50ms);
    }
    ~FullListener() {
        for (int fd : fillers_) close(fd);
        close(listener_);
    }
    int port() const { return port_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

TEST(WebRequestConnectTest, AConnectionThatNeverComesAboutIsAConnectTimeOut) {
    FullListener full;
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(full.port()) + "/");
    // Much shorter than the overall limit of 5, so the error shows which of the two limits ended
    // the request.
    request->SetConnectTimeout(0.3);
    request->SetTimeout(5);
    LogCapture quiet;
    request->SendBlocking(5);
    EXPECT_EQ(request->error(), WebRequestError::ConnectTimedOut) << request->errorMessage();
}

}  // namespace
}  // namespace engine
