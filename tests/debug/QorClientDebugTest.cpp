/*
 * Drives the debug overlay built from the game's template as a user would: by tapping with three
 * fingers, pressing its buttons and typing into its group field, then reading the texts it shows.
 * Attach creates the overlay and runs one frame before a test touches it. The overlay takes its
 * data from shared state, such as the current user, the stored preferences and the backend
 * domains, so the fixture resets that state around each test.
 */
#include "debug/QorClientDebug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/backend/QorAPIBaseHelper.h"
#include "services/backend/QorUserInfoCache.h"
#include "state/Global.h"
#include "support/TestWorld.h"

namespace {

// The overlay from the game's own template on a headless host.
class QorClientDebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        lqtest::ResetEngineWorld();
        engine::Log::SetPrintEnabled(false);
        host_ = &Host();
        // The overlay's template is loaded from this content folder. One test empties the roots,
        // so they are set again for each test.
        engine::Resources::SetRoots({LQ_CONTENT_DIR});
        RegisterDebugTypes();
        // Preferences, cached user and global state do not belong to the scene, so destroying the
        // objects would not clear them.
        engine::PlayerPrefs::DeleteAll();
        QorUserInfoCache::Instance().ResetForTests();
        Global::ResetForTests();
        engine::Application::SetVersion("3.1.0");
    }
    void TearDown() override {
        // The page test overwrites the static backend domains; this puts them back for the tests
        // that follow.
        QorAPIBaseHelper::ResetForTests();
        engine::Lifecycle::DestroyAll();
        engine::PlayerPrefs::DeleteAll();
        QorUserInfoCache::Instance().ResetForTests();
        engine::Log::SetPrintEnabled(true);
    }

    QorClientDebug* Attach(bool enable) {
        QorClientDebug* overlay = QorClientDebug::AttachDebug(enable);
        // An ASSERT macro cannot stand here, because it returns without a value and this method
        // returns a pointer.
        EXPECT_NE(overlay, nullptr);
        host_->RunFrames(1);
        return overlay;
    }
    bool EntranceShown(QorClientDebug* o) { return o->debugEntrance->gameObject()->activeSelf(); }
    std::string Page(QorClientDebug* o) { return o->userInfoText->text(); }

    // Three fingers, one after the other, each tapped `taps[i]` times with the last tap held
    // down (the engine counts repeated taps of one place at a time).
    void TapThreeFingers(const std::vector<int>& taps) {
        const engine::Vector2 at[3] = {{100, 100}, {400, 100}, {700, 100}};
        for (int f = 0; f < 3; ++f) {
            for (int round = 1; round <= taps[f]; ++round) {
                engine::Input::FeedTouchDown(f, at[f]);
                host_->RunFrames(1);
                // Leaves the finger down on its last tap while the next finger starts. After the
                // loops all three are held together, each with its own tap count, which is the
                // state the overlay looks for.
                if (round == taps[f]) break;
                engine::Input::FeedTouchUp(f, at[f]);
                host_->RunFrames(1);
            }
        }
    }
    void LiftAll() {
        const engine::Vector2 at[3] = {{100, 100}, {400, 100}, {700, 100}};
        // Uses the same places as the taps, so that lifting does not look like a movement.
        for (int f = 0; f < 3; ++f) engine::Input::FeedTouchUp(f, at[f]);
        host_->RunFrames(2);
    }

    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host;
        return host;
    }
    engine::HeadlessHost* host_ = nullptr;
};

TEST_F(QorClientDebugTest, EntranceFollowsTheBuildFlagAndTwelveTapsOfThreeFingers) {
    QorClientDebug* shown = Attach(true);
    EXPECT_TRUE(EntranceShown(shown));
    // Removes the first overlay, so the next one starts from its own flag.
    engine::Lifecycle::DestroyAll();

    QorClientDebug* o = Attach(false);
    EXPECT_EQ(o->gameObject()->name, "QorClientDebug");
    EXPECT_FALSE(EntranceShown(o));
    ASSERT_NE(o->changeGroupNumInputField.Get(), nullptr);
    ASSERT_NE(o->close.Get(), nullptr);

    // The third finger is one tap short, and this alone has to keep the entrance hidden.
    TapThreeFingers({12, 12, 11});
    EXPECT_FALSE(EntranceShown(o));
    // That frame ended before the frame-rate counter: nothing was counted while held.
    const int counted = o->framesSinceLastFrameRateUpdate;
    // The fingers are still down during these frames, so the counter has to stand still although
    // time goes on.
    host_->RunFrames(3);
    EXPECT_EQ(o->framesSinceLastFrameRateUpdate, counted);
    LiftAll();

    TapThreeFingers({12, 12, 12});
    EXPECT_TRUE(EntranceShown(o));
    LiftAll();
}

TEST_F(QorClientDebugTest, EntranceShowsTheTruncatedFrameRate) {
    QorClientDebug* o = Attach(false);
    o->framesSinceLastFrameRateUpdate = 49;
    // The next frame is the 50th, 0.83 s after the last update.
    o->lastFrameRateUpdateTime = engine::Time::time() + 1.0f / 60.0f - 0.83f;
    host_->RunFrames(1);
    // 50 frames in 0.83 s are about 60.2 per second, shown as 60. The update also starts the next
    // count at zero.
    EXPECT_EQ(o->debugEntranceText->text(), "Debug-60");
    EXPECT_EQ(o->framesSinceLastFrameRateUpdate, 0);
}

TEST_F(QorClientDebugTest, PageShowsTheUserAndTheButtonsAnswerOnIt) {
    // Both domains get the same value, so the page shows it whichever of the two is in use. At 17
    // characters it is short enough to appear in full.
    QorAPIBaseHelper::qor_domain_production = "http://short.test";
    QorAPIBaseHelper::qor_domain_development = "http://short.test";
    QorUser& user = QorUserInfoCache::Instance().CurrentUser();
    user.user_id = "U42";
    user.ut = "m";
    user.custom_group = "group_3";

    QorClientDebug* o = Attach(true);
    o->debugEntrance->Press();
    EXPECT_TRUE(o->debugPage->activeSelf());
    const std::string page = Page(o);
    for (const char* line : {"\tUser ID:   \tU42\n", "\tUser Type: \tm\n", "\tApp Version: 3.1.0\n",
                             "\tOnline Version: 1.0\n", "    Custom Group:group_3\n",
                             "    Server: http://short.test\n"})
        EXPECT_NE(page.find(line), std::string::npos) << line;

    // The user's type was set to "m" above, so the button answers with a message on the page and
    // changes nothing.
    o->changeToM->Press();  // already m: no request
    EXPECT_NE(Page(o).find("\tMessage\n\tAready m User"), std::string::npos);

    // Taken after the message appeared, so the comparison covers the whole page text including
    // that message.
    const std::string before = Page(o);
    // None of these inputs is accepted as a group, and the refusal is silent: the page has to stay
    // the same to the last character.
    for (const char* typed : {"5", "01", "group_1", ""}) {
        o->changeGroupNumInputField->SetText(typed);
        o->changeGroupButton->Press();
        EXPECT_EQ(Page(o), before) << typed;
    }

    o->deleteUser->Press();
    EXPECT_NE(Page(o).find("User Delete, Please Reset things like IDFA"), std::string::npos);
    o->adsLog->Press();  // no ads log module: only closes the page
    EXPECT_FALSE(o->debugPage->activeSelf());
    o->debugEntrance->Press();
    EXPECT_TRUE(o->debugPage->activeSelf());
    o->close->Press();
    EXPECT_FALSE(o->debugPage->activeSelf());

    QorAPIBaseHelper::qor_domain_production = "https://backend.example.test/api";
    QorAPIBaseHelper::qor_domain_development = QorAPIBaseHelper::qor_domain_production;
    // The page is closed at this point; the call rebuilds its text directly. The longer address is
    // cut to its first 20 characters.
    o->updateUserInfo();
    EXPECT_NE(Page(o).find("    Server: https://backend.exam\n"), std::string::npos);
}

TEST_F(QorClientDebugTest, MissingTemplateAttachesNothing) {
    // With no content roots the template cannot be found. Attaching then has to return null and
    // log an error.
    engine::Resources::SetRoots({});
    engine::LogCapture logs;
    EXPECT_EQ(QorClientDebug::AttachDebug(true), nullptr);
    EXPECT_TRUE(logs.Contains("QorClientDebug", engine::LogLevel::Error));
    QorClientDebug::ShowDebugEntrance();  // nothing attached: nothing happens
}

}  // namespace

TEST_F(QorClientDebugTest, TheGroupFieldTakesTypingAfterATap) {
    // The tap below reaches the field through the event system, so the scene needs one.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    QorClientDebug* o = Attach(true);
    o->showDebugPage();
    host_->RunFrames(1);
    DebugInputField* field = o->changeGroupNumInputField.Get();
    ASSERT_NE(field, nullptr);
    // A real tap on the field, at its centre on the screen.
    auto* rect = field->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite each other, so half their sum is the centre of the
    // field.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(rect, centre);
    engine::Input::FeedTouchDown(0, at);
    host_->RunFrames(1);
    engine::Input::FeedTouchUp(0, at);
    host_->RunFrames(1);
    ASSERT_TRUE(field->isFocused());

    // Each step gives the typed text, whether Backspace is pressed, and the whole content expected
    // afterwards. The tab typed after the 2 is dropped, so "1" becomes "12"; Backspace then takes
    // it back to "1".
    struct Step {
        const char* typed;
        bool backspace;
        const char* text;
    } steps[] = {{"1", false, "1"}, {"2\t", false, "12"}, {"", true, "1"}, {"3", false, "13"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        engine::Input::FeedText(step.typed);
        if (step.backspace) engine::Input::FeedKey(engine::KeyCode::Backspace, true);
        host_->RunFrames(1);
        // Releasing the key after the frame makes a later Backspace a new press and keeps it out
        // of the next step.
        if (step.backspace) engine::Input::FeedKey(engine::KeyCode::Backspace, false);
        EXPECT_EQ(field->text(), step.text);
        // While the field has the focus, the displayed text ends in a caret bar that is not part
        // of the value. After Return the two are equal again.
        EXPECT_EQ(field->textComponent->text(), std::string(step.text) + "|");
    }
    // Return ends the entry; later typing goes nowhere.
    engine::Input::FeedKey(engine::KeyCode::Return, true);
    host_->RunFrames(1);
    engine::Input::FeedKey(engine::KeyCode::Return, false);
    EXPECT_FALSE(field->isFocused());
    engine::Input::FeedText("9");
    host_->RunFrames(1);
    EXPECT_EQ(field->text(), "13");
    EXPECT_EQ(field->textComponent->text(), "13");
}
