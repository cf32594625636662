// The developer screens: frame-rate counters, the vibration screen and the colour-grading example.
#include <gtest/gtest.h>

#include <memory>

#include "debug/ColorGradeExample.h"
#include "debug/DevScreenTypes.h"
#include "debug/DrawFps.h"
#include "debug/Fps.h"
#include "debug/VibrateTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/plugins/Vibration.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A small headless screen whose frames run the GUI pass.
class DevScreensTest : public ::testing::Test {
protected:
    // Objects, time, input and vibration records live outside the fixture, so whatever an earlier
    // test left in them is cleared before the host is created.
    void SetUp() override {
        Lifecycle::DestroyAll();
        Time::Reset();
        Input::ResetForTests();
        Vibration::ResetForTests();
        HeadlessHost::Options o;
        o.width = kW;
        o.height = kH;
        host = std::make_unique<HeadlessHost>(o);
        RegisterDevScreenTypes();
        Log::SetPrintEnabled(false);
        // The lambda writes into this fixture's list, so TearDown has to take the hook away before
        // the fixture is destroyed.
        Log::SetCaptureHook([this](const LogRecord& r) {
            if (r.level >= LogLevel::Warning) warnings.push_back(r.message);
        });
    }
    void TearDown() override {
        Log::SetCaptureHook(nullptr);
        Log::SetPrintEnabled(true);
        Time::SetTimeScale(1);
        host->Shutdown();
        host.reset();
        Input::ResetForTests();
        Lifecycle::DestroyAll();
        Screen::ResetForTests();
    }
    // The host runs whole frames at 60 per second. Adding 0.5 before the cast rounds to the
    // nearest frame, since the cast alone cuts the fraction off: 0.3 s gives 18 frames and 0.55 s
    // gives 33.
    void RunSeconds(float s) { host->RunFrames(int(s * 60.0f + 0.5f)); }
    // The one item the pass drew, or null.
    static const GUI::Item* OnlyItem() {
        // Null stands for an empty pass and also for one with two or more items, so a non-null
        // result proves that nothing else was drawn. The tests ask again after running frames
        // instead of keeping the pointer.
        const auto& items = GUI::LastPass();
        return items.size() == 1 ? &items[0] : nullptr;
    }

    static constexpr int kW = 400, kH = 300;
    std::unique_ptr<HeadlessHost> host;
    std::vector<std::string> warnings;
};

TEST_F(DevScreensTest, FpsShowsTheRoundedRateAndPauseWhileTheTimeScaleIsNotOne) {
    auto* fps = GameObject::Create("Fps")->AddComponent<Fps>();
    fps->textColor = Color::green;
    RunSeconds(0.3f);
    ASSERT_NE(OnlyItem(), nullptr);
    EXPECT_EQ(OnlyItem()->text, "FPS :60");
    EXPECT_NEAR(fps->count, 60.0f, 0.01f);
    EXPECT_EQ(OnlyItem()->kind, GUI::Item::Kind::Label);
    EXPECT_EQ(OnlyItem()->rect, (Rect{5, 10, 100, 25}));
    EXPECT_EQ(OnlyItem()->style.normal.textColor, Color::green);
    EXPECT_EQ(OnlyItem()->depth, 2);

    Time::SetTimeScale(0);
    RunSeconds(0.7f);
    EXPECT_EQ(fps->label, "Pause");
    // Planting a wrong text shows that the label is written again during the pause and not merely
    // left over. The 33 frames that follow last a little longer than the half-second refresh.
    fps->label = "stale";
    RunSeconds(0.55f);
    EXPECT_EQ(fps->label, "Pause") << "refreshed every half second while paused";
    Time::SetTimeScale(1);
    RunSeconds(0.7f);
    EXPECT_EQ(fps->label, "FPS :60");
}

TEST_F(DevScreensTest, DrawFpsCountsAboutASecondAndColoursByRate) {
    auto* d = GameObject::Create("DrawFps")->AddComponent<DrawFps>();
    // After 30 frames the first count is still open, so the rate is its initial zero and takes the
    // red of the lowest band. The next 36 frames bring the total to 1.1 s, past the end of that
    // count.
    RunSeconds(0.5f);
    ASSERT_NE(OnlyItem(), nullptr);
    EXPECT_EQ(OnlyItem()->text, "0.00");
    EXPECT_EQ(OnlyItem()->style.normal.textColor, Color::red);
    RunSeconds(0.6f);
    ASSERT_NE(OnlyItem(), nullptr);
    EXPECT_EQ(OnlyItem()->text, "60.00");
    EXPECT_EQ(OnlyItem()->kind, GUI::Item::Kind::Box);
    EXPECT_EQ(OnlyItem()->rect, (Rect{50, 10, 250, 150}));
    EXPECT_EQ(OnlyItem()->style.fontSize, 50);
    // The text is drawn: white ink inside the box (rows counted from the bottom), none far
    // below it.
    const auto px = host->backBuffer().colorBuffer();
    // Takes distances from the top edge and turns them into buffer rows, which start at the
    // bottom: 10 to 160 becomes rows 140 to 289 of 300. A pixel has four bytes, and the second one
    // above 200 counts as ink.
    auto inkRows = [&](int yTop, int yBottom) {
        int n = 0;
        for (int y = kH - yBottom; y < kH - yTop; ++y)
            for (int x = 0; x < kW; ++x) n += px[(size_t(y) * kW + x) * 4 + 1] > 200;
        return n;
    };
    EXPECT_GT(inkRows(10, 160), 100);
    EXPECT_EQ(inkRows(200, 300), 0);

    struct Case {
        float fps;
        Color color;
    };
    // The values sit on the edges of the colour bands: 15 is still red, 16 is already yellow and
    // 20 is white.
    for (Case c :
         {Case{12, Color::red}, {15, Color::red}, {16, Color::yellow}, {20, Color::white}}) {
        SCOPED_TRACE(c.fps);
        // Restarting the count keeps the next frame from completing a measurement, which would
        // replace the planted rate before it is drawn.
        d->timee = 0;
        d->frameCount = 0;
        d->fps = c.fps;
        host->RunFrame();
        ASSERT_NE(OnlyItem(), nullptr);
        EXPECT_EQ(OnlyItem()->style.normal.textColor, c.color);
    }
    // Switching the flag off stops the counting as well as the drawing, so the frame count has to
    // stay where it was.
    d->DrawFPS = false;
    const int frames = d->frameCount;
    host->RunFrame();
    EXPECT_EQ(OnlyItem(), nullptr);
    EXPECT_EQ(d->frameCount, frames);
}

TEST_F(DevScreensTest, VibrateTestVibratesForTheSlidersWholeMilliseconds) {
    // The strings in the VibrateTest fields are the names of the two child nodes, which is how the
    // component gets its slider and its text.
    auto tpl = Template::Parse(R"({"root": {"name": "Screen", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "VibrateTest", "fields": {"slider": "Slider", "time": "Time"}}],
      "children": [
        {"name": "Slider", "components": [{"type": "RectTransform"},
          {"type": "Slider", "fields": {"maxValue": 1000}}]},
        {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}})",
                               "Screen");
    ASSERT_TRUE(tpl);
    GameObject* screen = Instantiate(tpl);
    auto* test = screen->GetComponent<VibrateTest>();
    host->RunFrame();  // Start
    // The fraction is cut off, not rounded: 120.7 becomes 120, where rounding would give 121.
    // Number and text are both up to date with no frame in between.
    test->slider->SetValue(120.7f);
    EXPECT_EQ(test->Time, 120);
    EXPECT_EQ(test->time->text(), "120");
    test->Vibrate();
    test->VibratePop();
    test->VibrateNope();
    test->VibratePeek();
    // Records keep the order of the calls. The first carries the slider's duration, the other
    // three a pattern name.
    const auto records = Vibration::records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].durationMs, 120);
    EXPECT_EQ(records[0].amplitude, 255);
    EXPECT_EQ(records[1].pattern, "pop");
    EXPECT_EQ(records[2].pattern, "nope");
    EXPECT_EQ(records[3].pattern, "peek");
}

TEST_F(DevScreensTest, ColorGradeExampleSelectsTheNextConfigurationOnEachTouch) {
    auto* example = GameObject::Create("Example")->AddComponent<ColorGradeExample>();
    // This second component has no configurations and sees the same four touches as the first.
    auto* empty = GameObject::Create("Empty")->AddComponent<ColorGradeExample>();
    for (int i = 0; i < 3; ++i)
        example->m_Configs.push_back(
            GameObject::Create("Config" + std::to_string(i))->AddComponent<ColorGradeConfig>());
    EXPECT_EQ(example->m_Configs[0]->_Shadows, (Color{1, 1, 1, 0.5f}));
    std::vector<int> seen;
    for (int tap = 0; tap < 4; ++tap) {
        // A new finger id for each tap makes it a separate touch. The frames after down and up
        // show that a tap advances the selection once, not once per frame or again on release.
        Input::FeedTouchDown(tap + 1, {100, 100});
        host->RunFrame();
        Input::FeedTouchUp(tap + 1, {100, 100});
        host->RunFrame();
        seen.push_back(example->m_CurrentConfig);
    }
    // The index starts at 0 and wraps after the last of the three entries, so four taps give 1, 2,
    // 0, 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(example->CurrentConfig(), example->m_Configs[1].Get());
    // Without configurations a touch selects nothing and says so once.
    EXPECT_EQ(empty->m_CurrentConfig, 0);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) {
                                return w.find("no configurations") != std::string::npos;
                            }),
              1);
}

}  // namespace
