#include <filesystem>
#include <memory>
#include <optional>

#include "BackendNetFixture.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/backend/BackendJavaClasses.h"
#include "services/backend/Client.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorUserInfoCache.h"
#include "services/backend/SSGameCompaignManager.h"

namespace {

// The campaign manager against a local backend serving the feed and the leaderboard.
class SSGameCompaignNetTest : public BackendClientNetTest {
protected:
    void SetUp() override {
        BackendNetTest::SetUp();
        engine::MainThread::MarkCurrent();
        StartClient("lq-campaign");
    }
    void TearDown() override {
        engine::Lifecycle::DestroyAll();
        StopClient();
    }

    void Serve(const std::string& route, std::string answer, int status = 200) {
        server.Get("/prod/v2" + route,
                   [answer, status](const httplib::Request&, httplib::Response& res) {
                       res.status = status;
                       res.set_content(answer, "application/json");
                   });
    }

    // Runs one fetch to its end; true when the success callback ran.
    bool Fetch(const std::optional<std::string>& sub) {
        done = false;
        model.reset();
        error.reset();
        SSGameCompaignManager::Instance()->FetchGameCompaignInfo(
            sub,
            [this](std::shared_ptr<SSGameCompaignModel> m) {
                model = std::move(m);
                done = true;
            },
            [this](const NetworkError& e) {
                error = e;
                done = true;
            });
        EXPECT_TRUE(PumpUntil([this] { return done; }));
        return !error.has_value();
    }

    bool done = false;
    std::shared_ptr<SSGameCompaignModel> model;
    std::optional<NetworkError> error;
};

constexpr const char* kFeed = R"({"current_event":{"event_id":"E7","start_timestamp":10,
    "deadline_timestamp":20,"title":"Spring","desc":"d","status":"on",
    "reward_config":{"reward_list":[{"upper_rank":1,"floor_rank":1,"reward":[{"reward_detail":"gold"}]}]},
    "config":{"rule":{"type":"t","message":"m"}}}})";

TEST_F(SSGameCompaignNetTest, CurrentCampaignWithItsLeaderboardAndRewardTexts) {
    Serve("/tbc/game_event/event_feeds/no_user_id", kFeed);
    Serve("/tbc/game_event/leader_board/no_user_id",
          R"({"top_list":[{"rank":1,"reward_detail":"x"},{"rank":2,"reward_detail":"y"}],
              "nearby_list":[{"rank":1,"reward_detail":"z"}],"user_rank":2})");
    ASSERT_TRUE(Fetch(std::string("S1")));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->event_id, "E7");
    EXPECT_EQ(model->start_timestamp, 10);
    EXPECT_EQ(model->deadline_timestamp, 20);
    EXPECT_EQ(model->title, "Spring");
    EXPECT_EQ(model->config->rule->message, "m");
    const auto& board = *model->leaderBoardOutput;
    EXPECT_EQ((*board.top_list)[0].reward_detail, "gold");
    EXPECT_EQ((*board.top_list)[1].reward_detail, "y");
    EXPECT_EQ((*board.nearby_list)[0].reward_detail, "z");
    EXPECT_EQ(server.received().back().target,
              "/prod/v2/tbc/game_event/leader_board/no_user_id?event_id=E7&sub_event_id=S1");
}

TEST_F(SSGameCompaignNetTest, NoCurrentCampaignAnswersNullWithoutAskingForTheLeaderboard) {
    Serve("/tbc/game_event/event_feeds/no_user_id", R"({"current_event":null})");
    ASSERT_TRUE(Fetch(std::nullopt));
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(server.receivedCount(), 1u);
}

TEST_F(SSGameCompaignNetTest, EitherRequestFailingReportsItsError) {
    struct Case {
        std::string name;
        int feedStatus, boardStatus;
        size_t requests;
    };
    for (const Case& c :
         {Case{"feed fails", 500, 200, 1}, Case{"leaderboard fails", 200, 500, 2}}) {
        SCOPED_TRACE(c.name);
        lqtest::LocalServer local;
        QorBackendSettings::Values values;
        values.request_salt = kSalt;
        values.qor_domain_production = local.url("/prod");
        values.qor_domain_development = local.url("/dev");
        QorBackendSettings::SetForTests(values);
        Client::SetClientName("lacquerly-test");
        local.Get("/prod/v2/tbc/game_event/event_feeds/no_user_id",
                  [c](const httplib::Request&, httplib::Response& res) {
                      res.status = c.feedStatus;
                      res.set_content(kFeed, "application/json");
                  });
        local.Get("/prod/v2/tbc/game_event/leader_board/no_user_id",
                  [c](const httplib::Request&, httplib::Response& res) {
                      res.status = c.boardStatus;
                      res.set_content("{}", "application/json");
                  });
        EXPECT_FALSE(Fetch(std::nullopt));
        EXPECT_EQ(model, nullptr);
        EXPECT_EQ(local.receivedCount(), c.requests);
    }
}

}  // namespace
