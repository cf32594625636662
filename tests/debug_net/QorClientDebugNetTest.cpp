#include <filesystem>
#include <string>

#include "services/backend/BackendJavaClasses.h"
#include "services/backend/Client.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorUserInfoCache.h"
#include "backend_net/BackendNetFixture.h"
#include "debug/QorClientDebug.h"
#include "engine/core/Lifecycle.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "foundation/OrvaneSetting.h"

namespace {

// The overlay's backend buttons against a local backend.
class QorClientDebugNetTest : public BackendNetTest {
protected:
    void SetUp() override {
        BackendNetTest::SetUp();
        engine::Lifecycle::DestroyAll();
        host_ = &Host();
        dir_ = std::filesystem::temp_directory_path() /
               ("lq-debugnet-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::PlayerPrefs::Reload();
        engine::PlayerPrefs::DeleteAll();
        RegisterBackendJavaClasses();
        QorUserInfoCache::Instance().ResetForTests();
        QorConfigCache::Instance().ResetForTests();
        Client::ResetForTests();
        QorBackendSettings::Values values;
        values.request_salt = kSalt;
        values.qor_domain_production = server.url("/prod");
        values.qor_domain_development = server.url("/dev");
        QorBackendSettings::SetForTests(values);
        Client::SetClientName("lacquerly-test");
        engine::Resources::SetRoots({LQ_CONTENT_DIR});
        RegisterDebugTypes();
        overlay = QorClientDebug::AttachDebug(true);
        host_->RunFrames(1);
        overlay->debugEntrance->Press();  // the page's buttons answer while it is open
    }
    void TearDown() override {
        engine::Lifecycle::DestroyAll();
        Client::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        BackendNetTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    void Answer(const std::string& route, std::string answer, int status) {
        server.Post("/prod/v2" + route,
                    [answer, status](const httplib::Request&, httplib::Response& res) {
                        res.status = status;
                        res.set_content(answer, "application/json");
                    });
    }
    bool PageHas(const std::string& text) {
        return overlay->userInfoText->text().find(text) != std::string::npos;
    }
    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host;
        return host;
    }

    engine::HeadlessHost* host_ = nullptr;
    std::filesystem::path dir_;
    QorClientDebug* overlay = nullptr;
};

TEST_F(QorClientDebugNetTest, GroupChangeShowsTheAnsweredGroupAndStoresIt) {
    Answer("/user/no_user_id", R"({"user":{"user_id":"U1","custom_group":"group_2"}})", 200);
    overlay->changeGroupNumInputField->SetText("2");
    overlay->changeGroupButton->Press();
    ASSERT_TRUE(PumpUntil([&] { return PageHas("Change->group_2 OK"); }));
    EXPECT_EQ(OrvaneSetting::GetString("Umeng_first_launch_time1", ""), "group_2");
    EXPECT_EQ(server.receivedCount(), 1u);
}

TEST_F(QorClientDebugNetTest, FailedUserTypeChangeShowsTheError) {
    Answer("/user/no_user_id", "{}", 500);
    overlay->changeToG->Press();
    ASSERT_TRUE(PumpUntil([&] { return PageHas("Change->g fail:Req State:"); }));
    EXPECT_FALSE(PageHas("Change->g OK"));
    EXPECT_TRUE(PageHas("Code:500"));
}

}  // namespace
