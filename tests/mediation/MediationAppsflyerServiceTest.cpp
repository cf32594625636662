/*
 * Checks that the attribution service answers from the conversion payload handed to the AppsFlyer
 * manager singleton. The fixture gives each test its own data directory, named after the running
 * test, and clears the preferences and the service first, so the empty answers at the start of the
 * body hold. The test then passes one JSON string to the manager and reads it back through the
 * service, both whole and key by key.
 */
#include "services/mediation/MediationAppsflyerService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "MediationFixture.h"
#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

using MivraMediation::MediationAppsflyerService;
using MonetizationAppsFlyer::MonetizationAppsFlyerManager;

namespace {

class MediationAppsflyerServiceTest : public MediationTest {
protected:
    void SetUp() override {
        MediationTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("lq-mafs-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        // The path is switched before the reload and the wipe, so both of those act after this
        // test's directory is in place.
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::PlayerPrefs::Reload();
        engine::PlayerPrefs::DeleteAll();
        MediationAppsflyerService::ResetForTests();
    }
    void TearDown() override {
        MediationTest::TearDown();
        engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(MediationAppsflyerServiceTest, AnswersFromTheAttributionManagersConversionData) {
    auto& service = MediationAppsflyerService::Instance();
    EXPECT_EQ(service.GetConversationData(), "");
    EXPECT_EQ(service.GetData<std::string>("media_source", "none"), "none");
    std::vector<bool> category;
    service.AddUserCategoryChangedListener([&](bool changed) { category.push_back(changed); });

    const std::string data =
        R"({"af_status":"Non-organic","media_source":"net","campaign":"spring","n":3,"gone":null})";
    MonetizationAppsFlyerManager::Instance()->onConversionDataSuccess(data);
    // Exactly one notification is expected, and it has arrived by the time the manager's call
    // returns: no frame is stepped in between.
    EXPECT_EQ(category, std::vector<bool>{true});
    EXPECT_EQ(service.GetConversationData(), data);
    EXPECT_EQ(service.GetMediaSource(), "net");
    EXPECT_EQ(service.GetCampaign(), "spring");
    EXPECT_EQ(service.GetData<std::string>("media_source", "none"), "net");
    EXPECT_EQ(service.GetData<int>("n", 0), 3);
    // A key present with a JSON null is treated like an absent key, so the default comes back.
    EXPECT_EQ(service.GetData<std::string>("gone", "d"), "d");
    EXPECT_EQ(service.GetData<std::string>("missing", "d"), "d");
    // A value of the wrong type does not fall back to the default: "net" read as int throws
    // instead of giving 0.
    EXPECT_THROW(service.GetData<int>("media_source", 0), std::bad_cast);
}

}  // namespace
