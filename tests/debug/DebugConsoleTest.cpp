/*
 * Drives the debug console from the outside, with key presses and text fed into a headless host,
 * and checks both what the page shows and what the game reads afterwards. Input takes effect when
 * the host runs frames, so the helpers pair each feed with a frame. Execute and Press skip the
 * keyboard where only the console's answer matters. Console and options are global and are reset
 * around each test.
 */
#include "engine/plugins/DebugConsole.h"

#include <gtest/gtest.h>

#include "services/ads/AdsSettings.h"
#include "debug/DebugOptions.h"
#include "debug/DebugScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/ui/Gui.h"

namespace {

// The console as a tester reaches it: the trigger key, the page, typed commands.
class DebugConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = &Host();
        engine::Log::SetPrintEnabled(false);
        engine::DebugConsole::ResetForTests();
        DebugOptions::ResetForTests();
    }
    void TearDown() override {
        engine::DebugConsole::ResetForTests();
        DebugOptions::ResetForTests();
        engine::Lifecycle::DestroyAll();
        engine::Log::SetPrintEnabled(true);
    }
    // Holds the key for one frame and releases it in the next, so that a second call is seen as a
    // new press and not as a key still held.
    void PressKey(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        host_->RunFrames(1);
        engine::Input::FeedKey(key, false);
        host_->RunFrames(1);
    }
    // The text needs a frame to reach the command line before Return submits it.
    void Type(const std::string& line) {
        engine::Input::FeedText(line);
        host_->RunFrames(1);
        PressKey(engine::KeyCode::Return);
    }
    // One host serves all the tests of this fixture, built on first use; tests therefore clean up
    // their objects in TearDown instead of starting a new host.
    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host;
        return host;
    }
    engine::HeadlessHost* host_ = nullptr;
};

}  // namespace

TEST_F(DebugConsoleTest, TheTriggerOpensThePageOnlyWhereItIsEnabled) {
    engine::LogCapture log;
    PressKey(engine::KeyCode::F1);  // not initialised: nothing listens
    EXPECT_FALSE(engine::DebugConsole::IsOpen());
    engine::DebugConsole::Init();
    // After Init the key is heard but refused, and the refusal is logged. Init alone does not open
    // the way; SetTriggerEnabled does.
    PressKey(engine::KeyCode::F1);  // a release build: the trigger is refused
    EXPECT_FALSE(engine::DebugConsole::IsOpen());
    EXPECT_TRUE(log.Contains("the debug console is not available in this build"));

    engine::DebugConsole::SetTriggerEnabled(true);
    PressKey(engine::KeyCode::F1);
    ASSERT_TRUE(engine::DebugConsole::IsOpen());
    ASSERT_NE(engine::GameObject::Find("DebugConsolePage"), nullptr);
    bool listed = false;
    // Looks through the texts drawn in the last GUI pass; one item containing the option with its
    // default value is enough.
    for (const auto& item : engine::GUI::LastPass())
        listed |= item.text.find("SkipAdBoolean = False") != std::string::npos;
    EXPECT_TRUE(listed);
    PressKey(engine::KeyCode::F1);
    EXPECT_FALSE(engine::DebugConsole::IsOpen());
    EXPECT_EQ(engine::GameObject::Find("DebugConsolePage"), nullptr);
}

TEST_F(DebugConsoleTest, TypedCommandsChangeTheOptionsTheGameReads) {
    engine::DebugConsole::Init();
    engine::DebugConsole::SetTriggerEnabled(true);
    // The result is dropped: the call makes sure the options object exists before commands refer
    // to its options by name.
    DebugOptions::Current();
    ASSERT_TRUE(engine::DebugConsole::Trigger());
    EXPECT_FALSE(AdsSettings::SkipAdBoolean());
    Type("set SkipAdBoolean True");
    EXPECT_TRUE(DebugOptions::Current().SkipAdBoolean());
    EXPECT_TRUE(AdsSettings::SkipAdBoolean());  // the ad policy's reader
    // Return has run the command and emptied the line, ready for the next one.
    EXPECT_EQ(engine::DebugConsole::CommandLine(), "");

    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"set VibrationValue 40", "VibrationValue = 40"},
        {"get VibrationValue", "VibrationValue = 40"},
        {"set VibrationValue forty", "refused: set VibrationValue forty"},
        {"set ShadowLevel High", "ShadowLevel = High"},
        {"get Nothing", "no option Nothing"},
        {"press Nothing", "failed: press Nothing"},
        {"press No Such Button", "failed: press No Such Button"},
        {"jump", "unknown command \"jump\" (list, set NAME VALUE, get NAME, press NAME, close)"},
    };
    // The cases run in order and share state: 40 is set, read back, and must survive the refused
    // "forty", which the check after the loop confirms. "press No Such Button" shows that the rest
    // of the line, spaces included, is taken as one button name.
    for (const Case& c : cases) EXPECT_EQ(engine::DebugConsole::Execute(c.line), c.answer);
    EXPECT_EQ(DebugOptions::Current().VibrationValue(), 40);
    EXPECT_EQ(DebugOptions::Current().ShadowLevel(), ShadowResolution::High);

    // Backspace edits the line being typed.
    engine::Input::FeedText("closx");
    host_->RunFrames(1);
    PressKey(engine::KeyCode::Backspace);
    EXPECT_EQ(engine::DebugConsole::CommandLine(), "clos");
    // Completes the "clos" left by Backspace to "close" and submits it, so the page closing proves
    // that the edited line is what ran.
    Type("e");
    EXPECT_FALSE(engine::DebugConsole::IsOpen());
}

TEST_F(DebugConsoleTest, QualityOptionsWithoutAnEngineSettingSaySo) {
    engine::LogCapture log;
    // Nothing is hooked up to apply these two options, so the setter keeps the value and logs that
    // it has no further effect.
    DebugOptions::Current().SetAntiLevel(4);
    DebugOptions::Current().SetLightCount(3);
    EXPECT_EQ(DebugOptions::Current().AntiLevel(), 4);
    EXPECT_TRUE(log.Contains("debug option AntiLevel is only stored"));
    EXPECT_TRUE(log.Contains("debug option LightCount is only stored"));
}

TEST_F(DebugConsoleTest, TheDemoScreensOpenAndCloseFromTheConsole) {
    DebugScreens::RegisterWithConsole();
    // A demo screen needs two registrations to be usable: a "Show" button in the console and a
    // type under the same name in the registry.
    for (const std::string& name : DebugScreens::Names()) {
        SCOPED_TRACE(name);
        const auto buttons = engine::DebugConsole::ButtonNames();
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Show " + name), buttons.end());
        EXPECT_TRUE(engine::TypeRegistry::Find(name)) << "not registered";
    }
    ASSERT_TRUE(engine::DebugConsole::Press("Show Fps"));
    host_->RunFrames(2);
    ASSERT_NE(engine::GameObject::Find("Fps"), nullptr);
    // The same button toggles: the first press showed the screen, this one removes it. A frame has
    // to run before the object is gone from Find.
    ASSERT_TRUE(engine::DebugConsole::Press("Show Fps"));
    host_->RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Fps"), nullptr);
    engine::LogCapture log;
    // A screen's operations are console buttons too, on the shown screen only.
    const auto buttons = engine::DebugConsole::ButtonNames();
    // Operations are listed as screen name, dot, operation, even while their screen is hidden.
    // Pressing one then fails and logs which screen to show first.
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "GameEventDemo.FetchEventInfo"),
              buttons.end());
    EXPECT_FALSE(engine::DebugConsole::Press("GameEventDemo.FetchEventInfo"));
    EXPECT_TRUE(log.Contains("show GameEventDemo first"));
    EXPECT_FALSE(DebugScreens::Toggle("NoSuchScreen"));
    EXPECT_TRUE(log.Contains("no screen type \"NoSuchScreen\" is registered"));
}
