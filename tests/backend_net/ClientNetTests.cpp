/*
 * Runs the backend client against a local HTTP server and checks both what it sends and what the
 * answers leave in the caches. A test registers a route, starts an operation, then pumps web
 * requests and main-thread work until a callback sets a local variable. Routes registered through
 * Answer verify the signature themselves, so a signing mistake shows up as a 403. The user,
 * configuration and card caches are shared by the process; the fixture resets the first two, and
 * the test that fills the card cache clears it.
 */
#include <filesystem>

#include "BackendNetFixture.h"
#include "engine/core/MainThread.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/plugins/AdvertisingIdentifier.h"
#include "engine/plugins/SimulatedDevice.h"
#include "services/backend/BackendJavaClasses.h"
#include "services/backend/Client.h"
#include "services/backend/NetworkExtensions.h"
#include "services/backend/QorCardsDataCache.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorUserInfoCache.h"

namespace {

// The sign-in and the other operations against a local backend that records every body.
class ClientNetTest : public BackendClientNetTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it installs settings that hold only a salt;
        // StartClient then replaces them with settings that also carry the server's addresses.
        BackendNetTest::SetUp();
        // The first test expects exactly one advertising-id request, so the count must not carry
        // over from another test.
        engine::AdvertisingIdentifier::ResetForTests();
        StartClient("lq-client");
    }
    // StopClient calls the base TearDown itself, so it must not be called a second time here.
    void TearDown() override { StopClient(); }

    // Answers POSTs of `route` with `answer` when the signature is right, 403 otherwise.
    void Answer(const std::string& route, std::string answer, int status = 200) {
        // The handler runs after this method has returned, so it keeps its own copies of the
        // answer and the status.
        server.Post("/prod/v2" + route,
                    [answer, status](const httplib::Request& req, httplib::Response& res) {
                        // The signature is computed over the body exactly as it arrived. A missing
                        // accesskey reads as an empty text and is refused too.
                        res.status = req.get_param_value("accesskey") ==
                                             NetworkExtensions::MD5EncrptWithSand(req.body, kSalt)
                                         ? status
                                         : 403;
                        res.set_content(answer, "application/json");
                    });
    }
    // Gives JSON null when nothing has been received. It is meant for POSTs, as a GET has no JSON
    // body to parse. Requests answered with an error status are recorded as well.
    QorJsonValue LastBody() const {
        auto rec = server.received();
        return rec.empty() ? QorJsonValue() : QorJsonValue::parse(rec.back().body);
    }
};

}  // namespace

TEST_F(ClientNetTest, FirstSignInOfAFreshInstallStoresTheUserAndTheConfiguration) {
    Answer("/user/no_user_id", R"({"user":{"user_id":"U7","coins":3,"name":"p"},
        "remote_config":{"switchers_config":{"IsPlaySound":true}},"utc_time":1234})");
    // The group source must be set before the sign-in, which sends its value as custom_group.
    Client::ABModeSource = [] { return CommonEnum::AB_MODE_TYPE::B; };
    std::optional<LoginAPOutput> answer;
    // No failure callback is given, so a failed sign-in shows up as PumpUntil giving up after 5 s.
    Client::Login([&](const LoginAPOutput& a) { answer = a; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));

    auto body = LastBody();
    EXPECT_EQ(body["action"], "sign_in");
    EXPECT_EQ(body["platform"], "android");
    EXPECT_EQ(body["user"]["custom_group"], "B");
    EXPECT_EQ(body["user"]["category"], "Organic");
    // Attribution values that are not known go out as empty strings, while the user type below
    // goes out as null.
    EXPECT_EQ(body["user"]["media_source"], "");
    EXPECT_EQ(body["user"]["af_channel"], "");
    EXPECT_EQ(body["user"]["campaign_id"], "");
    EXPECT_TRUE(body["user"]["ut"].is_null());
    EXPECT_EQ(body["user"]["country_code"], "US");
    EXPECT_TRUE(body["device_info"]["message_name"].is_null());
    EXPECT_EQ(body["device_info"]["platform"], "Android");
    // The simulated device and its advertising id, as the engine's request answered it.
    const engine::SimulatedDevice& device = engine::SimulatedDevice::Get();
    // The sign-in asks for the advertising id first and goes on when the answer arrives, which is
    // how the id gets into the body.
    EXPECT_EQ(engine::AdvertisingIdentifier::requestCount(), 1);
    EXPECT_EQ(body["device_info"]["advertise_id"], device.advertisingId);
    EXPECT_EQ(body["device_info"]["device_id"], device.deviceId);
    EXPECT_EQ(body["device_info"]["device_model"], "Lacquerly Desktop");
    EXPECT_EQ(body["device_info"]["os_TypeVersion"], "Android 13");
    EXPECT_EQ(body["login_info"]["device_id"], device.deviceId);
    EXPECT_EQ(body["login_info"]["carrier"], "Lacquerly Mobile");
    EXPECT_EQ(body["login_info"]["country_code"], "US");
    EXPECT_EQ(body["user"]["timezone"], device.timeZone);
    EXPECT_TRUE(body["login_info"]["network_type"].is_string());
    // Comparing the whole list, in order, also catches extra keys: neither user_id nor coins
    // belongs in this body. The key ut is present although its value is null.
    std::vector<std::string> keys;
    for (auto it = body["user"].begin(); it != body["user"].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "country_code", "timezone", "category",
                                              "media_source", "af_channel", "campaign_id", "ut",
                                              "custom_group"}));

    auto& users = QorUserInfoCache::Instance();
    EXPECT_EQ(users.CurrentUser().user_id, "U7");
    // The utc_time of the sign-in answer becomes the first login time.
    EXPECT_EQ(users.ServerTimeUponFirstLogin, 1234);
    EXPECT_TRUE(QorConfigCache::Instance().RemoteConfig().switchers_config.IsPlaySound);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("orvane_local_user_info"));

    // The next request carries the new id.
    Answer("/bonus/video_bonus/U7", R"({"user":{"user_id":"U7","coins":50},"reward":47})");
    int coinsChanged = 0;
    users.AddCoinsChangedObserver([&] { ++coinsChanged; });
    std::optional<WatchVideoAPIOutput> bonus;
    Client::WatchVideoForBonus(
        47, [&](const WatchVideoAPIOutput& a) { bonus = a; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return bonus.has_value(); }));
    EXPECT_EQ(bonus->reward, 47);
    // The answer's user already holds the new balance, 3 + 47 = 50. Adding the reward to it once
    // more would give 97.
    EXPECT_EQ(users.CurrentUser().coins, 50);
    EXPECT_EQ(coinsChanged, 1);
    EXPECT_EQ(LastBody()["game_reward"], 47);
}

TEST_F(ClientNetTest, ChangeUTSendsOnlyTheUserTypeAndKeepsTheFirstLoginTime) {
    // The answer carries a utc_time on purpose: this operation uses the sign-in route but must not
    // record a first login time.
    Answer("/user/no_user_id", R"({"user":{"user_id":"U1"},"utc_time":999})");
    std::optional<LoginAPOutput> answer;
    Client::ChangeUT(
        "m", [&](const LoginAPOutput& a) { answer = a; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    auto user = LastBody()["user"];
    EXPECT_EQ(LastBody()["action"], "modify_user_type");
    EXPECT_EQ(user["ut"], "m");
    for (const char* key :
         {"category", "media_source", "af_channel", "campaign_id", "custom_group"})
        EXPECT_TRUE(user[key].is_null()) << key;
    // The answer's user is still taken into the cache; only the login time stays at -1, its value
    // before any sign-in.
    EXPECT_EQ(QorUserInfoCache::Instance().CurrentUser().user_id, "U1");
    EXPECT_EQ(QorUserInfoCache::Instance().ServerTimeUponFirstLogin, -1);
}

TEST_F(ClientNetTest, FailedOrUnreadableSignInLeavesTheCachesAlone) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        ErrorState state;
    } cases[] = {
        {"server error", 500, "{}", ErrorState::Error},
        {"garbage", 200, "<html>", ErrorState::Error},
        {"user of the wrong kind", 200, R"({"user":"U9","utc_time":5})", ErrorState::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same route is registered again on each pass, and the status check below relies on
        // the newest answer replacing the one before.
        Answer("/user/no_user_id", c.body, c.status);
        std::optional<NetworkError> error;
        bool succeeded = false;
        Client::Login([&](const LoginAPOutput&) { succeeded = true; },
                      [&](const NetworkError& e) { error = e; });
        // Waiting for either outcome lets a wrong success fail at once instead of after the
        // time-out.
        ASSERT_TRUE(PumpUntil([&] { return error || succeeded; }));
        EXPECT_FALSE(succeeded);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->state, c.state);
        // The code is the HTTP status even when the body could not be read, so an error may carry
        // code 200. Callers must not take that code for success.
        EXPECT_EQ(error->code, c.status);
        EXPECT_FALSE(QorUserInfoCache::Instance().CurrentUser().user_id);
        EXPECT_EQ(QorUserInfoCache::Instance().ServerTimeUponFirstLogin, -1);
    }
}

TEST_F(ClientNetTest, CustomGroupIsWrittenIntoTheCachedUserEvenWhenTheServerFails) {
    Answer("/user/no_user_id", "{}", 500);
    std::optional<NetworkError> error;
    Client::UpdateCurrentUserCustomGroup("group_3", nullptr,
                                         [&](const NetworkError& e) { error = e; });
    ASSERT_TRUE(PumpUntil([&] { return error.has_value(); }));
    EXPECT_EQ(error->code, 500);
    // The cached user takes the new group whatever the server answers, and a failure does not undo
    // it. After the 500 the cache holds "group_3" although the server reported an error.
    EXPECT_EQ(QorUserInfoCache::Instance().CurrentUser().custom_group, "group_3");
    EXPECT_EQ(LastBody()["action"], "update_user");
    EXPECT_EQ(LastBody()["user"]["custom_group"], "group_3");
}

TEST_F(ClientNetTest, OperationsBeforeTheClientNameIsSetRaiseTheGuard) {
    // StartClient has already set a client name; this second reset removes it so that the guard
    // can fire.
    Client::ResetForTests();
    // Without an advertising-id service the fetch reports at once, so the guard raises here.
    engine::AdvertisingIdentifier::SetSupported(false);
    // The inner handler checks the message and throws again, because EXPECT_THROW must still see
    // the exception leave the block.
    EXPECT_THROW(
        {
            try {
                Client::Login(nullptr, nullptr);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "QorNewwork: Client Name must be configured");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(server.receivedCount(), 0u);
    // With one, it raises when the answer runs on the main thread, which logs it.
    engine::AdvertisingIdentifier::SetSupported(true);
    engine::LogCapture log;
    // This call has to return normally. The exception comes up inside Drain, so code that calls
    // Login cannot catch it and finds it only in the log.
    Client::Login(nullptr, nullptr);
    engine::MainThread::Drain();
    EXPECT_TRUE(log.Contains("QorNewwork: Client Name must be configured"));
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(ClientNetTest, SyncTimeIsAnUnsignedGetOnTheUsersRoute) {
    server.Get("/prod/v2/tbc/sync_time/no_user_id",
               [](const httplib::Request&, httplib::Response& res) {
                   res.set_content(R"({"utc_time":42})", "application/json");
               });
    std::optional<SyncTimeAPIOutput> answer;
    Client::SyncTime([&](const SyncTimeAPIOutput& a) { answer = a; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->utc_time, 42);
    // The whole target is compared, query included, so an accesskey added to this GET would make
    // the check fail.
    EXPECT_EQ(server.received().back().target, "/prod/v2/tbc/sync_time/no_user_id");
}

TEST_F(ClientNetTest, WalletRefreshAndRedeemFillTheCardCache) {
    // No user is signed in here, and the wallet routes then end in a bare slash, where the sign-in
    // route has no_user_id.
    Answer("/wallet/refresh_status/", R"({"available_currency_list":[{"currency":"USD"}],
        "available_card_type_list":[{"card_type":"gift"}],
        "card_list":[{"currency":"X","worth":"5","price":1.5,"card_type":"gift"}],
        "wallet":{"redeemed_card_count":1,"redeemed_card_list":[{"card_timestamp":11}]}})");
    bool refreshed = false;
    Client::RefreshRedeemAndWalletCard(
        [&](const QorRefreshWalletCardsOutput&) { refreshed = true; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return refreshed; }));
    auto& cards = QorCardsDataCache::Instance();
    ASSERT_TRUE(cards.redeemCards);
    // The card itself came with the currency "X"; the cache shows USD, the one currency the answer
    // lists as available.
    EXPECT_EQ((*cards.redeemCards)[0].currency, "USD");
    EXPECT_EQ((*cards.redeemCards)[0].price, 1.5);
    EXPECT_EQ(LastBody().size(), 4u);  // only the common values

    Answer("/wallet/get_code/", R"({"card_timestamp":11,"claim_code":"ABC"})");
    bool fetched = false;
    // The refresh above put a card with timestamp 11 into the cached wallet. The code answer
    // carries the same timestamp, and its claim code ends up on that card, so the refresh has to
    // come first.
    Client::FetchWalletCardCode(
        11, [&](const QorWalletCardCodeOutput& a) { fetched = a.claim_code == "ABC"; }, nullptr);
    // The flag is set only when the code is "ABC", so any other answer ends in the time-out.
    ASSERT_TRUE(PumpUntil([&] { return fetched; }));
    EXPECT_EQ((*cards.wallet->redeemed_card_list)[0].claim_code, "ABC");
    EXPECT_EQ(LastBody()["card_timestamp"], 11);
    cards.ResetForTests();
}

TEST_F(ClientNetTest, LeaderboardRouteCarriesEncodedEventIds) {
    // The route is matched without its query, so one handler serves all the cases and the recorded
    // target tells them apart.
    server.Get("/prod/v2/tbc/game_event/leader_board/no_user_id",
               [](const httplib::Request& req, httplib::Response& res) {
                   res.set_content(R"({"top_list":[{"rank":1,"reward_detail":"x"}],"user_rank":3})",
                                   "application/json");
               });
    // Without a sub event the parameter is left out altogether. In the last case & becomes %26, =
    // becomes %3D and # becomes %23; sent as they are, & would start a new parameter and # would
    // cut off the rest as a fragment.
    struct Case {
        std::string event;
        std::optional<std::string> sub;
        std::string target;
    } cases[] = {
        {"E1", std::nullopt, "/prod/v2/tbc/game_event/leader_board/no_user_id?event_id=E1"},
        {"E1", "S2", "/prod/v2/tbc/game_event/leader_board/no_user_id?event_id=E1&sub_event_id=S2"},
        {"a&b=c#d", std::nullopt,
         "/prod/v2/tbc/game_event/leader_board/no_user_id?event_id=a%26b%3Dc%23d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        std::optional<LeaderBoardAPIOutput> answer;
        Client::FetchLeaderBoardInfo(
            c.event, [&](const LeaderBoardAPIOutput& a) { answer = a; }, nullptr, c.sub);
        ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->user_rank, 3);
        EXPECT_EQ(server.received().back().target, c.target);
    }
}

TEST_F(ClientNetTest, ScoreUpdateSendsANullSubEventWhenNoneIsGiven) {
    Answer("/tbc/game_event/update_score/no_user_id",
           R"({"is_new_high_score":true,"user_record":{"has_got_reward":1}})");
    std::optional<EventUpdateScoreAPIOutput> answer;
    Client::UpdateUserScoreInGameEvent(
        "E", "12", "K", [&](const EventUpdateScoreAPIOutput& a) { answer = a; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->is_new_high_score);
    EXPECT_EQ(answer->user_record->has_got_reward, 1);
    // In this body a sub event that was not given is null, whereas the leaderboard query leaves
    // the parameter out.
    EXPECT_TRUE(LastBody()["sub_event_id"].is_null());
    // The score travels as the text "12" and not as a number.
    EXPECT_EQ(LastBody()["score_number_part"], "12");
}
