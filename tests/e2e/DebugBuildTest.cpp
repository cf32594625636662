// The tester's debug build from the launch, as a tester reaches its tools: F1 and typed commands
// in the debug console, the demo screens, the backend overlay's page and its group field.

#include "GameRun.h"
#include "services/ads/AdsSettings.h"
#include "debug/QorClientDebug.h"
#include "engine/plugins/DebugConsole.h"
#include "foundation/ui/ViewController.h"
#include "startup/GameSetup.h"

using namespace e2e;

namespace {

class DebugBuildTest : public GameRun {
protected:
    void BeforeLaunch() override {
        QorGameSetup::GameSetupConfig config = GameSetup::appConfig();
        config.InDebugMode = true;  // as LACQUERLY_DEBUG_BUILD makes it
        GameSetup::SetConfigForTests(config);
    }
    void TearDown() override {
        engine::DebugConsole::ResetForTests();
        GameSetup::ResetForTests();
        GameRun::TearDown();
    }
    void Key(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        Frames(1);
        engine::Input::FeedKey(key, false);
        Frames(1);
    }
    void Type(const std::string& text) {
        engine::Input::FeedText(text);
        Frames(1);
    }
};

}  // namespace

TEST_F(DebugBuildTest, TheConsoleTheDemoScreensAndTheOverlayAnswerTheTester) {
    ASSERT_TRUE(RunUntil([] { return ViewController::GetView<View>("MainView"); }, 60 * 20))
        << "the launch never opened the main menu";

    // F1 opens the console over the lobby; a typed command changes what the ad policy reads.
    Key(engine::KeyCode::F1);
    ASSERT_TRUE(engine::DebugConsole::IsOpen());
    EXPECT_TRUE(Active("DebugConsolePage"));
    EXPECT_FALSE(AdsSettings::SkipAdBoolean());
    Type("set SkipAdBoolean True");
    Key(engine::KeyCode::Return);
    EXPECT_TRUE(AdsSettings::SkipAdBoolean());
    Type("press Show Fps");
    Key(engine::KeyCode::Return);
    EXPECT_TRUE(Active("Fps"));
    Key(engine::KeyCode::F1);
    EXPECT_FALSE(engine::DebugConsole::IsOpen());
    EXPECT_FALSE(Active("DebugConsolePage"));

    // The overlay's entrance is there from the start; its page's group field takes typing.
    ASSERT_TRUE(TapControl("QorClientDebug/DebugEntrance"));
    ASSERT_TRUE(TapControl("DebugPage/ChangeGroupInputField"));
    auto* overlay = engine::GameObject::Find("QorClientDebug")->GetComponent<QorClientDebug>();
    ASSERT_NE(overlay, nullptr);
    DebugInputField* field = overlay->changeGroupNumInputField.Get();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isFocused());
    Type("3");
    Key(engine::KeyCode::Return);
    EXPECT_EQ(field->text(), "3");
    EXPECT_FALSE(field->isFocused());
}
