#include "services/analytics/MonetizationAppsFlyerManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "AnalyticsHostTest.h"
#include "engine/core/Log.h"
#include "foundation/OrvaneSetting.h"
#include "state/GameSetupConfig.h"

namespace {

using MonetizationAppsFlyer::MonetizationAppsFlyerManager;

class MonetizationAppsFlyerManagerTest : public AnalyticsHostTest {
protected:
    std::vector<bool> categoryChanged, dataChanged;

    MonetizationAppsFlyerManager* Manager() {
        auto* m = MonetizationAppsFlyerManager::Instance();
        if (!subscribed_) {
            m->UserCategoryChanged.Subscribe([this](bool v) { categoryChanged.push_back(v); });
            m->UserAppsFlyerConversationDataChanged.Subscribe(
                [this](bool v) { dataChanged.push_back(v); });
            subscribed_ = true;
        }
        return m;
    }
    // A new run: the object is gone and the next read makes it again over the stored values.
    void Restart() {
        engine::Object::DestroyImmediate(MonetizationAppsFlyerManager::Instance()->gameObject());
        subscribed_ = false;
    }

private:
    bool subscribed_ = false;
};

TEST_F(MonetizationAppsFlyerManagerTest, AFreshInstallIsOrganicAndFirstLaunch) {
    engine::AttributionSdk::SetDeviceId("af-1");
    auto* m = Manager();
    EXPECT_EQ(m->gameObject()->name, "MonetizationAppsFlyer.MonetizationAppsFlyerManager");
    EXPECT_EQ(m->UserCategory(), "Organic");
    EXPECT_FALSE(m->IsADUser());
    EXPECT_TRUE(m->IsFirstLaunch());
    EXPECT_EQ(m->MediaSource(), "");
    EXPECT_EQ(m->Campaign(), "");
    EXPECT_FALSE(m->AppsflyerConversationData().has_value());
    EXPECT_EQ(m->AppsflyerDeviceId(), "af-1");
    EXPECT_EQ(OrvaneSetting::GetString(MonetizationAppsFlyerManager::kLocalAppsflyerDeviceId, ""),
              "af-1");
}

TEST_F(MonetizationAppsFlyerManagerTest, CallbacksReportCategoryAndChannelChanges) {
    struct Step {
        std::string data;
        bool category, data_;
        std::string expectCategory;
        bool adUser, firstLaunch;
    };
    const std::vector<Step> steps = {
        // Paid install without "is_first_launch": a changed category.
        {R"({"af_status":"Non-organic","media_source":"ads_net","af_channel":"ch1"})", true, true,
         "Non-organic", true, false},
        // Same category and channel: the data's own first-launch flag.
        {R"({"af_status":"Non-organic","af_channel":"ch1","is_first_launch":true})", false, true,
         "Non-organic", true, true},
        {R"({"af_status":"Non-organic","af_channel":"ch1","is_first_launch":"false"})", false,
         false, "Non-organic", true, false},
        // Only the channel changed.
        {R"({"af_status":"Non-organic","af_channel":"ch2","is_first_launch":false})", false, true,
         "Non-organic", true, false},
        // A key with a null value keeps its default.
        {R"({"af_status":null,"af_channel":"ch2"})", true, true, "Organic", false, false},
    };
    auto* m = Manager();
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        categoryChanged.clear();
        dataChanged.clear();
        m->onConversionDataSuccess(steps[i].data);
        EXPECT_EQ(categoryChanged, std::vector<bool>{steps[i].category});
        EXPECT_EQ(dataChanged, std::vector<bool>{steps[i].data_});
        EXPECT_EQ(m->UserCategory(), steps[i].expectCategory);
        EXPECT_EQ(m->IsADUser(), steps[i].adUser);
        EXPECT_EQ(m->IsFirstLaunch(), steps[i].firstLaunch);
    }
}

TEST_F(MonetizationAppsFlyerManagerTest, TheLastAnswerIsInForceAfterARestart) {
    const std::string data =
        R"({"af_status":"Non-organic","af_channel":"c","campaign_id":"77","media_source":"net",)"
        R"("af_siteid":"s1","campaign":"spring","is_first_launch":false})";
    engine::AttributionSdk::SetDeviceId("af-first");
    Manager()->onConversionDataSuccess(data);
    Restart();
    engine::AttributionSdk::SetDeviceId("af-second");
    auto* m = Manager();
    EXPECT_EQ(m->AppsflyerConversationData(), data);
    EXPECT_EQ(m->UserCategory(), "Non-organic");
    EXPECT_EQ(m->AFChannel(), "c");
    EXPECT_EQ(m->CampaignID(), "77");
    EXPECT_EQ(m->MediaSource(), "net");
    EXPECT_EQ(m->AFSiteId(), "s1");
    EXPECT_EQ(m->Campaign(), "spring");
    EXPECT_FALSE(m->IsFirstLaunch());
    EXPECT_EQ(m->AppsflyerDeviceId(), "af-first");  // kept for the install
}

TEST_F(MonetizationAppsFlyerManagerTest, AStoredEmptyDeviceIdIsAskedForAgain) {
    OrvaneSetting::SetString(MonetizationAppsFlyerManager::kLocalAppsflyerDeviceId, "");
    engine::AttributionSdk::SetDeviceId("af-new");
    EXPECT_EQ(Manager()->AppsflyerDeviceId(), "af-new");
    EXPECT_TRUE(engine::AttributionSdk::WasCalled("getAppsFlyerId"));
}

TEST_F(MonetizationAppsFlyerManagerTest, GarbageConversionDataKeepsTheStoredAttribution) {
    auto* m = Manager();
    m->onConversionDataSuccess(std::string(R"({"af_status":"Non-organic"})"));
    categoryChanged.clear();
    dataChanged.clear();
    engine::LogCapture capture;
    m->onConversionDataSuccess(std::string("<html>502 Bad Gateway</html>"));
    m->onConversionDataSuccess(std::nullopt);
    EXPECT_TRUE(capture.Contains("conversion data is not a JSON object", engine::LogLevel::Error));
    EXPECT_EQ(m->UserCategory(), "Non-organic");
    EXPECT_EQ(OrvaneSetting::GetString(MonetizationAppsFlyerManager::kConversionDataKey, ""),
              R"({"af_status":"Non-organic"})");
    EXPECT_EQ(categoryChanged, std::vector<bool>{false});  // waiters still hear the answer came
    EXPECT_EQ(dataChanged, std::vector<bool>{false});
}

TEST_F(MonetizationAppsFlyerManagerTest, InitStartsTheSdkWhichAnswersAfterItsDelay) {
    MonetizationAppsFlyerManager::CustomUserIdSource = [] { return std::string("cuid-1"); };
    MonetizationAppsFlyerManager::AndroidIdSource = [] { return std::string("android-1"); };
    QorGameSetup::GameSetupConfig debugBuild;
    debugBuild.InDebugMode = true;
    QorGameSetup::SetAppConfigForTests(&debugBuild);
    engine::AttributionSdk::SetConversionAnswer(
        std::string(R"({"af_status":"Non-organic","media_source":"net"})"), 1.0);
    auto* m = Manager();
    m->Init("dev-key", "store-id");
    MonetizationAppsFlyerManager::CustomUserIdSource = {};
    MonetizationAppsFlyerManager::AndroidIdSource = {};
    QorGameSetup::SetAppConfigForTests(nullptr);

    std::vector<std::string> names;
    for (const auto& c : engine::AttributionSdk::calls())
        if (c.name != "getAppsFlyerId")
            names.push_back(c.name + "(" + (c.args.empty() ? "" : c.args.back()) + ")");
    EXPECT_EQ(names, (std::vector<std::string>{
                         "initSDK(store-id)", "setIsDebug(true)", "setCustomerUserId(cuid-1)",
                         "setCollectIMEI(false)", "setAndroidIdData(android-1)",
                         "getConversionData(MonetizationAppsFlyer.MonetizationAppsFlyerManager)",
                         "startSDK()"}));
    Frames(30);  // half a second
    EXPECT_TRUE(dataChanged.empty());
    Frames(40);
    EXPECT_EQ(dataChanged, std::vector<bool>{true});
    EXPECT_EQ(m->MediaSource(), "net");
}

// Without the event system's ids the SDK still starts, and each missing hook is named.
TEST_F(MonetizationAppsFlyerManagerTest, InitWithoutTheEventSystemNamesWhatIsMissing) {
    QorGameSetup::GameSetupConfig release;
    QorGameSetup::SetAppConfigForTests(&release);
    engine::LogCapture capture;
    Manager()->Init("dev-key", "store-id");
    QorGameSetup::SetAppConfigForTests(nullptr);
    for (const char* name : {"CustomUserIdSource", "AndroidIdSource"})
        EXPECT_TRUE(capture.Contains(
            std::string("MonetizationAppsFlyerManager::") + name + " is not connected",
            engine::LogLevel::Error))
            << name;
    std::vector<std::string> names;
    for (const auto& c : engine::AttributionSdk::calls()) names.push_back(c.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "setIsDebug"), names.end());
    EXPECT_EQ(names.back(), "startSDK");
}

TEST_F(MonetizationAppsFlyerManagerTest, ASilentSdkLeavesTheStoredAttributionInForce) {
    engine::AttributionSdk::SetConversionAnswer(std::nullopt, 0.0);
    auto* m = Manager();
    m->Init("dev-key", "store-id");
    Frames(120);
    EXPECT_TRUE(dataChanged.empty());
    EXPECT_EQ(m->UserCategory(), "Organic");
    EXPECT_TRUE(m->IsFirstLaunch());
}

}  // namespace

namespace {

TEST_F(MonetizationAppsFlyerManagerTest, TheStandInIsOrganicAndAFirstLaunchOnlyOnce) {
    Manager()->Init("dev-key", "store-id");
    Frames(150);  // past its default delay
    EXPECT_EQ(dataChanged, std::vector<bool>{true});
    EXPECT_EQ(Manager()->UserCategory(), "Organic");

    Restart();
    engine::AttributionSdk::ResetForTests();  // a new process; the install keeps its marker
    dataChanged.clear();
    Manager()->Init("dev-key", "store-id");
    Frames(150);
    EXPECT_EQ(dataChanged, std::vector<bool>{false});
    EXPECT_FALSE(Manager()->IsFirstLaunch());
}

}  // namespace
