#include "services/analytics/EventLogger.h"

#include <gtest/gtest.h>

#include "AnalyticsHostTest.h"
#include "RecordingSink.h"
#include "engine/core/Log.h"
#include "foundation/OrvaneSetting.h"
#include "services/analytics/AppsFlyerEventLogger.h"
#include "services/analytics/EventReferenceArgs.h"
#include "services/analytics/FacebookEventLogger.h"
#include "services/analytics/MediationEventLogger.h"
#include "services/backend/QorUserInfoCache.h"
#include "state/Env.h"
#include "state/Global.h"

namespace {

class EventLoggerTest : public AnalyticsHostTest {
protected:
    std::vector<std::string> lines;
    EventLogger* logger = nullptr;

    void SetUp() override {
        AnalyticsHostTest::SetUp();
        RecordingSink::lines = &lines;
        logger = EventLogger::Instance();
    }
    void TearDown() override {
        RecordingSink::lines = nullptr;
        AnalyticsHostTest::TearDown();
    }
    RecordingSink& Sink(const std::string& tag) {
        auto& s = logger->AddEventLogger<RecordingSink>();
        s.tag = tag;
        return s;
    }
    // The remote white list, A/B testing on, and the install's stored group.
    void WhiteList(const std::string& list,
                   CommonEnum::AB_MODE_TYPE group = CommonEnum::AB_MODE_TYPE::B) {
        QorSwitcherConfig config;
        config.EventsNeedAddSuffixWhiteList = list;
        Global::SetRemoteConfig(config);
        Env::ResetForTests();
        OrvaneSetting::SetInt(std::string(Global::ORVANE_KEY_AB_MODE), int(group));
        Env::SetABTestEnabled(true);
    }
};

TEST_F(EventLoggerTest, EverySinkGetsTheEventInRegistrationOrder) {
    Sink("a");
    Sink("b");
    Sink("c");
    EventParams p{{"k1", "v1"}, {"k2", "v2"}};
    logger->LogEvent("Tap", "where", "lobby");
    logger->LogEvent("Finish", &p);
    logger->calEvent("Count", &p, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"a:1:Tap:where=lobby", "b:1:Tap:where=lobby",
                                               "c:1:Tap:where=lobby", "a:2:Finish:k1=v1,k2=v2",
                                               "b:2:Finish:k1=v1,k2=v2", "c:2:Finish:k1=v1,k2=v2",
                                               "a:4:Count:k1=v1,k2=v2#3", "b:4:Count:k1=v1,k2=v2#3",
                                               "c:4:Count:k1=v1,k2=v2#3"}));
}

TEST_F(EventLoggerTest, OnceKeyIsStoredAndSavedBeforeAnySinkRuns) {
    struct Case {
        std::optional<int> stored;
        bool passes;
    };
    for (Case c : {Case{std::nullopt, true}, Case{0, true}, Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        lines.clear();
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetInt("once_key", *c.stored);
        engine::PlayerPrefs::Save();
        logger->EventLoggers.clear();
        auto& sink = Sink("s");
        bool savedFirst = false;
        struct Checker : IEventLogger {
            bool* saved;
            void LogEvent(const std::string&, const std::optional<std::string>&,
                          const std::optional<std::string>&) override {
                engine::PlayerPrefs::Reload();  // what is on disk
                *saved = engine::PlayerPrefs::GetInt("once_key", 0) == 1;
            }
            void LogEvent(const std::string&, const EventParams*) override {}
            void calEvent(const std::string&, const std::optional<std::string>&,
                          const std::optional<std::string>&, int) override {}
            void calEvent(const std::string&, const EventParams*, int) override {}
        };
        (void)sink;
        logger->AddEventLogger<Checker>().saved = &savedFirst;
        engine::LogCapture capture;
        logger->LogEvent("Once", "k", "v", "once_key");
        EXPECT_EQ(!lines.empty(), c.passes);
        EXPECT_EQ(savedFirst, c.passes);
        EXPECT_EQ(capture.Contains("EventLogger: Once"), c.passes);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("once_key", 0), 1);
    }
}

TEST_F(EventLoggerTest, SecondCallWithTheSameOnceKeyDoesNothingWhateverTheName) {
    Sink("s");
    WhiteList("Second");
    logger->LogEvent("First", nullptr, "k");
    logger->LogEvent("Second", nullptr, "k");
    logger->calEvent("Third", "a", "b", 1, "k");
    EXPECT_EQ(lines, (std::vector<std::string>{"s:2:First:null"}));
}

TEST_F(EventLoggerTest, WithoutSinksTheLineIsWrittenAndTheMarkerSet) {
    engine::LogCapture capture;
    EventParams p{{"a", "1"}, {"b", "2"}};
    logger->LogEvent("Lonely", &p, "lonely_key");
    logger->LogEvent("Bare", nullptr);
    EXPECT_TRUE(capture.Contains("EventLogger: Lonely, keys:a_b, values:1_2"));
    EXPECT_TRUE(capture.Contains("EventLogger: Bare"));
    EXPECT_EQ(OrvaneSetting::GetInt("lonely_key", 0), 1);
}

TEST_F(EventLoggerTest, WhiteListedNamesGetASuffixedCopyCaseInsensitively) {
    struct Case {
        std::string name;
        bool abOn;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"FinishGame", true, {"s:2:FinishGame:null", "s:2:FinishGame_B:null"}},
        {"finishgame", true, {"s:2:finishgame:null", "s:2:finishgame_B:null"}},
        {"Finish", true, {"s:2:Finish:null", "s:2:Finish_B:null"}},
        {"StartGame", true, {"s:2:StartGame:null"}},
        {"FinishGame", false, {"s:2:FinishGame:null"}},
    };
    Sink("s");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (c.abOn ? " on" : " off"));
        lines.clear();
        WhiteList("Lobby,FinishGame");
        if (!c.abOn) Env::SetABTestEnabled(false);
        engine::LogCapture capture;
        logger->LogEvent(c.name, nullptr);
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(capture.Contains(">>>>>>[EventLogger]: " + c.name + "_B"),
                  c.expected.size() == 2);
    }
}

TEST_F(EventLoggerTest, TheCopySkipsOnlyTheMediationSink) {
    std::vector<std::string> mediation;
    MediationEventLogger::TrackBehaviourEvent =
        [&](const std::string& n, const nlohmann::ordered_json*) { mediation.push_back(n); };
    Sink("first");
    logger->AddEventLogger<AppsFlyerEventLogger>();
    logger->AddEventLogger<FacebookEventLogger>();
    logger->AddEventLogger<MediationEventLogger>();
    WhiteList("Win", CommonEnum::AB_MODE_TYPE::A);
    logger->LogEvent("Win", "k", "v");
    EXPECT_EQ(lines, (std::vector<std::string>{"first:1:Win:k=v", "first:1:Win_A:k=v"}));
    EXPECT_EQ(mediation, (std::vector<std::string>{"Win"}));
    ASSERT_EQ(engine::AttributionSdk::events().size(), 2u);
    EXPECT_EQ(engine::AttributionSdk::events()[1].name, "Win_A");
    ASSERT_EQ(engine::SocialSdk::events().size(), 2u);
    EXPECT_EQ(engine::SocialSdk::events()[1].name, "Win_A");
}

TEST_F(EventLoggerTest, CountedEventsMakeNoCopy) {
    Sink("s");
    WhiteList("Count");
    logger->calEvent("Count", "k", "v", 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"s:3:Count:k=v#2"}));
}

TEST_F(EventLoggerTest, AThrowingSinkEndsTheFanOutButKeepsTheMarker) {
    Sink("a");
    Sink("b").throws = true;
    Sink("c");
    WhiteList("Boom");
    EXPECT_THROW(logger->LogEvent("Boom", nullptr, "boom_key"), std::runtime_error);
    EXPECT_EQ(lines, (std::vector<std::string>{"a:2:Boom:null", "b:2:Boom:null"}));
    EXPECT_EQ(OrvaneSetting::GetInt("boom_key", 0), 1);
}

TEST_F(EventLoggerTest, TwoPairsWithEqualKeysFailBeforeAnythingIsMarked) {
    Sink("s");
    EXPECT_THROW(logger->LogEvent("Pair", "k", "1", "k", "2", "pair_key"), std::invalid_argument);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(OrvaneSetting::Has("pair_key"));
    logger->LogEvent("Pair", "a", "1", "b", std::nullopt);
    EXPECT_EQ(lines, (std::vector<std::string>{"s:2:Pair:a=1,b=<null>"}));
}

TEST_F(EventLoggerTest, UserTypeLabels) {
    auto& user = QorUserInfoCache::Instance().CurrentUser();
    auto saved = user.ut;
    for (auto [ut, label] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {"g", "good_user"},
             {"m", "money_user"},
             {"m2", "money_user"},
             {"l", "lady_user"},
             {"x", "unknown"},
             {"", "unknown"},
             {std::nullopt, "unknown"}}) {
        user.ut = ut;
        EXPECT_EQ(logger->UTString(), label) << ut.value_or("<null>");
    }
    user.ut = saved;
}

TEST(EventReferenceArgsTest, AReleasedHolderComesBackEmpty) {
    EventReferenceArgs* a = EventReferenceArgs::Create("First");
    a->EventStrs.SetValue("k", "v");
    a->EventObjs["o"] = 1;
    EventReferenceArgs::Release(a);
    EventReferenceArgs* b = EventReferenceArgs::Create("Second");
    EXPECT_EQ(b->EventName, "Second");
    EXPECT_TRUE(b->EventStrs.empty());
    EXPECT_TRUE(b->EventObjs.empty());
    EventReferenceArgs::Release(b);
}

}  // namespace
