/*
 * Checks the remote switch record: its defaults, its stored JSON form, its handling of malformed
 * input, its random reward and its two override tables. FromJson reads a record, the A/B or media
 * overrides may then change it in place, and ToJson writes it back without the override tables.
 * The static A/B hooks and the preferences are shared by the whole process, so the fixture clears
 * both around each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "services/backend/QorSwitcherConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

class QorSwitcherConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // LogCapture still sees messages while printing is off; the tests that look for logged
        // errors depend on that.
        engine::Log::SetPrintEnabled(false);
        engine::PlayerPrefs::DeleteAll();
        QorSwitcherConfig::ABModeSource = nullptr;
        QorSwitcherConfig::ABClassifiedEvent = nullptr;
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        // The A/B test installs a hook that captures a local vector by reference, so the hook must
        // not outlive that test.
        QorSwitcherConfig::ABModeSource = nullptr;
        QorSwitcherConfig::ABClassifiedEvent = nullptr;
        engine::Log::SetPrintEnabled(true);
    }
};

}  // namespace

TEST_F(QorSwitcherConfigTest, DefaultsRoundTripThroughTheStoredForm) {
    QorSwitcherConfig fresh;
    // The stored text is parsed again to check key spellings to the letter. FromJson skips keys it
    // does not know, so after a rename the value in an older record would be lost and the default
    // used.
    auto j = QorJsonValue::parse(fresh.ToJson());
    EXPECT_EQ(j["onlineVersion"], "1.0");
    EXPECT_EQ(j["VirbrateMode"], 1);
    EXPECT_EQ(j["EventsNeedAddSuffixWhiteList"], "");
    EXPECT_EQ(j["ShowFixFingerGuideRepeat"], 1);
    EXPECT_EQ(j["showGraffitiSlider"], true);
    EXPECT_EQ(j["releaseModeShowRewardedPrompt"], true);
    EXPECT_EQ(j["showRewardedPrompt"], false);
    EXPECT_EQ(j["FreeModeIsFixNail"], QorJsonValue::parse("[1,1,1,1,1]"));
    EXPECT_EQ(j["PlayInterstitialIntervalWhenFinishFinger"], 1);
    EXPECT_EQ(j["IsPlaySound"], false);
    EXPECT_TRUE(j["adUserResourceFile"].is_null());
    EXPECT_EQ(j["Interstitial_Play_Interval"], 20);
    EXPECT_EQ(j["Play_Interstitial_Radio_FinishSelectPose"], 1.0);
    EXPECT_TRUE(j["cdn"].get<std::string>().ends_with("resources/Lacquerly/"));
    EXPECT_TRUE(j["test_cdn"].get<std::string>().ends_with("resources/Lacquerly/"));
    // The override tables are left out of the stored form, and BaseRewardMoney is a method that
    // draws a number when called, so it has no value to store.
    EXPECT_FALSE(j.contains("ListABTestKeys"));
    EXPECT_FALSE(j.contains("mediaConfig"));
    EXPECT_FALSE(j.contains("BaseRewardMoney"));

    QorSwitcherConfig changed;
    changed.IsPlaySound = true;
    changed.Interstitial_Radio_FinishFinger = 0.25;
    changed.FreeModeIsFixNail = {0, 1, 0, 1, 0};
    // An emptied value must come back empty and not as its default "1.0".
    changed.onlineVersion.reset();
    changed.ListABTestKeys = std::vector<QorJsonValue>{QorJsonValue::parse(R"({"groupName":"A"})")};
    auto back = QorSwitcherConfig::FromJson(changed.ToJson());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsPlaySound);
    EXPECT_EQ(back->Interstitial_Radio_FinishFinger, 0.25);
    EXPECT_EQ(back->FreeModeIsFixNail, (std::vector<int32_t>{0, 1, 0, 1, 0}));
    EXPECT_FALSE(back->onlineVersion);
    EXPECT_FALSE(back->ListABTestKeys);  // the stored form carries no override tables
    // Comparing the two texts also covers the stored switches that are not checked one by one
    // above.
    EXPECT_EQ(back->ToJson(), changed.ToJson());
}

TEST_F(QorSwitcherConfigTest, MalformedRecordsFallBackWithoutThrowing) {
    engine::LogCapture capture;
    // Broken syntax, an array, an empty text and a bare string: valid JSON is refused as well when
    // it is not an object, with an empty result and no exception.
    for (const char* text : {"{not json", "[1,2]", "", "\"text\""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(QorSwitcherConfig::FromJson(text));
    }
    EXPECT_TRUE(
        capture.Contains("remote configuration is not a JSON object", engine::LogLevel::Error));

    // Values of the wrong kind keep their defaults; the rest of the record is read; numbers
    // without a fraction are accepted for real switches.
    auto c = QorSwitcherConfig::FromJson(
        R"({"Interstitial_Play_Interval":"often","IsPlaySound":1,"showRewardedPrompt":true,
            "Interstitial_Radio_FinishFinger":0,"FreeModeIsFixNail":"x","unknown":5,
            "ListABTestKeys":{"bad":1},"cdn":null})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Interstitial_Play_Interval, 20);
    // The number 1 is not taken for true: the switch keeps its default, false.
    EXPECT_FALSE(c->IsPlaySound);
    EXPECT_TRUE(c->showRewardedPrompt);
    EXPECT_EQ(c->Interstitial_Radio_FinishFinger, 0.0);
    EXPECT_EQ(c->FreeModeIsFixNail.size(), 5u);
    EXPECT_FALSE(c->ListABTestKeys);
    // An explicit null is not treated like a value of the wrong kind: it empties cdn, although the
    // default holds an address.
    EXPECT_FALSE(c->cdn);
}

TEST_F(QorSwitcherConfigTest, BaseRewardMoneyDrawsFrom120To200Inclusive) {
    QorSwitcherConfig c;
    std::set<int> seen;
    // There are 81 possible values. With even draws, the chance that 5000 of them miss a given
    // value is (80/81)^5000, less than 1 in 10^26, so the checks for both ends do not fail by bad
    // luck.
    for (int i = 0; i < 5000; ++i) {
        int v = c.BaseRewardMoney();
        ASSERT_GE(v, 120);
        ASSERT_LE(v, 200);
        seen.insert(v);
    }
    EXPECT_TRUE(seen.count(120));
    EXPECT_TRUE(seen.count(200));
    EXPECT_GT(seen.size(), 70u);
}

TEST_F(QorSwitcherConfigTest, ABOverrideAppliesTheDevicesGroup) {
    auto c = QorSwitcherConfig::FromJson(R"({"ListABTestKeys":[
        {"Interstitial_Play_Interval":5},
        {"groupName":"A","Interstitial_Play_Interval":30},
        {"groupName":"B","Interstitial_Play_Interval":40,"IsPlaySound":true,"nope":1}]})");
    // The entry without a groupName has to be passed over, and so does group A's, so neither 5 nor
    // 30 may end up as the interval. The unknown key in group B's entry does no harm.
    ASSERT_TRUE(c);
    std::vector<std::string> events;
    QorSwitcherConfig::ABClassifiedEvent = [&](const std::string& e, const std::string& key) {
        events.push_back(e + "/" + key);
    };
    QorSwitcherConfig::ABModeSource = [] { return CommonEnum::AB_MODE_TYPE::B; };
    c->UpdateConfigWithABTestConfig();
    EXPECT_EQ(c->Interstitial_Play_Interval, 40);
    EXPECT_TRUE(c->IsPlaySound);
    EXPECT_EQ(events, (std::vector<std::string>{"is_b/has_classify_ab_test"}));

    // A record without the table logs an error and sends no event, even though the group source is
    // still set.
    QorSwitcherConfig none;
    engine::LogCapture capture;
    none.UpdateConfigWithABTestConfig();
    EXPECT_TRUE(capture.Contains("Close ABTest!", engine::LogLevel::Error));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(QorSwitcherConfigTest, MediaOverrideLastMatchingKeyWinsAndIsStored) {
    const char* record = R"({"mediaConfig":{
        "facebook":{"Interstitial_Play_Interval":11},
        "facebook#summer":{"Interstitial_Play_Interval":22,"IsPlaySound":true},
        "google":{"Interstitial_Play_Interval":33},
        "Tiktok":{"Interstitial_Play_Interval":44}}})";
    // For "Facebook Ads" with "Summer_Sale", both facebook and facebook#summer match without
    // regard to the case of the input, and the later one gives 22. With "Winter" the campaign part
    // fails, so plain facebook gives 11. An empty key means that nothing matched and the default
    // of 20 stays.
    struct Case {
        std::optional<std::string> source, campaign, key;
        int interval;
    } cases[] = {
        {"Facebook Ads", "Summer_Sale", "facebook#summer", 22},
        {"Facebook Ads", std::nullopt, "facebook", 11},
        {"Facebook Ads", "Winter", "facebook", 11},
        {"tiktok", std::nullopt, std::nullopt, 20},  // upper-case keys never match
        {"", "x", std::nullopt, 20},
        {std::nullopt, std::nullopt, std::nullopt, 20},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.source.value_or("<null>"));
        // A record stored by an earlier row would make the HasKey check below true for a row that
        // matches nothing.
        engine::PlayerPrefs::DeleteAll();
        auto c = QorSwitcherConfig::FromJson(record);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->UpdateConfigWithMediaConfig(k.source, k.campaign), k.key);
        EXPECT_EQ(c->Interstitial_Play_Interval, k.interval);
        EXPECT_EQ(engine::PlayerPrefs::HasKey("REMOTECONFIG"), k.key.has_value());
        if (k.key) {
            // The stored record holds the switches with the override already applied but not the
            // table itself, so reading it back gives the same interval without matching again.
            auto stored =
                QorSwitcherConfig::FromJson(engine::PlayerPrefs::GetString("REMOTECONFIG"));
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->Interstitial_Play_Interval, k.interval);
            EXPECT_FALSE(stored->mediaConfig);
        }
    }
}
