/*
 * Runs the tracker with its real senders against a local server and checks that records survive
 * failed answers until one upload is accepted. SetUp points the settings at the server and
 * restarts the tracker; the server stores each batch it can decrypt and then answers as status and
 * garbage say. WaitForBatches drives requests and frames together, and the test moves the clock by
 * hand to get past the retry gate.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>

#include "engine/platform/WebRequest.h"
#include "events/EventSystemHostTest.h"
#include "services/events/QorEventNetworkConst.h"
#include "services/events/QorEventNetworkManager.h"
#include "services/events/QorEventSettings.h"
#include "foundation/OrvaneSetting.h"
#include "support/EventTestCrypto.h"
#include "support/LocalServer.h"

namespace {

using namespace QorEventSystem;

// The whole event system against an event server on 127.0.0.1 that answers as it is told.
class QorEventTrackerNetTest : public EventSystemHostTest {
protected:
    lqtest::LocalServer server;
    // The server's handler fills batches on another thread while the test reads them, so both
    // sides take this lock.
    std::mutex mutex;
    std::vector<nlohmann::json> batches;  // decrypted monetization batches
    // These two are atomic because the test changes them while the handler may be reading them.
    std::atomic<int> status{200};
    std::atomic<bool> garbage{false};

    void SetUp() override {
        EventSystemHostTest::SetUp();
        QorEventTracker::SenderFactory = {};  // the real senders
        QorEventSettings::Values v;
        v.event_host_development = server.url();
        v.event_host_production = server.url();
        v.event_key = eventtest::kKey;
        QorEventSettings::SetForTests(v);
        server.Post(
            "/v2/in-app-liquidate", [this](const httplib::Request& req, httplib::Response& res) {
                auto j = nlohmann::json::parse(req.body, nullptr, false);
                if (auto c = eventtest::DecodeBase64(j.value("data", std::string())))
                    if (auto plain = eventtest::Decrypt(*c)) {
                        std::lock_guard lock(mutex);
                        batches.push_back(nlohmann::json::parse(*plain));
                    }
                res.status = status;
                res.set_content(garbage ? "<html>oops</html>" : R"({"status":0,"msg":"ok"})",
                                garbage ? "text/html" : "application/json");
            });
        OrvaneSetting::SetString(QorEventTracker::kAdvertizeId, "ad-1");
        // Comes last: the tracker must be built after the real senders, the server's address and
        // key and the advertising id are in place.
        NewRun();
    }
    void TearDown() override {
        // Requests still open are ended first, before the settings and the tracker they belong to
        // are reset.
        QorEventNetworkManager::Instance().AbortAll();
        QorEventSettings::SetForTests({});
        EventSystemHostTest::TearDown();
    }
    size_t Received() {
        std::lock_guard lock(mutex);
        return batches.size();
    }
    // Runs frames (which poll the requests) until `n` batches arrived and their answers were read.
    bool WaitForBatches(size_t n) {
        for (int i = 0; i < 500; ++i) {
            engine::WebRequest::Poll(10);
            Frames(1);
            // A batch is stored before its answer is sent, so its arrival alone does not show that
            // the client has handled the result. No request in flight does.
            if (Received() >= n && QorEventNetworkManager::Instance().RequestsInFlight() == 0)
                return true;
        }
        return false;
    }
    // Records waiting for another try; failed ones return here, and delivered ones do not.
    size_t Pending() {
        return Tracker()
            .mMonetizationEventHandler->mSenderController->mBatchedEventsModel.events.size();
    }
};

TEST_F(QorEventTrackerNetTest, FailingAndGarbageAnswersKeepTheRecordsUntilDelivered) {
    double now = 0;
    QorEventClock::UnscaledTimeSource = [&] { return now; };
    status = 500;
    Init();
    ASSERT_TRUE(WaitForBatches(2));  // first_launch by count, launch by the first flush
    EXPECT_EQ(Pending(), 2u);
    EXPECT_FALSE(QorEventsSendingFailRetryController::CanSendEvents());
    {
        // The inner scope frees the lock before WaitForBatches takes it again through Received;
        // holding it longer would deadlock.
        std::lock_guard lock(mutex);
        EXPECT_EQ(batches[0]["platform"], "android");
        EXPECT_EQ(batches[0]["gaid"], "ad-1");
    }

    status = 200;
    garbage = true;  // a 2xx whose body is no status record counts as a failure
    // Three failures in a row lead to a wait of at most 60 s, and the gate opens exactly at its
    // end, so a step of 60 is enough both here and after the garbage answer.
    now += 60;
    Tracker().mMonetizationEventHandler->SubmitRecords();
    ASSERT_TRUE(WaitForBatches(3));
    EXPECT_EQ(Pending(), 2u);

    garbage = false;
    now += 60;
    Tracker().mMonetizationEventHandler->SubmitRecords();
    ASSERT_TRUE(WaitForBatches(4));
    EXPECT_EQ(Pending(), 0u);
    EXPECT_TRUE(QorEventsSendingFailRetryController::CanSendEvents());
    std::lock_guard lock(mutex);
    // Both uploads were in flight together; each failed one rejoined as its answer came.
    std::multiset<std::string> names;
    // A multiset, because the order in which the two records rejoined depends on which answer was
    // read first.
    for (auto& e : batches[3]["events"]) names.insert(e["event_name"].get<std::string>());
    EXPECT_EQ(names, (std::multiset<std::string>{"first_launch", "launch"}));
}

}  // namespace
