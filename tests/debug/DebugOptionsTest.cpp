/*
 * Checks the debug options from both sides: the typed setters of DebugOptions and the text
 * interface of DebugConsole, which share the same values. Two kinds of option behave differently.
 * The two boolean switches log and notify listeners before storing, while numbers and quality
 * levels store quietly and call an optional effect hook. Buttons play vibrations through the
 * simulated Java classes, and the Vibration records show what was played.
 */
#include "debug/DebugOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/ads/AdsSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/plugins/DebugConsole.h"
#include "engine/plugins/PluginJavaClasses.h"
#include "engine/plugins/Vibration.h"
#include "foundation/ui/FoundationUiSettings.h"

using engine::DebugConsole;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vibration;

namespace {

// Starts each test with default options, no effect hooks, no vibration records and a freshly
// filled Java bridge.
class DebugOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(true);
        engine::JavaBridge::ResetForTests();
        // Has to follow the bridge reset, which removes registered classes; in the opposite order
        // the vibration buttons would find nothing to call.
        engine::RegisterPluginJavaClasses();
        Vibration::ResetForTests();
        DebugConsole::ResetForTests();
        ClearEffects();
        DebugOptions::ResetForTests();
    }
    void TearDown() override {
        ClearEffects();
        DebugOptions::ResetForTests();
    }
    // The hooks are global and tests install lambdas that capture locals by reference. They are
    // cleared in TearDown as well as SetUp, so none can run after the test whose variables it uses
    // has ended.
    static void ClearEffects() {
        DebugOptionEffects::applyAntiAliasing = nullptr;
        DebugOptionEffects::applyPixelLightCount = nullptr;
        DebugOptionEffects::applyShadowResolution = nullptr;
        DebugOptionEffects::applyShadowMode = nullptr;
        DebugOptionEffects::applyMainLightShadowBias = nullptr;
        DebugOptionEffects::applyMainLightShadowNormalBias = nullptr;
    }

    // Bound when the fixture is constructed, before SetUp resets the options. The tests rely on
    // ResetForTests restoring this same object in place; replacing it would leave the reference
    // dangling.
    DebugOptions& o = DebugOptions::Current();
};

TEST_F(DebugOptionsTest, DefaultsLeaveAdsAndTextsAloneAndTheConsoleListsEverything) {
    EXPECT_FALSE(o.SkipAdBoolean());
    EXPECT_FALSE(o.IsZhCNBoolean());
    EXPECT_FALSE(FoundationUiSettings::IsZhCNBoolean());
    EXPECT_EQ(o.VibrationValue(), 15);
    EXPECT_EQ(o.AmplitudeValue(), 255);
    EXPECT_EQ(o.AntiLevel(), 2);
    EXPECT_EQ(o.LightCount(), 1);
    EXPECT_EQ(o.ShadowLevel(), ShadowResolution::Medium);
    EXPECT_EQ(o.ShadowQuality(), ShadowMode::All);
    EXPECT_FLOAT_EQ(o.Bias(), 0.0f);
    EXPECT_FLOAT_EQ(o.NormalBias(), 0.7f);

    // The order of this table matters: its names are compared with OptionNames as a whole, so a
    // new option belongs here at the position where the console lists it.
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"SkipAdBoolean", "False"}, {"IsZhCNBoolean", "False"}, {"VibrationValue", "15"},
        {"AmplitudeValue", "255"},  {"AntiLevel", "2"},         {"LightCount", "1"},
        {"ShadowLevel", "Medium"},  {"ShadowQuality", "All"},   {"Bias", "0"},
        {"NormalBias", "0.7"}};
    std::vector<std::string> names;
    for (const auto& [name, value] : shown) {
        names.push_back(name);
        EXPECT_EQ(DebugConsole::GetOption(name).value_or("<none>"), value) << name;
    }
    EXPECT_EQ(DebugConsole::OptionNames(), names);
    // The 15 are DEFAULT_AMPLITUDE, Version and the 13 buttons in the table of
    // EachButtonPlaysItsEffect; a new button changes this number.
    EXPECT_EQ(DebugConsole::ButtonNames().size(), 15u);
}

TEST_F(DebugOptionsTest, SwitchesLogAndNotifyBeforeTheValueIsStored) {
    // Pairs an option's name with its getter and setter, so both switches go through the same
    // checks.
    struct Case {
        std::string name;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"SkipAdBoolean", [&] { return o.SkipAdBoolean(); },
         [&](bool v) { o.SetSkipAdBoolean(v); }},
        {"IsZhCNBoolean", [&] { return o.IsZhCNBoolean(); },
         [&](bool v) { o.SetIsZhCNBoolean(v); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the switch back to False for this turn. The listener added in the previous turn
        // must go as well, because it refers to locals that no longer exist.
        DebugOptions::ResetForTests();
        LogCapture log;
        std::vector<std::pair<std::string, bool>> seen;  // name, value stored at notification
        bool loggedFirst = false;
        // Reads the option from inside the notification, which reveals whether the new value is
        // already stored at that moment.
        o.AddChangeListener([&](const std::string& name) {
            seen.emplace_back(name, c.get());
            loggedFirst = log.Contains("[SRDebug] " + c.name + " value changed to");
        });

        c.set(true);
        EXPECT_TRUE(c.get());
        EXPECT_TRUE(log.Contains("[SRDebug] " + c.name + " value changed to True"));
        // Checked straight after the first change, when a matching log line can come only from
        // that change; it therefore proves the log is written before listeners run.
        EXPECT_TRUE(loggedFirst);
        c.set(true);  // no change, still reported
        c.set(false);
        EXPECT_FALSE(c.get());
        EXPECT_TRUE(log.Contains("[SRDebug] " + c.name + " value changed to False"));
        // Traced from False: the first set to True still sees false, the repeated set sees true,
        // and the set to False sees true. Each entry is the old value, so storing comes last, and
        // setting an unchanged value still notifies.
        const std::vector<std::pair<std::string, bool>> expected = {
            {c.name, false}, {c.name, true}, {c.name, true}};
        EXPECT_EQ(seen, expected);
        for (const auto& r : log.Records()) {
            if (r.message.find("[SRDebug]") != std::string::npos) {
                EXPECT_TRUE(r.console);
            }
        }
    }
}

TEST_F(DebugOptionsTest, ConsoleSwitchesReachTheGameReaders) {
    EXPECT_TRUE(DebugConsole::SetOption("SkipAdBoolean", "True"));
    EXPECT_TRUE(o.SkipAdBoolean());
    EXPECT_TRUE(AdsSettings::SkipAdBoolean());
    // Lower-case "true" is accepted too, while reading a switch back gives the capitalised form.
    EXPECT_TRUE(DebugConsole::SetOption("IsZhCNBoolean", "true"));
    EXPECT_TRUE(FoundationUiSettings::IsZhCNBoolean());
    EXPECT_EQ(DebugConsole::GetOption("SkipAdBoolean"), "True");
}

TEST_F(DebugOptionsTest, NumberAndQualityOptionsApplyWithoutLogOrNotice) {
    std::vector<std::string> applied;
    // Each hook writes a tagged line into one shared list, so a single comparison covers the
    // values, the order and the absence of extra calls.
    DebugOptionEffects::applyAntiAliasing = [&](int v) {
        applied.push_back("aa " + std::to_string(v));
    };
    DebugOptionEffects::applyPixelLightCount = [&](int v) {
        applied.push_back("lights " + std::to_string(v));
    };
    DebugOptionEffects::applyShadowResolution = [&](ShadowResolution v) {
        applied.push_back("res " + std::to_string(static_cast<int>(v)));
    };
    DebugOptionEffects::applyShadowMode = [&](ShadowMode v) {
        applied.push_back("mode " + std::to_string(static_cast<int>(v)));
    };
    DebugOptionEffects::applyMainLightShadowBias = [&](float v) {
        applied.push_back(fmt::format("bias {}", v));
    };
    DebugOptionEffects::applyMainLightShadowNormalBias = [&](float v) {
        applied.push_back(fmt::format("normal {}", v));
    };
    int notices = 0;
    o.AddChangeListener([&](const std::string&) { ++notices; });
    LogCapture log;

    const std::vector<std::pair<std::string, std::string>> sets = {
        {"VibrationValue", "40"}, {"AmplitudeValue", "128"},   {"AntiLevel", "8"},
        {"LightCount", "4"},      {"ShadowLevel", "VeryHigh"}, {"ShadowQuality", "HardOnly"},
        {"Bias", "0.05"},         {"NormalBias", "1.5"}};
    // Setting through the console and reading back must give the same text, for enum names and
    // decimals as well as whole numbers.
    for (const auto& [name, value] : sets) {
        EXPECT_TRUE(DebugConsole::SetOption(name, value)) << name;
        EXPECT_EQ(DebugConsole::GetOption(name), value) << name;
    }
    EXPECT_EQ(o.VibrationValue(), 40);
    EXPECT_EQ(o.ShadowLevel(), ShadowResolution::VeryHigh);
    EXPECT_EQ(o.ShadowQuality(), ShadowMode::HardOnly);
    EXPECT_FLOAT_EQ(o.Bias(), 0.05f);
    // Eight options were set but six lines appear, since the vibration and amplitude values have
    // no hook. "res 3" and "mode 1" are the numeric values of VeryHigh and HardOnly.
    EXPECT_EQ(applied, (std::vector<std::string>{"aa 8", "lights 4", "res 3", "mode 1", "bias 0.05",
                                                 "normal 1.5"}));
    // Unlike the two switches, these options neither notify listeners nor log, even when their
    // value changes.
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(DebugOptionsTest, WithoutTheMainSceneHolderOnlyTheValueChanges) {
    // SetUp left the hooks empty, so these setters must check for a hook before calling it;
    // invoking an empty std::function would throw.
    o.SetBias(0.3f);
    o.SetNormalBias(0.1f);
    o.SetShadowLevel(ShadowResolution::Low);
    EXPECT_FLOAT_EQ(o.Bias(), 0.3f);
    EXPECT_FLOAT_EQ(o.NormalBias(), 0.1f);
    EXPECT_EQ(o.ShadowLevel(), ShadowResolution::Low);
}

TEST_F(DebugOptionsTest, ConsoleRefusesWhatIsNoValueAndKeepsTheOldOne) {
    LogCapture log;
    // Parsing is strict: "40ms" fails for its trailing letters, 99999999999 does not fit a 32-bit
    // int, and "medium" fails because enum names are case-sensitive, although "true" is accepted
    // for a switch.
    const std::vector<std::pair<std::string, std::string>> bad = {{"SkipAdBoolean", "yes"},
                                                                  {"VibrationValue", "40ms"},
                                                                  {"VibrationValue", ""},
                                                                  {"AntiLevel", "99999999999"},
                                                                  {"Bias", "x"},
                                                                  {"ShadowLevel", "medium"},
                                                                  {"ShadowQuality", "Soft"},
                                                                  {"NoSuchOption", "1"}};
    for (const auto& [name, value] : bad) {
        auto before = DebugConsole::GetOption(name);
        EXPECT_FALSE(DebugConsole::SetOption(name, value)) << name << "=" << value;
        // For the unknown option both reads are empty, so the comparison also shows that a failed
        // set does not create it.
        EXPECT_EQ(DebugConsole::GetOption(name), before) << name;
    }
    // Exactly one error per refused value, so a refusal is neither silent nor reported twice.
    EXPECT_EQ(log.Count(LogLevel::Error), bad.size());
    EXPECT_FALSE(o.SkipAdBoolean());
}

TEST_F(DebugOptionsTest, OneShotButtonUsesVibrationValueNotAmplitude) {
    o.SetVibrationValue(40);
    o.SetAmplitudeValue(10);
    EXPECT_TRUE(DebugConsole::Press("DEFAULT_AMPLITUDE"));
    auto r = Vibration::records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, "oneShot");
    EXPECT_EQ(r[0].durationMs, 40);
    // The amplitude option was set to 10 above, so -1 shows that this button ignores it and takes
    // only the duration from the options.
    EXPECT_EQ(r[0].amplitude, -1);  // the platform's default strength
}

TEST_F(DebugOptionsTest, EachButtonPlaysItsEffect) {
    struct Case {
        std::string button;
        std::string kind;
        int effect;
        std::vector<int> primitives;
    };
    // An effect of -1 marks buttons that play no predefined effect, and an empty list marks those
    // without a composition. PRIMITIVE_CLICK is the one composition with several parts: it plays
    // primitive 1 three times.
    const Case cases[] = {
        {"EFFECT_CLICK", "predefined", 0, {}},
        {"EFFECT_DOUBLE_CLICK", "predefined", 1, {}},
        {"EFFECT_TICK", "predefined", 2, {}},
        {"EFFECT_HEAVY_CLICK", "predefined", 5, {}},
        {"PRIMITIVE_CLICK", "composition", -1, {1, 1, 1}},
        {"PRIMITIVE_NOOP", "composition", -1, {0}},
        {"PRIMITIVE_THUD", "composition", -1, {2}},
        {"PRIMITIVE_SPIN", "composition", -1, {3}},
        {"PRIMITIVE_QUICK_RISE", "composition", -1, {4}},
        {"PRIMITIVE_SLOW_RISE", "composition", -1, {5}},
        {"PRIMITIVE_QUICK_FALL", "composition", -1, {6}},
        {"PRIMITIVE_TICK", "composition", -1, {7}},
        {"HandheldVibrate", "default", -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Empties the records for each button, so that the size check of 1 refers to this press
        // alone.
        Vibration::ResetForTests();
        EXPECT_TRUE(DebugConsole::Press(c.button));
        auto r = Vibration::records();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].kind, c.kind);
        EXPECT_EQ(r[0].effect, c.effect);
        EXPECT_EQ(r[0].primitives, c.primitives);
    }
}

TEST_F(DebugOptionsTest, VersionLogsTheSdkLevelAndVibratesNothing) {
    LogCapture log;
    EXPECT_TRUE(DebugConsole::Press("Version"));
    // Compared with the simulated level instead of a literal, so the test follows a change of that
    // constant.
    EXPECT_TRUE(log.Contains(std::to_string(engine::kSimulatedSdkLevel)));
    EXPECT_TRUE(Vibration::records().empty());
}

TEST_F(DebugOptionsTest, MissingPlatformSupportIsReportedAndLeavesOptionsAlone) {
    o.SetSkipAdBoolean(true);
    o.SetVibrationValue(40);
    // Takes away only the class behind compositions, as on a phone that lacks it. The PRIMITIVE
    // buttons must then report failure and log one error each.
    engine::JavaBridge::UnregisterClass("android.os.VibrationEffect$Composition");
    {
        LogCapture log;
        EXPECT_FALSE(DebugConsole::Press("PRIMITIVE_CLICK"));
        EXPECT_FALSE(DebugConsole::Press("PRIMITIVE_THUD"));
        EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    }
    // No simulated phone at all: buttons fail, nothing else does.
    engine::JavaBridge::ResetForTests();
    EXPECT_FALSE(DebugConsole::Press("EFFECT_CLICK"));
    EXPECT_FALSE(DebugConsole::Press("Version"));
    // Still succeeds with the bridge empty, so this button does not depend on the registered Java
    // classes.
    EXPECT_TRUE(DebugConsole::Press("HandheldVibrate"));
    EXPECT_TRUE(o.SkipAdBoolean());
    EXPECT_EQ(o.VibrationValue(), 40);
    // One record, from HandheldVibrate; the presses that failed left none behind.
    EXPECT_EQ(Vibration::records().size(), 1u);
    // Refills the bridge emptied above, since TearDown does not, and later tests in the same
    // process may expect the classes.
    engine::RegisterPluginJavaClasses();
}

}  // namespace
