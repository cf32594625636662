/*
 * Presses the backend buttons of the debug overlay and checks what its page shows once the local
 * backend has answered. SetUp starts the client, attaches the overlay and opens its page; each
 * test then scripts the answer, presses a button and pumps until the expected text appears. The
 * answer has to be registered before the press, since the press sends the request.
 */
#include <filesystem>
#include <string>

#include "backend_net/BackendNetFixture.h"
#include "debug/QorClientDebug.h"
#include "engine/core/Lifecycle.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "foundation/OrvaneSetting.h"
#include "services/backend/BackendJavaClasses.h"
#include "services/backend/Client.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorUserInfoCache.h"

namespace {

// The overlay's backend buttons against a local backend.
class QorClientDebugNetTest : public BackendClientNetTest {
protected:
    void SetUp() override {
        BackendNetTest::SetUp();
        engine::Lifecycle::DestroyAll();
        host_ = &Host();
        StartClient("lq-debugnet");
        engine::Resources::SetRoots({LQ_CONTENT_DIR});
        RegisterDebugTypes();
        overlay = QorClientDebug::AttachDebug(true);
        // One frame runs between attaching the overlay and the first press on it.
        host_->RunFrames(1);
        overlay->debugEntrance->Press();  // the page's buttons answer while it is open
    }
    // The overlay is destroyed while the client it talks to is still running.
    void TearDown() override {
        engine::Lifecycle::DestroyAll();
        StopClient();
    }
    // Scripts the POST answer for a route below "/prod/v2"; "/user/no_user_id" thus becomes
    // "/prod/v2/user/no_user_id".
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
    QorClientDebug* overlay = nullptr;
};

TEST_F(QorClientDebugNetTest, GroupChangeShowsTheAnsweredGroupAndStoresIt) {
    Answer("/user/no_user_id", R"({"user":{"user_id":"U1","custom_group":"group_2"}})", 200);
    overlay->changeGroupNumInputField->SetText("2");
    overlay->changeGroupButton->Press();
    ASSERT_TRUE(PumpUntil([&] { return PageHas("Change->group_2 OK"); }));
    // The setting holds the full group name from the answer, "group_2", not the "2" typed into the
    // field.
    EXPECT_EQ(OrvaneSetting::GetString("Umeng_first_launch_time1", ""), "group_2");
    // One press makes one request.
    EXPECT_EQ(server.receivedCount(), 1u);
}

TEST_F(QorClientDebugNetTest, FailedUserTypeChangeShowsTheError) {
    Answer("/user/no_user_id", "{}", 500);
    overlay->changeToG->Press();
    ASSERT_TRUE(PumpUntil([&] { return PageHas("Change->g fail:Req State:"); }));
    // The failure text must stand alone: a page that also reported success would pass the wait
    // above.
    EXPECT_FALSE(PageHas("Change->g OK"));
    EXPECT_TRUE(PageHas("Code:500"));
}

}  // namespace
