/*
 * Runs the debug demos against a local HTTP server and judges them by two traces: the requests the
 * server received and the lines the demos logged. The fixture starts the client, points the demo
 * settings at the server and offers Answer to script a route and Make to bring a demo to life.
 * Requests finish while PumpUntil runs, so each test scripts its routes, triggers the demo, waits
 * for a log line and only then looks at what the server received.
 */
#include <filesystem>
#include <string>

#include "backend_net/BackendNetFixture.h"
#include "debug/DebugToolSettings.h"
#include "debug/DebugToolTypes.h"
#include "debug/Demo.h"
#include "debug/GameEventDemo.h"
#include "debug/InitDemo.h"
#include "debug/LoginDemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/backend/BackendJavaClasses.h"
#include "services/backend/Client.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorUserInfoCache.h"

namespace {

// The backend demos against a local demo server.
class BackendDemosNetTest : public BackendClientNetTest {
protected:
    void SetUp() override {
        BackendNetTest::SetUp();
        engine::Lifecycle::DestroyAll();
        host_ = &Host();
        StartClient("lq-demos", false);
        RegisterDebugToolTypes();
        DebugToolSettings::Values settings;
        settings.demo_client_name = "android_otherapp";
        settings.demo_api_production = server.url("/demo");
        settings.demo_api_development = server.url("/demo-dev");
        settings.demo_sync_time_user = "otherapp_ab12cd34ef";
        settings.demo_event_id = "ev7";
        settings.demo_login_event_id = "ev9";
        DebugToolSettings::SetForTests(settings);
    }
    // The demo objects go before the client they send through, and the settings return to default
    // values so that the next test inherits none of these.
    void TearDown() override {
        engine::Lifecycle::DestroyAll();
        DebugToolSettings::SetForTests({});
        StopClient();
    }
    void Answer(const std::string& method, const std::string& route, std::string answer,
                int status = 200) {
        // The demo base address ends in "/demo" and the requests add "/v2", so the route
        // "/user/no_user_id" is answered at "/demo/v2/user/no_user_id". The lambda copies the
        // answer and status because it runs after this method has returned.
        server.On(method, "/demo/v2" + route,
                  [answer, status](const httplib::Request&, httplib::Response& res) {
                      res.status = status;
                      res.set_content(answer, "application/json");
                  });
    }
    // The demos act from their own start, so the one frame run here is enough to set off requests;
    // routes a start needs have to be scripted before the call.
    template <class T>
    T* Make() {
        T* c = engine::GameObject::Create("Demo")->AddComponent<T>();
        host_->RunFrame();  // wake and start
        return c;
    }
    // One host serves all tests of this fixture; it is built on first use and lives until the
    // process ends.
    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host;
        return host;
    }

    engine::HeadlessHost* host_ = nullptr;
    engine::LogCapture log_;
};

TEST_F(BackendDemosNetTest, NewUserSignsInAfreshAndReportsTheEnteredScoreOnItsRoute) {
    // A user is already cached, yet the first request must go to "no_user_id" and not to "OLD".
    // The score must then go to the id from the first answer, "NEW1", which proves that the
    // sign-in was finished before the score was sent.
    QorUser stored;
    stored.user_id = "OLD";
    QorUserInfoCache::Instance().ReloadUser(stored, 1000);
    Answer("POST", "/user/no_user_id", R"({"user":{"user_id":"NEW1"},"utc_time":5})");
    Answer("POST", "/tbc/game_event/update_score/NEW1", R"({"is_new_high_score":true})");
    auto* demo = Make<GameEventDemo>();
    auto* field = engine::GameObject::Create("Input")->AddComponent<DebugInputField>();
    field->SetText("4321");
    demo->GenerateNewUserAndReportScoreInput = engine::Ref<DebugInputField>(field);
    demo->GenerateNewUserAndReportScore();
    // The log line belongs to the second request, so waiting for it covers both.
    ASSERT_TRUE(PumpUntil([&] { return log_.Contains("UpdateUserScoreInGameEvent -> "); }));
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, "/demo/v2/user/no_user_id");
    EXPECT_EQ(received[1].path, "/demo/v2/tbc/game_event/update_score/NEW1");
    const auto body = nlohmann::json::parse(received[1].body);
    EXPECT_EQ(body.value("event_id", ""), "ev7");
    // The entered text travels unchanged as the number part, with "0" as its unit part.
    EXPECT_EQ(body.value("score_number_part", ""), "4321");
    EXPECT_EQ(body.value("score_unit_part", ""), "0");
    EXPECT_EQ(QorAPIBaseHelper::qor_client_name, std::optional<std::string>("android_otherapp"));
}

TEST_F(BackendDemosNetTest, LeaderBoardAndEventInfoLogAnswerOrFailure) {
    auto* demo = Make<GameEventDemo>();
    Answer("GET", "/tbc/game_event/leader_board/no_user_id", R"({"top_list":[]})");
    // Status 500 drives the failure branch; the leader board route keeps the default 200 for the
    // success branch.
    Answer("GET", "/tbc/game_event/specific_event/no_user_id", "oops", 500);
    demo->FetchLeaderBoard();
    ASSERT_TRUE(
        PumpUntil([&] { return log_.Contains("[ClientDemo] : FetchLeaderBoardInfo -> "); }));
    demo->FetchEventInfo();
    ASSERT_TRUE(PumpUntil([&] { return log_.Contains("=======Failed: "); }));
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    // The event id travels in the query, which `target` includes and `path` leaves out.
    EXPECT_NE(received[0].target.find("event_id=ev7"), std::string::npos);
}

TEST_F(BackendDemosNetTest, TimeSyncAndFixedScoreDemosLogTheirAnswers) {
    Answer("GET", "/tbc/sync_time/otherapp_ab12cd34ef", R"({"utc_time":1766750000})");
    Answer("POST", "/tbc/game_event/update_score/no_user_id", R"({"is_new_high_score":false})");
    Make<Demo>();
    // Waiting here before the second demo is made fixes the order of requests, so received[1]
    // below is surely the score report.
    ASSERT_TRUE(PumpUntil([&] { return log_.Contains("returned utc time: 1766750000"); }));
    Make<LoginDemo>();
    ASSERT_TRUE(PumpUntil([&] { return log_.Contains("=======Success: "); }));
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    const auto body = nlohmann::json::parse(received[1].body);
    EXPECT_EQ(body.value("event_id", ""), "ev9");
    // The score is fixed in the demo: number part "901" with unit part "232", sent for the login
    // event id "ev9" and not for "ev7".
    EXPECT_EQ(body.value("score_number_part", ""), "901");
    EXPECT_EQ(body.value("score_unit_part", ""), "232");
}

TEST_F(BackendDemosNetTest, SocialSdkDemoStartsTheInitializer) {
    auto* demo = Make<InitDemo>();
    EXPECT_NE(demo->initializer(), nullptr);
    EXPECT_TRUE(log_.Contains("fbInit"));
}

// Zero and negative lengths both give an empty string. The 500 characters of the last case make it
// likely that a draw from outside the table would show up.
TEST(GameEventDemoTest, RandomStringsComeFromTheTable) {
    EXPECT_EQ(GameEventDemo::GenerateRandomString(0), "");
    EXPECT_EQ(GameEventDemo::GenerateRandomString(-3), "");
    const std::string s = GameEventDemo::GenerateRandomString(500);
    ASSERT_EQ(s.size(), 500u);
    EXPECT_EQ(s.find_first_not_of(GameEventDemo::constant), std::string::npos);
}

}  // namespace
