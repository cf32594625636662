#include <gtest/gtest.h>

#include "AnalyticsHostTest.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/AppsFlyerEventLogger.h"
#include "services/analytics/FacebookEventLogger.h"
#include "services/analytics/FacebookInit.h"
#include "services/analytics/FirebaseEventLogger.h"
#include "services/analytics/MediationEventLogger.h"
#include "services/analytics/UmengEventLogger.h"
#include "engine/core/Log.h"

namespace {

using engine::SocialSdk;

class AnalyticsSinksTest : public AnalyticsHostTest {
protected:
    std::vector<std::pair<std::string, std::string>> mediation;  // name, JSON ("null": none)

    void SetUp() override {
        AnalyticsHostTest::SetUp();
        engine::Application::SetVersion("1.2.3");
        // Installed after the base SetUp, which clears this hook. A null JSON pointer is stored as
        // "null", which keeps it distinct from an event with an empty object, stored as "{}".
        MediationEventLogger::TrackBehaviourEvent = [this](const std::string& n,
                                                           const nlohmann::ordered_json* j) {
            mediation.emplace_back(n, j ? j->dump() : "null");
        };
    }
};

TEST(FacebookValues, OnlyDigitsPointDigitsBecomeNumbers) {
    // Text becomes a number only if it is digits, one point and digits from end to end. "3.5"
    // converts, while a sign, an exponent, a trailing space or a missing side of the point leaves
    // it as text.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"3.5", true},   {"10.25", true}, {"3", false},  {"-1.5", false},  {"1.5e3", false},
        {"3.5 ", false}, {".5", false},   {"5.", false}, {"1.2.3", false}, {"", false}};
    for (const auto& [text, number] : cases) {
        auto v = FacebookEventLogger::ConvertValue(text);
        // Stops the test on a wrong kind, since std::get below would throw on the other
        // alternative.
        ASSERT_EQ(std::holds_alternative<float>(v), number) << text;
        if (number) {
            EXPECT_FLOAT_EQ(std::get<float>(v), std::stof(text));
        } else {
            EXPECT_EQ(std::get<std::string>(v), text);
        }
    }
    EXPECT_EQ(std::get<std::string>(FacebookEventLogger::ConvertValue(std::nullopt)), "");
}

TEST_F(AnalyticsSinksTest, EventsWithoutPairsStillReachEachService) {
    AppsFlyerEventLogger().LogEvent("E", std::nullopt, std::nullopt);
    FacebookEventLogger().LogEvent("E", std::nullopt, std::nullopt);
    MediationEventLogger().LogEvent("E", std::nullopt, std::nullopt);
    // The cast picks the EventParams overload with a null pointer. It reaches the mediation hook
    // as no JSON at all, whereas the absent pair above arrives as an empty object.
    MediationEventLogger().LogEvent("N", static_cast<const EventParams*>(nullptr));
    ASSERT_EQ(engine::AttributionSdk::events().size(), 1u);
    EXPECT_TRUE(engine::AttributionSdk::events()[0].values.empty());
    auto social = SocialSdk::events();
    ASSERT_EQ(social.size(), 1u);
    const auto& params = social[0].params;
    // The three parameters are the ones the social sink puts in front of every event itself; the
    // caller gave none.
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0].first, "appVersion");
    EXPECT_EQ(std::get<std::string>(params[0].second), "1.2.3");
    EXPECT_EQ(params[1].first, "deviceModel");
    EXPECT_EQ(params[2].first, "systemVersion");
    EXPECT_FALSE(social[0].valueToSum.has_value());
    EXPECT_EQ(mediation,
              (std::vector<std::pair<std::string, std::string>>{{"E", "{}"}, {"N", "null"}}));
}

TEST_F(AnalyticsSinksTest, NullValuesArriveAsEmptyTexts) {
    EventParams p;
    p.SetValue("a", std::nullopt);
    p.SetValue("b", "2.5");
    p.SetValue("", "dropped by the social network");
    FacebookEventLogger().LogEvent("E", &p);
    MediationEventLogger().LogEvent("E", &p);
    AppsFlyerEventLogger().LogEvent("E", &p);
    auto social = SocialSdk::events();
    ASSERT_EQ(social.size(), 1u);
    const auto& params = social[0].params;
    // Three standard parameters plus "a" and "b" make 5, as the pair with the empty key is left
    // out. The caller's pairs therefore start at index 3. Mediation and attribution keep all three
    // pairs.
    ASSERT_EQ(params.size(), 5u);
    EXPECT_EQ(std::get<std::string>(params[3].second), "");
    EXPECT_FLOAT_EQ(std::get<float>(params[4].second), 2.5f);
    EXPECT_EQ(mediation.at(0).second, R"({"a":"","b":"2.5","":"dropped by the social network"})");
    EXPECT_EQ(engine::AttributionSdk::events().at(0).values.size(), 3u);
}

TEST_F(AnalyticsSinksTest, CountedEventsReachOnlyTheSecondAnalyticsService) {
    RegisterAnalyticsTypes();
    UmengEventLogger::ConfigUmeng("app-key", "organic", true);
    EventParams p{{"k", "v"}};
    AppsFlyerEventLogger().calEvent("C", &p, 2);
    FacebookEventLogger().calEvent("C", "k", "v", 2);
    MediationEventLogger().calEvent("C", &p, 2);
    FirebaseEventLogger().calEvent("C", &p, 2);
    // Neither Firebase call leaves a trace in any of the records checked below.
    FirebaseEventLogger().LogEvent("C", &p);
    UmengEventLogger().calEvent("C", &p, 2);
    EXPECT_TRUE(engine::AttributionSdk::events().empty());
    EXPECT_TRUE(SocialSdk::events().empty());
    EXPECT_TRUE(mediation.empty());
    auto r = engine::SecondAnalyticsSdk::records();
    // Configuring accounts for the first two records, the start and a call carrying the "true"
    // flag. The third is the counted event from the Umeng sink, so the five calls to the other
    // sinks added nothing here.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].call, "start");
    EXPECT_EQ(r[0].args, (std::vector<std::string>{"app-key", "organic"}));
    EXPECT_EQ(r[1].args, (std::vector<std::string>{"true"}));
    EXPECT_EQ(r[2].call, "countedEvent");
    EXPECT_EQ(r[2].args, (std::vector<std::string>{"2"}));
}

TEST_F(AnalyticsSinksTest, SecondAnalyticsRejectsEmptyKeys) {
    RegisterAnalyticsTypes();
    UmengEventLogger::ConfigUmeng("k", "c", false);
    // Drops the records made by configuring, so index 0 is the first event sent below.
    engine::SecondAnalyticsSdk::ResetForTests();
    EventParams bad{{"", "x"}, {"ok", "y"}};
    EventParams good{{"ok", "y"}};
    engine::LogCapture capture;
    UmengEventLogger sink;
    // One empty key costs a plain event all its attributes, the valid "ok" included, but the event
    // is still sent.
    sink.LogEvent("Bare", &bad);
    sink.LogEvent("Full", &good);
    // A counted event is stricter: with an empty key or with no parameters it is not sent at all.
    // Five calls therefore leave three records.
    sink.calEvent("Dropped", &bad, 1);
    sink.calEvent("Unset", static_cast<const EventParams*>(nullptr), 1);
    sink.LogEvent("Pair", std::nullopt, "v");
    auto r = engine::SecondAnalyticsSdk::records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].name, "Bare");
    EXPECT_TRUE(r[0].attributes.empty());
    EXPECT_EQ(r[1].attributes.size(), 1u);
    EXPECT_EQ(r[2].name, "Pair");
    EXPECT_TRUE(r[2].attributes.empty());
    EXPECT_TRUE(
        capture.Contains("【Umeng CalEvent Error】eventName: Dropped", engine::LogLevel::Error));
}

TEST_F(AnalyticsSinksTest, WithoutItsBindingTheSecondAnalyticsSinkDoesNothing) {
    UmengEventLogger::UnregisterBinding("UmengEventLoggerInternal");
    UmengEventLogger::ConfigUmeng("k", "c", true);
    EventParams p{{"k", "v"}};
    UmengEventLogger().LogEvent("E", &p);
    UmengEventLogger::OnGameBuy("gem", 1, 0.99);
    EXPECT_TRUE(engine::SecondAnalyticsSdk::records().empty());
    // The key is stored even without the binding; only the calls to the service are skipped.
    EXPECT_EQ(UmengEventLogger::UMENG_APP_KEY, "k");
}

TEST_F(AnalyticsSinksTest, SocialSdkStartsWithThePlaceholderWhenNoIdIsGiven) {
    engine::LogCapture capture;
    FacebookInit init(std::string(""));
    EXPECT_TRUE(capture.Contains("facebook id is null or empty", engine::LogLevel::Error));
    EXPECT_EQ(SocialSdk::initAppIds(), (std::vector<std::string>{FacebookInit::PlaceholderId}));
    EXPECT_EQ(SocialSdk::initLocale(), "en_US");
    EXPECT_EQ(SocialSdk::activateCount(), 1);
    // Hiding the game for a social dialog stops scaled time, and showing it again brings the scale
    // back to 1.
    SocialSdk::SimulateGameShown(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    SocialSdk::SimulateGameShown(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    FacebookInit again(std::string("42"));  // already initialised: only activates
    EXPECT_EQ(SocialSdk::initAppIds().size(), 1u);
    EXPECT_EQ(SocialSdk::activateCount(), 2);
}

TEST_F(AnalyticsSinksTest, AFailedSocialStartIsOnlyLogged) {
    SocialSdk::SetInitFails(true);
    engine::LogCapture capture;
    FacebookInit init(std::string("42"));
    EXPECT_TRUE(capture.Contains("Failed to Initialize the Facebook SDK", engine::LogLevel::Error));
    // Activation follows only a successful start, so the count stays at 0.
    EXPECT_EQ(SocialSdk::activateCount(), 0);
}

TEST_F(AnalyticsSinksTest, TheSocialSdkIdIsNeverLogged) {
    // The capture has to exist before the start, or messages logged during it would be missed.
    engine::LogCapture capture;
    FacebookInit init(std::string("7319046628801234"));
    // Confirms that the id did reach the SDK, so the search through the log, at every level,
    // covers a start that really used it.
    EXPECT_EQ(SocialSdk::initAppIds(), (std::vector<std::string>{"7319046628801234"}));
    for (const auto& r : capture.Records())
        EXPECT_EQ(r.message.find("7319046628801234"), std::string::npos) << r.message;
}

}  // namespace
