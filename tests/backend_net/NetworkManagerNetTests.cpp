#include "BackendNetFixture.h"

namespace {

struct Outcome {
    std::optional<std::string> text;
    std::optional<NetworkError> error;
    bool done() const { return text || error; }
};

NetworkManager::OnSuccess Keep(Outcome& o) {
    return [&o](const std::string& t) { o.text = t; };
}
NetworkManager::OnFail KeepError(Outcome& o) {
    return [&o](const NetworkError& e) { o.error = e; };
}

}  // namespace

using NetworkManagerNetTest = BackendNetTest;

TEST_F(NetworkManagerNetTest, TagsCountAcrossPostAndGetAndSharedHeadersAreSent) {
    server.Get("/a", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("A", "text/plain");
    });
    server.Post("/b", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("got " + req.body, "text/plain");
    });
    auto& nm = NetworkManager::Instance();
    nm.ConfigHTTPHeader(
        NetworkManager::HeaderTable{{"X-One", "1"}, {"Content-Type", "application/json"}});
    nm.ConfigHTTPHeader(std::nullopt);  // keeps the table
    Outcome a, b;
    EXPECT_EQ(nm.Get(server.url("/a"), Keep(a), KeepError(a)), "1");
    EXPECT_EQ(nm.Post(server.url("/b"), "{\"x\":1}", Keep(b), KeepError(b)), "2");
    EXPECT_EQ(nm.inFlightCount(), 2u);
    ASSERT_TRUE(PumpUntil([&] { return a.done() && b.done(); }));
    EXPECT_EQ(a.text, "A");
    EXPECT_EQ(b.text, "got {\"x\":1}");
    EXPECT_EQ(nm.inFlightCount(), 0u);
    auto rec = server.received();
    ASSERT_EQ(rec.size(), 2u);
    for (const auto& r : rec) {
        EXPECT_EQ(r.headers.find("X-One")->second, "1");
        EXPECT_EQ(r.headers.count("Content-Type"), 1u);
        EXPECT_EQ(r.headers.find("Content-Type")->second, "application/json");
    }
}

TEST_F(NetworkManagerNetTest, StatusCodesDecideSuccessAndFailureCarriesReasonAndBody) {
    struct Case {
        int status;
        std::string body;
        bool success;
        std::string message;
    };
    const Case cases[] = {
        {200, "ok", true, ""},
        {204, "", true, ""},
        {304, "", true, ""},
        {404, "nothing here", false, "Not Found:nothing here"},
        {500, "boom", false, "Internal Server Error:boom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        std::string path = "/s" + std::to_string(c.status);
        server.Get(path, [c](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            if (!c.body.empty()) res.set_content(c.body, "text/plain");
        });
        Outcome o;
        NetworkManager::Instance().Get(server.url(path), Keep(o), KeepError(o));
        ASSERT_TRUE(PumpUntil([&] { return o.done(); }));
        if (c.success) {
            ASSERT_TRUE(o.text);
            EXPECT_EQ(*o.text, c.body);
        } else {
            ASSERT_TRUE(o.error);
            EXPECT_EQ(o.error->state, ErrorState::Error);
            EXPECT_EQ(o.error->code, c.status);
            EXPECT_EQ(o.error->message, c.message);
        }
    }
}

TEST_F(NetworkManagerNetTest, SlowAnswerTimesOut) {
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        server.Sleep(std::chrono::milliseconds(3000));
        res.set_content("late", "text/plain");
    });
    Outcome o;
    NetworkManager::Instance().Get(server.url("/slow"), Keep(o), KeepError(o));
    ASSERT_TRUE(PumpUntil([&] { return o.done(); }));
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->state, ErrorState::TimedOut);
    EXPECT_EQ(o.error->code, 0);
    EXPECT_EQ(o.error->message, "Processing the request Timed Out!");
    server.Stop();
}

TEST_F(NetworkManagerNetTest, RefusedConnectionIsAnErrorWithoutCode) {
    std::string url;
    {
        lqtest::LocalServer closed;
        url = closed.url("/gone");
    }
    Outcome o;
    NetworkManager::Instance().Post(url, "{}", Keep(o), KeepError(o));
    ASSERT_TRUE(PumpUntil([&] { return o.done(); }));
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->state, ErrorState::Error);
    EXPECT_EQ(o.error->code, 0);
    EXPECT_EQ(o.error->message.rfind("Request Finished with Error! ", 0), 0u) << o.error->message;
    EXPECT_GT(o.error->message.size(), std::string("Request Finished with Error! ").size());
}

TEST_F(NetworkManagerNetTest, AbortedRequestReachesTheFailureCallback) {
    server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
        server.Sleep(std::chrono::milliseconds(3000));
        res.set_content("late", "text/plain");
    });
    Outcome o;
    auto& nm = NetworkManager::Instance();
    std::string tag = nm.Get(server.url("/hang"), Keep(o), KeepError(o));
    nm.AbortRequest(tag);
    EXPECT_EQ(nm.inFlightCount(), 0u);
    ASSERT_TRUE(PumpUntil([&] { return o.done(); }));
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->ToString(), "Req State:Aborted, Code:0, msg:Request Aborted!");
    server.Stop();
}

TEST_F(NetworkManagerNetTest, NullCallbacksAreSkipped) {
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    server.Get("/bad", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    engine::LogCapture capture;
    NetworkManager::Instance().Get(server.url("/ok"), nullptr, nullptr);
    NetworkManager::Instance().Get(server.url("/bad"), nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::Instance().inFlightCount() == 0; }));
    EXPECT_TRUE(capture.Contains("With null failCallback."));
    EXPECT_TRUE(capture.Contains("!!!Caution!!! Network Fail. Req State:Error, Code:500"));
}
