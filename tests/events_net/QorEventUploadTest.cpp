/*
 * Sends batches through the three real senders to a local server and checks the envelope, the
 * routes and how each kind of answer is reported. The server undoes the encryption with the shared
 * key and keeps the plain batch for comparison. Nothing arrives on its own: callbacks come while
 * the test polls the web requests, which Send and PollUntil do. The network manager and the
 * settings are shared by the whole process, so TearDown puts back the time-outs and clears the
 * settings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/WebRequest.h"
#include "services/events/QorEventBatchedEventsModel.h"
#include "services/events/QorEventNetworkConst.h"
#include "services/events/QorEventNetworkManager.h"
#include "services/events/QorEventSender.h"
#include "services/events/QorEventSettings.h"
#include "services/events/QorMonetizationEventModel.h"
#include "support/EventTestCrypto.h"
#include "support/LocalServer.h"

using namespace QorEventSystem;
using namespace std::chrono_literals;

namespace {

// Compared as text, so the order of members matters. The single record has empty strings, a zero
// and a false on purpose: they show which channel trims them.
const std::string kBatch =
    R"({"bundle_id":"com.lacquerly","app_name":"lq","platform":"android","app_version":"1.0",)"
    R"("os_version":"Android 13","session":"u_1","init_time":"2026-01-01T00:00:00.000Z",)"
    R"("time":"2026-01-02T00:00:00.000Z","wifi":true,"country_code":"DE","user_id":"7",)"
    R"("appsflyer_device_id":"","customer_user_id":"u","user_group":"A","device_type":"p",)"
    R"("android_id":"aid","gaid":"g","ad_sdk_version":"","events":[{"event_name":"launch",)"
    R"("time":"2026-01-02T00:00:00.000Z","custom_local_event_id":1,"milisecs_in_session":0,)"
    R"("ad_platform":"","placement_key":"","placement_id":"","place":"","received_reward":false}]})";

// An event server that decrypts each upload with the shared key and keeps the batch.
class QorEventUploadTest : public ::testing::Test {
protected:
    lqtest::LocalServer server;
    std::vector<std::string> batches;  // decrypted, in arrival order
    // Guards batches, which the handler fills on a server thread.
    std::mutex mutex;

    void SetUp() override {
        QorEventSettings::Values v;
        v.event_host_development = server.url();
        v.event_host_production = server.url();
        v.event_key = eventtest::kKey;
        QorEventSettings::SetForTests(v);
        for (const char* route : {"/v2/in-app-liquidate", "/v2/in-app-behavior", "/v2/in-app-ad"})
            server.Post(route, [this](const httplib::Request& req, httplib::Response& res) {
                auto j = nlohmann::json::parse(req.body, nullptr, false);
                std::optional<std::string> plain;
                // Accepts only an object whose single member is the string "data", holding whole
                // 16-byte cipher blocks. Anything else leaves plain empty and is answered with
                // 400, which the sender reports as a failure.
                if (j.is_object() && j.size() == 1 && j.contains("data") && j["data"].is_string())
                    if (auto c = eventtest::DecodeBase64(j["data"].get<std::string>());
                        c && c->size() % 16 == 0)
                        plain = eventtest::Decrypt(*c);
                if (!plain) {
                    res.status = 400;
                    return;
                }
                std::lock_guard lock(mutex);
                batches.push_back(*plain);
                res.set_content(R"({"status":0,"msg":"ok"})", "application/json");
            });
    }
    void TearDown() override {
        // The manager outlives the test, so the short time-outs of the slow server test would
        // otherwise apply to later ones.
        QorEventNetworkManager::Instance().SetTimeoutsForTests(
            QorEventNetworkConst::RequestTimeout, QorEventNetworkConst::ConnectionTimeout);
        QorEventSettings::SetForTests({});
    }

    // Polls the web requests until `done` holds (or gives up after a few seconds).
    template <class F>
    static bool PollUntil(F done) {
        // The condition is checked before each poll, so a result that is already there costs none,
        // and once more at the end to tell success from giving up.
        for (int i = 0; i < 1000 && !done(); ++i) engine::WebRequest::Poll(10);
        return done();
    }

    // The result has three states: true, false, or no value when no callback came before polling
    // gave up. A silent sender therefore fails both the tests that expect true and those that
    // expect false.
    std::optional<bool> Send(QorEventSender& sender, const std::string& json) {
        std::optional<bool> result;
        sender.SendEventsData(json, [&](bool ok) { result = ok; });
        PollUntil([&] { return result.has_value(); });
        return result;
    }
};

TEST_F(QorEventUploadTest, ServerDecryptsTheWholeBatchFromTheDataEnvelope) {
    QorMonetizationEventSender sender;
    EXPECT_EQ(Send(sender, kBatch), true);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], kBatch);  // monetization keeps every member
    auto kept = QorEventBatchedEventsModel<QorMonetizationEventModel>::FromJson(batches[0]);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->android_id, "aid");
    ASSERT_EQ(kept->events.size(), 1u);
    EXPECT_EQ(kept->events[0].event_name, "launch");
    // Reading the batch and writing it again gives the same text, so neither member order nor
    // empty members get lost on the way through the model.
    EXPECT_EQ(kept->ToJson(), kBatch);
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/v2/in-app-liquidate");
    EXPECT_EQ(got[0].headers.find("Content-Type")->second, "application/json");
    // The request has already left the manager's list by the time its result is known.
    EXPECT_EQ(QorEventNetworkManager::Instance().RequestsInFlight(), 0u);
}

TEST_F(QorEventUploadTest, BehaviourUploadDropsEmptyRecordMembers) {
    QorBehaviorEventSender sender;
    EXPECT_EQ(Send(sender, kBatch), true);
    ASSERT_EQ(batches.size(), 1u);
    // The ordered variant keeps members as they were sent; the plain json type would sort them by
    // name and the text below would not match.
    auto j = nlohmann::ordered_json::parse(batches[0]);
    // Empty strings, the zero milisecs_in_session and the false received_reward are gone; the
    // name, time and id stay.
    EXPECT_EQ(
        j["events"][0].dump(),
        R"({"event_name":"launch","time":"2026-01-02T00:00:00.000Z","custom_local_event_id":1})");
    EXPECT_EQ(j["ad_sdk_version"], "");  // the header is not trimmed
    EXPECT_EQ(server.received()[0].path, "/v2/in-app-behavior");
}

TEST_F(QorEventUploadTest, EmptyBatchSucceedsWithoutARequest) {
    QorAdSDKInternalEventSender sender;
    // With nothing to send the sender reports success itself, and the server must not see a
    // request.
    EXPECT_EQ(Send(sender, ""), true);
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(QorEventUploadTest, UploadsStartedTogetherAllArrive) {
    QorMonetizationEventSender m;
    QorBehaviorEventSender b;
    QorAdSDKInternalEventSender a;
    std::vector<std::optional<bool>> results(3);
    m.SendEventsData(kBatch, [&](bool ok) { results[0] = ok; });
    b.SendEventsData(kBatch, [&](bool ok) { results[1] = ok; });
    a.SendEventsData(kBatch, [&](bool ok) { results[2] = ok; });
    // Tests only that each callback came, since an optional holding false counts as true here; the
    // values are checked afterwards.
    ASSERT_TRUE(PollUntil([&] { return results[0] && results[1] && results[2]; }));
    for (auto& r : results) EXPECT_EQ(r, true);
    EXPECT_EQ(batches.size(), 3u);
    EXPECT_EQ(QorEventNetworkManager::Instance().RequestsInFlight(), 0u);
}

TEST_F(QorEventUploadTest, ServerErrorMapsToStatusTextAndBody) {
    server.Post("/v2/fail", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("boom", "text/plain");
    });
    std::optional<NetworkError> err;
    bool succeeded = false;
    QorEventNetworkManager::Instance().Post(
        server.url("/v2/fail"), "{}", [&](const std::string&) { succeeded = true; },
        [&](const NetworkError& e) { err = e; });
    // Also stops on an unexpected success, so a wrong result fails at once and not after all the
    // polls.
    ASSERT_TRUE(PollUntil([&] { return err.has_value() || succeeded; }));
    ASSERT_TRUE(err);
    EXPECT_EQ(err->state, ErrorState::Error);
    EXPECT_EQ(err->code, 500);
    // The message is the reason phrase of the status, a colon and the body of the answer.
    EXPECT_EQ(err->message, "Internal Server Error:boom");
}

TEST_F(QorEventUploadTest, FailedAnswersReportFailure) {
    // A failure can lie in the HTTP status, in a body that is empty, not JSON or without a status,
    // or in an error status inside a 200 answer.
    struct Case {
        const char* name;
        int status;
        const char* body;
    } cases[] = {
        {"500", 500, "oops"},
        {"garbage", 200, "<html>not json"},
        {"no status", 200, R"({"msg":"ok"})"},
        {"empty", 204, ""},
        {"refused in the body", 200, R"({"status":500,"msg":"db down"})"},
        {"refused 4xx in the body", 200, R"({"status":403,"msg":"bad sign"})"},
    };
    for (const auto& c : cases) {
        server.Post("/v2/in-app-ad", [&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.body, "application/json");
        });
        QorAdSDKInternalEventSender sender;
        // Expects a reported false; a callback that never came would give no value and fail as
        // well.
        EXPECT_EQ(Send(sender, kBatch), false) << c.name;
    }
}

TEST_F(QorEventUploadTest, AcceptedAnswersReportSuccess) {
    // Status 0, 200 and 201 in the body all count as accepted, and msg may be text, missing or
    // null.
    for (const char* body :
         {R"({"status":0,"msg":"ok"})", R"({"status":200})", R"({"status":201,"msg":null})"}) {
        server.Post("/v2/in-app-ad", [&](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
        QorAdSDKInternalEventSender sender;
        EXPECT_EQ(Send(sender, kBatch), true) << body;
    }
}

TEST_F(QorEventUploadTest, SlowServerTimesOut) {
    // The server sleeps ten times longer than the 0.3 s allowed, so the answer cannot arrive in
    // time.
    QorEventNetworkManager::Instance().SetTimeoutsForTests(0.3, 0.3);
    server.Post("/v2/slow", [this](const httplib::Request&, httplib::Response& res) {
        server.Sleep(3000ms);
        res.set_content(R"({"status":0,"msg":"ok"})", "application/json");
    });
    std::optional<NetworkError> err;
    QorEventNetworkManager::Instance().Post(server.url("/v2/slow"), "{}", nullptr,
                                            [&](const NetworkError& e) { err = e; });
    ASSERT_TRUE(PollUntil([&] { return err.has_value(); }));
    // The connection itself was made, so this is not ConnectionTimedOut; the code is 0 because no
    // HTTP status was received.
    EXPECT_EQ(err->state, ErrorState::TimedOut);
    EXPECT_EQ(err->code, 0);
    EXPECT_EQ(err->message, "Processing the request Timed Out!");
}

TEST_F(QorEventUploadTest, AbortedRequestReportsAborted) {
    server.Post("/v2/slow",
                [this](const httplib::Request&, httplib::Response& res) { server.Sleep(3000ms); });
    std::optional<NetworkError> err;
    auto& net = QorEventNetworkManager::Instance();
    auto tag =
        net.Post(server.url("/v2/slow"), "{}", nullptr, [&](const NetworkError& e) { err = e; });
    EXPECT_EQ(tag.rfind("postid_", 0), 0u);
    // Aborts before the test has polled once. The error callback may run inside this call or
    // during a later poll, and the wait below covers both.
    net.AbortRequest(tag);
    ASSERT_TRUE(PollUntil([&] { return err.has_value(); }));
    EXPECT_EQ(err->state, ErrorState::Aborted);
    EXPECT_EQ(err->message, "Request Aborted!");
    // An aborted request must leave the list too, or code that waits for nothing in flight would
    // never finish.
    EXPECT_EQ(net.RequestsInFlight(), 0u);
}

}  // namespace
